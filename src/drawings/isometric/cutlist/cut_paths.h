#pragma once
// Names of the cut list's files with their environment references resolved.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// The text with each %NAME% replaced by the variable's value. A value that
// lists directories (blanks or semicolons) gives the first in which the file
// opens. On failure the answer is a single blank and the code 5 (a "%"
// without its closing one, or more than 32 replacements) or 6 (a variable
// that is not set or empty).
std::string ipp_expandPath(std::string_view text, int32_t& code);
std::string ipp_expandPath(const char* text, int32_t& code);

}  // namespace krv
