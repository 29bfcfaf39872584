#pragma once
// The size of a plate from its largest face: length and width in
// millimetres and the angle in degrees; 0, or 12 when no plate face is
// found, the outputs then unwritten.
// Implemented in platelib/plate_size.cpp.
#include <cstdint>
#include <span>

namespace krv {

int32_t queryPlateSize(std::span<const int32_t, 2> element, double& length, double& width, double& angle);

}  // namespace krv
