#pragma once
// The values the draw-list routines share: database type indexes, the level
// of the walk's queue entries and the change notice's membership kind.
#include <cstdint>

namespace krv::draw_list_words {

inline constexpr int32_t kCatalogueDatabase = 2;
inline constexpr int32_t kSpoolDatabase = 6;
inline constexpr bool walked_database(int32_t index) { return index == 1 || index == kSpoolDatabase; }
// Every element the draw list queues is to be rebuilt.
inline constexpr int32_t kWalkLevel = 4;
inline constexpr int32_t kMembershipChange = 2;

}  // namespace krv::draw_list_words
