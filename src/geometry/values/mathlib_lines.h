#pragma once
// The routine layer's line, arc and plane routines on 3-vectors of 4-byte
// reals: nearest points of lines, segments, arcs and points, the choice of
// the better of two such candidates, perpendiculars, the meeting points of a
// plane and a circle, the turn of a vector from one direction to another,
// the axes and angles a direction is written with, and small helpers.
// Angles are radians unless stated. Position codes of the nearest-point
// routines: 0 none, 1 beyond an end, 2 clamped to an end, 3 at an end,
// 4 inside (on a line, 3 at the origin and 4 ahead of it).
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kPlaneMissesCircle = 212;

// Keeps in (d, s, i1, i2) the better of the stored candidate and the new one
// (dnew, snew, j1, j2); true when the new one was taken. A new one counts
// only with both codes set; without a stored one (i1 or i2 0) d and s become
// 1.0E10 when it does not.
bool DISUPD(float& d, float& s, int32_t& i1, int32_t& i2, float dnew, float snew, int32_t j1, int32_t j2);
// out = v turned by the rotation that takes the unit direction from onto the
// unit direction to; ref chooses the axis when they are parallel. With no
// axis at all out = v, ierr 0 for equal directions, VNORM's error for
// opposite ones.
void VECROT(std::span<float, 3> out, std::span<const float, 3> v, std::span<const float, 3> to,
            std::span<const float, 3> from, std::span<const float, 3> ref, int32_t& ierr);
// Nearest points of the line p1 + t1 d1 and the segment from p2 along d2 to
// e2 (unit directions): the parameters, whether the lines meet, the position
// codes on the segment (k2) and on the line (k1) and the distance. With
// plane, a line point behind p1 is moved onto the plane through p1 normal
// to d1; the clamps hold t2 to the segment's start and end.
void DLNLN(std::span<const float, 3> p1, std::span<const float, 3> d1, std::span<const float, 3> p2,
           std::span<const float, 3> d2, std::span<const float, 3> e2, bool plane, bool clamps, bool clampe, float& t1,
           float& t2, bool& meet, int32_t& k2, int32_t& k1, float& dist);
// The unit perpendicular v from p to the line p0 + t d (unit d) and its
// length; v = 0 when p lies on the line.
void PERLIN(std::span<const float, 3> p0, std::span<const float, 3> d, std::span<const float, 3> p,
            std::span<float, 3> v, float& dist);
// PERLIN, and the foot of the perpendicular.
void PONLNP(std::span<const float, 3> p0, std::span<const float, 3> d, std::span<const float, 3> p,
            std::span<float, 3> v, float& dist, std::span<float, 3> foot);
// The points where the plane through p1 normal to n1 meets the circle of
// centre c and radius r in the plane normal to n2; both the touching point
// when it touches; ierr kPlaneMissesCircle when it misses, ISPLPL's error
// for parallel planes.
void ISPLCI(std::span<const float, 3> n1, std::span<const float, 3> p1, std::span<const float, 3> n2,
            std::span<const float, 3> c, float r, std::span<float, 3> x1, std::span<float, 3> x2, int32_t& ierr);
// Nearest points of the line a1 + s a2 and the arc from b to c about cen
// (radius rad, turning negatively about ax through 4 atan |bulge|): s on
// the line, t the arc length from b, whether they touch, the codes on the
// arc (k1) and the line (k2), the distance d, the arc point x and the
// arc's tangent there. No candidate: d = s = 1.0E9 and both codes 0.
void DLNARC(std::span<const float, 3> a1, std::span<const float, 3> a2, std::span<const float, 3> b,
            std::span<const float, 3> c, float bulge, std::span<const float, 3> ax, std::span<const float, 3> cen,
            float rad, bool plane, bool cs, bool ce, float& s, float& t, bool& touch, int32_t& k1, int32_t& k2,
            float& d, std::span<float, 3> x, std::span<float, 3> tan);
// The point x of the arc nearest p, its arc length t from b, code 3 at an
// end or 4 inside, the tangent there and the distance.
void PONANP(std::span<const float, 3> b, std::span<const float, 3> c, float bulge, std::span<const float, 3> ax,
            std::span<const float, 3> cen, float rad, std::span<const float, 3> p, float& dist, float& t,
            int32_t& code, std::span<float, 3> x, std::span<float, 3> tan);
// The axes a direction is written with: components of 5e-5 or less are
// cleared in v itself; i1 the first horizontal axis, a1 the angle in degrees
// (at most 45) from it towards i2, i3 the vertical axis and a2 the elevation
// in degrees. Axis codes 1 +X, 2 -X, 3 +Y, 4 -Y, 5 +Z, 6 -Z, 0 none.
void UTQDIR(std::span<float, 3> v, float& a1, float& a2, int32_t& i1, int32_t& i2, int32_t& i3);
// out = the transpose of m (column order); out may be m.
void MTPOSE(std::span<const float, 9> m, std::span<float, 9> out);
// v normalised and scaled to length l in place when it has a direction
// (ierr from VNORM); out = v either way.
void VSETLN(std::span<float, 3> out, std::span<float, 3> v, float l, int32_t& ierr);
// out = (r cos ang, r sin ang, z), ang in degrees.
void PTPOLR(std::span<float, 3> out, float ang, float r, float z);
// a(1) .. a(n) = 0, never beyond a's end; nothing for n <= 0.
void RZEROS(std::span<float> a, int32_t n);

}  // namespace krv
