#pragma once
// High and low points of horizontal runs. Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The high-point, low-point or none word of the element.
void GATPOC(int32_t type, std::span<const int32_t, 2> element, int32_t& word, int32_t& status);

}  // namespace krv
