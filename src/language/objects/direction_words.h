#pragma once
// Directions taken apart into named axes for output.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Splits a direction (east, north, up) into its axes, numbered 1 east, 2 west,
// 3 north, 4 south, 5 up, 6 down (0 none): the first horizontal axis, the
// angle in degrees (at most 45) from it toward the second axis, the elevation
// in degrees above or below the horizontal toward the vertical axis.
// Components below 0.00005 in size count as 0.
void UTQDIR(std::span<const float, 3> direction, float& angle, float& elevation, int32_t& first,
            int32_t& second, int32_t& vertical);

}  // namespace krv
