#pragma once
// Boxes of elements with everything below them.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The box of the element and all its descendants (minimum x, y, z, maximum
// x, y, z): status 0 when one was found, 1 when no geometry was found below
// the element, another value when the element cannot be read.
void BOXALL(std::span<const int32_t, 2> reference, std::span<float, 6> box, int32_t& status);

}  // namespace krv
