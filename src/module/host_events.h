#pragma once
// The model events the module sends the host's event sink (korval_events.h):
// what the host shows of a command's creations, deletions, attribute puts and
// saved work.
// Implemented in korval_events.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

inline constexpr int32_t kHostAttributeChanged = 1;  // the reference text, the attribute's name
inline constexpr int32_t kHostElementCreated = 2;    // the reference text
inline constexpr int32_t kHostElementDeleted = 3;    // the reference text
inline constexpr int32_t kHostWorkSaved = 4;         // no texts

// Hands the event to the installed sink.
void send_host_event(int32_t type, std::string_view first, std::string_view second);

}  // namespace krv
