#pragma once
// Command lines are kept, echoed and logged; a login line carries a password
// that must never reach any of them. Every place that keeps or shows a
// command line passes it through here first.
// Implemented in command_mask.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// A line whose first word is USER (in any case) keeps that word and the user
// name; whatever follows the name becomes "/***", so neither the password nor
// its length shows. A line with nothing after the name, and any other line,
// comes back unchanged.
std::string mask_user_line(std::string_view line);
// The same for a line held one character per word: the line itself unless
// the mask hides something.
std::vector<int32_t> mask_user_words(std::span<const int32_t> line);

}  // namespace krv
