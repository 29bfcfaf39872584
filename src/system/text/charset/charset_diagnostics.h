#pragma once
// The diagnostics of the character-set routines: kMultibyteTextFlag is read as a
// level, and the messages go to the console as " **** ROUTINE: text".
#include <cstdint>
#include <string_view>

namespace krv {

// The level of the character-set diagnostics (kMultibyteTextFlag).
int32_t charset_trace_level();

// Writes " **** " routine ": " text on the console when the level is at least min_level.
void charset_message(std::string_view routine, std::string_view text, int32_t min_level = 1);

}  // namespace krv
