#pragma once
// The routine layer's element references: two words, both 0 for the null
// reference.
// Implemented in element_references.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Both words equal.
bool EQREF(std::span<const int32_t, 2> first, std::span<const int32_t, 2> second);
// Both words 0.
bool NULREF(std::span<const int32_t, 2> reference);
// Sets both words to 0.
void NULIFY(std::span<int32_t, 2> reference);

}  // namespace krv
