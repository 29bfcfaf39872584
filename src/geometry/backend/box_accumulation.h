#pragma once
// Growing a box of six 4-byte reals (xmin, ymin, zmin, xmax, ymax, zmax)
// contribution by contribution. The first flag is a logical word tested on
// bit 0: while it is set the next contribution replaces the box; every
// routine clears it after its contribution. A TRAM is twelve reals, the
// rotation by columns then the shift.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Merges the box add into box.
void MBXADD(std::span<float, 6> box, std::span<const float, 6> add, int32_t& first);
// Merges the point (x, y, z), mapped by t, into box.
void MBXPOI(std::span<const float, 12> t, float x, float y, float z, std::span<float, 6> box, int32_t& first);
// Merges the circle of the given radius about t's origin, in the plane
// normal to t's local Z axis.
void MBXCIR(std::span<const float, 12> t, float radius, std::span<float, 6> box, int32_t& first);

}  // namespace krv
