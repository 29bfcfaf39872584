#pragma once
// The model events the module sends the host's event sink: what the host
// shows of a command's creations, deletions, attribute puts and saved work.
// Implemented in pending.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

inline constexpr int32_t kHostAttributeChanged = 1;  // the reference text, the attribute's name
inline constexpr int32_t kHostElementCreated = 2;    // the reference text
inline constexpr int32_t kHostElementDeleted = 3;    // the reference text
inline constexpr int32_t kHostWorkSaved = 4;         // no texts

void send_host_event(int32_t type, std::string_view first, std::string_view second);

// Until the host's event sink is built, the events sent, oldest first.
struct HostEvent {
    int32_t type = 0;
    std::string first;
    std::string second;
};
struct HostEventCalls {
    std::vector<HostEvent> sent;
};
HostEventCalls& host_event_calls();

}  // namespace krv
