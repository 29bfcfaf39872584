#pragma once
// The element context in which catalogue parameters are evaluated.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Reads and sets the context: the element's reference and one word of state.
void CGTCT2(std::span<int32_t, 2> reference, int32_t& word);
void CSTCT2(std::span<const int32_t, 2> reference, int32_t word);

}  // namespace krv
