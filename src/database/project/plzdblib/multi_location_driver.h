#pragma once
// The multi-location driver as the routine layer asks it: the link set up,
// a request to another location with its key/value reply, and the report of
// a request that failed.
// The link and the report are implemented in plurionlib/remote_link.cpp;
// the request of the session queries in plurionlib/remote_sessions.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The link, set up once per process: mode 3 active, 2 no remote link
// needed, 1 no driver, 4 the hub's link off, 0 another failure; error is the
// number of a failure (module 1), its inserts set.
void PLZINI(int32_t& state, int32_t& error);

// The request of the operation to the location of the three-character
// identifier for the session identifier (a blank for none). context is the
// caller's word, kept between its calls. The reply (fields each ended by a
// NUL, keys and values in turn) goes into reply, at most its size; count is
// the number of pairs (of sessions for the session list); status 0 is
// success.
inline constexpr int32_t kPlzSessionsAt = 110;
inline constexpr int32_t kPlzSessionMdb = 111;
inline constexpr int32_t kPlzSessionModule = 112;
inline constexpr int32_t kPlzSessionUser = 113;
void plz_driver_request(std::string_view location, std::string_view session, int32_t operation, int32_t& context,
                        std::span<char> reply, int32_t& count, int32_t& status);

// Reports the failure of a request: its inserts, then message 1/status.
void GERRPC(int32_t status);

}  // namespace krv
