#pragma once
// The box of an element with all its descendants, each member's box carried
// through the element's position and orientation.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// box: minimum x, y, z, then maximum x, y, z. status 0 when a box was found,
// 1 when nothing below the element has geometry, another value when the
// element cannot be read.
void BOXALL(std::span<const int32_t, 2> reference, std::span<float, 6> box, int32_t& status);

}  // namespace krv
