#pragma once
// The routine layer's intersection and circle routines on 3-vectors of
// 4-byte reals: lines and planes, nearest points of two lines, the circle
// through three points and the movement of a point onto a plane. A plane in
// normal form is a normal N and a DIST, the points X with N.X = DIST; a
// plane of four reals (nx, ny, nz, d) the points with nx x + ny y + nz z = d.
// Trouble is reported only through the error codes 201 (parallel lines), 202
// (a line parallel to a plane) and 203 (parallel planes), logical results and
// zero results.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kParallelLines = 201;
inline constexpr int32_t kLineParallelToPlane = 202;
inline constexpr int32_t kParallelPlanes = 203;

// c = p + s d.
void PTONLN(std::span<const float, 3> p, std::span<const float, 3> d, float s, std::span<float, 3> c);
// The parameter s where p + s d meets the plane n.X = dist; ierr 202, s
// unwritten, when |d.n| is not above 5e-6.
void ISPLLN(std::span<const float, 3> p, std::span<const float, 3> d, std::span<const float, 3> n, float dist, float& s,
            int32_t& ierr);
// The line common to two planes: a point p on it and its unit direction d;
// ierr 203, nothing written, when |n1 x n2| is not above 5e-6.
void ISPLPL(std::span<const float, 3> n1, float dist1, std::span<const float, 3> n2, float dist2, std::span<float, 3> p,
            std::span<float, 3> d, int32_t& ierr);
// The parameters of the nearest points of two lines with unit directions, and
// whether those points are at most 0.001 apart; ierr 201, parameters
// unwritten, when |d1 x d2| is not above 0.001.
void ISLNLN(std::span<const float, 3> p1, std::span<const float, 3> d1, std::span<const float, 3> p2,
            std::span<const float, 3> d2, float& s1, float& s2, bool& meet, int32_t& ierr);
// The distance along line 1 from p1 to its point nearest line 2; 0 when the
// two points are less than 1e-5 apart, and 0 for parallel lines.
void VECDIS(float& dis, std::span<const float, 3> p1, std::span<const float, 3> d1, std::span<const float, 3> p2,
            std::span<const float, 3> d2);
// True when q lies within 1 mm of p or behind p on the half-line against r.
bool LCROSS(std::span<const float, 3> p, std::span<const float, 3> q, std::span<const float, 3> r);
// Centre, radius and bulge of the arc from p1 through p2 to p3, the bulge
// negative for a clockwise arc seen from +Z; all three 0 when two points
// coincide or the points are collinear.
void CIR3PT(std::span<const float, 3> p1, std::span<const float, 3> p2, std::span<const float, 3> p3,
            std::span<float, 3> c, float& rad, float& bulge);
// Moves p0 along the unit direction d onto the plane through po + dist pd
// with normal pd; moved false and pout = p0 when d is parallel to the plane.
// With bit 0 of the position flag set, the inputs and the result are written
// to the output channel "DEBUG".
void POSCAL(std::span<const float, 3> p0, std::span<const float, 3> d, std::span<const float, 3> po,
            std::span<const float, 3> pd, float dist, std::span<float, 3> pout, bool& moved);
// z of the plane of four reals at (x, y); 0 when nz is exactly 0.
float ZPRJPL(std::span<const float, 4> pl, float x, float y);

}  // namespace krv
