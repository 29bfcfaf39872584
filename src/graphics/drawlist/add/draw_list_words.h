#pragma once
// The values the draw-list routines share: database type indexes, the level
// of the walk's queue entries, the change notice's kinds, the words of the
// list entries and the kernel status that ends a walk.
#include <cstdint>

namespace krv::draw_list_words {

inline constexpr int32_t kCatalogueDatabase = 2;
inline constexpr int32_t kSpoolDatabase = 6;
inline constexpr bool walked_database(int32_t index) { return index == 1 || index == kSpoolDatabase; }
// Every element the draw list queues is to be rebuilt.
inline constexpr int32_t kWalkLevel = 4;
inline constexpr int32_t kSettingsChange = 1;
inline constexpr int32_t kMembershipChange = 2;
// Words of an add-list entry and of a walk-list entry.
inline constexpr int32_t kEntryWords = 6;
inline constexpr int32_t kWalkEntryWords = 3;
// The kernel's status for a database that cannot be read on: a walk gives
// up there.
inline constexpr int32_t kDatabaseBroken = 10;

}  // namespace krv::draw_list_words
