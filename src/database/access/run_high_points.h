#pragma once
// High and low points of horizontal runs, and the vertical sense of the
// branches connected to a component. Implemented in
// krvgetattlib/high_points.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The high-point, low-point or none word of the element.
void GATPOC(int32_t type, std::span<const int32_t, 2> element, int32_t& word, int32_t& status);
// The up or down word of the branches connected to the current component;
// the none word when none has a sense.
void GATDRA(int32_t& word);
// The up or down word of one branch; the word is left as it was when the
// branch has no sense.
void GATDRN(std::span<const int32_t, 2> branch, int32_t& word);

}  // namespace krv
