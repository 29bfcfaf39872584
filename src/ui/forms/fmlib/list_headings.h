#pragma once
// The column headings of a multi-column list: an element holding the
// headings joined by tabs (string 1), each heading as it stands in the
// joined text (strings 2 to N + 1) and their number N (word 1).
// Implemented in list_headings.cpp.
#include <cstdint>
#include <string>

namespace krv {

// A headings element made of the source element's strings, in order; it is
// attached to no parent. The joined text stops at 256 characters, and the
// headings keep only the part that fitted.
int32_t FCRHDG(int32_t source);
// The number of headings.
int32_t FQHNHD(int32_t headings);
// The joined text.
void FQHSTR(int32_t headings, std::string& text);

}  // namespace krv
