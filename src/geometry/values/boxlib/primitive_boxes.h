#pragma once
// Axis-aligned boxes of catalogue primitives placed by a TRAM (twelve 4-byte
// reals: rotation by columns, then shift; a primitive point P lies at
// R P + shift). A box is six reals xmin, ymin, zmin, xmax, ymax, zmax. Each
// primitive routine replaces the box; the routines that take a first flag
// (a logical word tested on bit 0) replace it while the flag is set, merge
// otherwise, and clear the flag. Lengths in millimetres; angles in degrees
// unless a routine says radians.
#include <cstdint>
#include <span>

namespace krv {

using Box6 = std::span<float, 6>;
using Tram = std::span<const float, 12>;
using Local3 = std::span<const float, 3>;
using Plane4 = std::span<const float, 4>;

// Sphere about t's origin; t's rotation plays no part.
void MBXSPH(Tram t, float diam, Box6 box);
// Pyramid: top face xtop by ytop at z = height / 2 about (xoff / 2,
// yoff / 2), bottom face xbot by ybot at z = -height / 2 about the opposite
// offset.
void MBXPYR(Tram t, float xtop, float ytop, float xbot, float ybot, float height, float xoff, float yoff, Box6 box);
// Snout: the circles of diameters dtop and dbot about (xoff / 2, yoff / 2,
// height / 2) and its opposite, parallel to the local XY plane.
void MBXSNO(Tram t, float height, float xoff, float yoff, float dtop, float dbot, Box6 box);
// Cylinder with sloped ends; shear angles in radians, clamped to 85 degrees.
void MBXSLC(Tram t, float diam, float height, float xtshear, float ytshear, float xbshear, float ybshear, Box6 box);
// Dish on the local XY plane rising along +Z: elliptical when radius > 0,
// spherical otherwise.
void MBXDSH(Tram t, float height, float diam, float radius, Box6 box);
// Rectangular torus between radii r1 and r2 (either order), height centred on
// the local XY plane, swept about local Z from the local X axis through angle
// degrees. angle is made its absolute value in the caller's variable.
void MBXTOR(Tram t, float r1, float r2, float& angle, float height, Box6 box);
// Rectangular section xlen by ylen between the planes pl1 and pl2.
void MBXSRE(Tram t, Plane4 pl1, Plane4 pl2, float xlen, float ylen, Box6 box);
// Annular section of outer radius rout and width between the planes pl1 and
// pl2, swept through angle radians.
void MBXSAN(Tram t, Plane4 pl1, Plane4 pl2, float rout, float width, float angle, Box6 box);
// The ellipse c + u cos s + v sin s in local co-ordinates, merged under first.
void MBXELL(Tram t, Local3 c, Local3 u, Local3 v, Box6 box, int32_t& first);
// The section of a rectangular torus at angle degrees, merged under first.
void MBXSEC(Tram t, float angle, float r1, float r2, float height, Box6 box, int32_t& first);
// The elliptic arc c + u cos s + v sin s for s from 0 to angle radians
// (backwards for a negative angle), cosa and sina the angle's cosine and
// sine; writes the whole box.
void MBXARC(Tram t, Local3 c, Local3 u, Local3 v, float angle, float cosa, float sina, Box6 box);

}  // namespace krv
