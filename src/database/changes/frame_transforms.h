#pragma once
// Transforms between the coordinate frames of elements: twelve reals, a 3 x 3
// rotation by columns followed by the shift.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The transform from b's frame into a's; the unit transform when both are
// the same element; status 1 for an invalid element.
void CSTRAM(std::span<float, 12> transform, std::span<const int32_t, 2> a, std::span<const int32_t, 2> b,
            int32_t& status);

}  // namespace krv
