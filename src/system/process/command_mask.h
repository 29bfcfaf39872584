#pragma once
// Command lines are echoed, kept, logged and marked where they fail; a line
// may carry a password (a login, a mistyped login) that must never reach any
// of them. Every place that keeps or shows a command line passes it through
// this one mask first.
// Implemented in command_mask.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// A line whose first word begins with "US" (USER, or a mistyped USER, in any
// case) keeps that word and the user name; whatever follows the name becomes
// "/***". Later on a line, the word USER, a name and a slash ("Q USER
// SYSTEM/PASS", "PROJECT ABC USER SYSTEM /PASS") hide what follows the name
// the same way. Anything else written with a slash (file names, references,
// fractions, "TEAM/NAME" database names) is no password and stays. The
// mask's length never depends on what it hides; any other line comes back
// unchanged.
std::string mask_command_line(std::string_view line);

// False for a line the mask gives back unchanged: no login anywhere on it.
// A keeper of many lines asks first and copies nothing more.
bool command_line_may_hide(std::string_view line);

// The same for a line held one character per word: the line itself unless
// the mask hides something.
std::vector<int32_t> mask_command_words(std::span<const int32_t> line);

// The mask of a line with a column in it (where a failing line stopped being
// understood), the column moved to where it stands in the masked line; a
// column inside a hidden part moves to the start of its "/***".
struct MaskedLine {
    std::string text;
    int32_t column = 0;
};
MaskedLine mask_command_line(std::string_view line, int32_t column);

}  // namespace krv
