#pragma once
// The forms layer's level-3 trace: one line "<word> <text>" on the channel
// "DEBUG" for the words "command", "tracker" and "event", written only while
// the forms debug level (trace flag 8) is 3.
// Implemented in pending.cpp until the forms debugging is built.
#include <cstdint>
#include <string_view>

namespace krv {

inline constexpr int32_t kFormsTraceLevel = 3;

// The forms debug level.
int32_t forms_debug_level();
// Writes the line when the level is 3.
void forms_trace(std::string_view word, std::string_view text);

}  // namespace krv
