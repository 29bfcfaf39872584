#pragma once
// The mask of a command line that failed, before it is echoed: what the
// history mask hides, and more, since a failing line may be a mistyped
// login or carry a password anywhere.
// Implemented in failing_line_mask.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

struct MaskedLine {
    std::string text;
    int32_t column = 0;  // the given column, moved to where it stands now
};

// A first word that begins with "US" is treated as USER is in the history
// (the word and the user name kept, the rest "/***"); a name glued to a word
// anywhere ("NAME/PASS") shows as the word and "/***". The mask's length
// never depends on what it hides. A column inside a hidden part moves to the
// start of its "/***".
MaskedLine mask_failing_line(std::string_view line, int32_t column);

}  // namespace krv
