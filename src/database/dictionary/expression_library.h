#pragma once
// The version of the expression library that the dictionary's user-defined
// attributes are evaluated with, as the module's "about" listing shows it.
// Implemented in expression_library.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kExpressionLibraryVersionLength = 7;

// The 7-character version text, blank-padded (or cut) to the first width
// characters of the text.
void EXLVER(std::span<char> text, int32_t width);

}  // namespace krv
