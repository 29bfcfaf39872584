#pragma once
// Colour names as the colour commands compare and pass them: lower case, at
// most 24 characters. Implemented in colour_names.cpp.
#include <cstdint>
#include <string>

namespace krv {

// The current word of the command, lower-cased and cut.
std::string current_colour_word();
// The entry's name as the table holds it ("" for a mixed entry).
std::string colour_entry_name(int32_t entry);

}  // namespace krv
