#pragma once
// The intersection-point lists of branches. Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The element's list as router command text (one character per word).
void QROFCN(std::span<const int32_t, 2> element, std::span<int32_t> text, int32_t& length, int32_t& status);

}  // namespace krv
