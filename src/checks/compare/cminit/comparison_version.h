#pragma once
// The comparison's version texts.
// Implemented in comparison_version.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Key "VERSION" answers "2.8.0.0", "YEAR" "1992 to 2004", blank-padded into
// the answer with length the characters written; any other key leaves answer
// and length as they were.
void CMPVER(std::string_view key, std::span<char> answer, int32_t& length);

}  // namespace krv
