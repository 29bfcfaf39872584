#pragma once
// Growing a box of six 4-byte reals (xmin, ymin, zmin, xmax, ymax, zmax)
// contribution by contribution. The first flag is a logical word tested on
// bit 0: while it is set the next contribution replaces the box; every
// routine clears it after its contribution. A TRAM is twelve reals, the
// rotation by columns then the shift.
// Implemented in boxes/box_accumulation.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Merges the box add into box.
void MBXADD(std::span<float, 6> box, std::span<const float, 6> add, int32_t& first);
// Merges the point (x, y, z), mapped by t, into box.
void MBXPOI(std::span<const float, 12> t, float x, float y, float z, std::span<float, 6> box, int32_t& first);
// The exact box of a block of the lengths centred on t's origin; box is
// replaced.
void MBXBOX(std::span<const float, 12> t, float xlen, float ylen, float zlen, std::span<float, 6> box);
// Merges the circle of the given radius about t's origin, in the plane
// normal to t's local Z axis.
void MBXCIR(std::span<const float, 12> t, float radius, std::span<float, 6> box, int32_t& first);

// The loop kinds MBXVER sweeps: an extrusion from bottom to top along local
// Z, and a revolution about local X through top degrees.
inline constexpr int32_t kExtrusionSweep = 900968;   // EXTR
inline constexpr int32_t kRevolutionSweep = 842877;  // REVO
// Merges the points that one loop vertex (x, y) sweeps; other kinds add
// nothing.
void MBXVER(std::span<const float, 12> t, std::span<const float, 2> vertex, float bottom, float top,
            std::span<float, 6> box, int32_t& first, int32_t kind);

}  // namespace krv
