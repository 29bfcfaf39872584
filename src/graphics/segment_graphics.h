#pragma once
// The draw list's arrow aid. The segment calls themselves are the segment
// graphics library's (platform/pelvane/pelvane.h).
// Implemented in pending.cpp until the drawing primitives are built.
#include <cstdint>
#include <span>

namespace krv {

// An arrow aid along the local Z axis of the matrix from its origin, with a
// cone head of head_fraction of its length; nothing for a length not above 0
// or a fraction outside 0 to 1.
void WDARRO(int32_t flag, std::span<const float, 16> matrix, float length, float head_fraction);

}  // namespace krv
