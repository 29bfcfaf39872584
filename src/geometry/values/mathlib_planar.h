#pragma once
// The routine layer's two-dimensional routines, with which outlines are
// offset and their corners rounded. Single-precision forms: a point or
// vector is 2 reals, a segment 4 (x1, y1, x2, y2), a corner polyline 6 (the
// points P0, P1 at the corner, P2), an arc 5 (start x, y, bulge, end x, y);
// a bulge is tan of a quarter of the included angle, positive anticlockwise.
#include <cstdint>
#include <span>

namespace krv {

// c = a - b.
void V2SUB(std::span<float, 2> c, std::span<const float, 2> a, std::span<const float, 2> b);
float VDOT2(std::span<const float, 2> a, std::span<const float, 2> b);
// a.x b.y - a.y b.x.
float VCROS2(std::span<const float, 2> a, std::span<const float, 2> b);
// Normalises v in place; a sum of squares below 1e-10 gives (1, 0) and false.
void VNORM2(std::span<float, 2> v, bool& ok);
// The distance of two points, without overflow for large components.
float PPDIST(std::span<const float, 2> a, std::span<const float, 2> b);
// The 2x2 rotation of angle radians in column order.
void ROTMAT(float angle, std::span<float, 4> m);
// The segment moved sideways by dist, to the left of its direction for a
// positive dist; a segment no longer than 1e-7 is copied unchanged.
void OFFS(std::span<const float, 4> s, float dist, std::span<float, 4> out);
// The point where the lines of s1 and s2 meet; p unwritten for parallel
// lines. When s1 lies on the line of s2, the end of s1 nearer to the middle
// of s2.
void RINTSS(std::span<const float, 4> s1, std::span<const float, 4> s2, std::span<float, 2> p);
// The foot of the perpendicular from q onto the line of s; the start of s
// for a zero-length segment.
void RCLOSP(std::span<const float, 4> s, std::span<const float, 2> q, std::span<float, 2> p);
// tan (pi/4 - theta/2), theta the signed angle from b - a to c - a; 0 when
// that is too ill-conditioned to give.
float RBPPC(std::span<const float, 2> a, std::span<const float, 2> b, std::span<const float, 2> c);
// The corner arc and corner point of a polyline corner offset by dist: for a
// positive dist the rounding on the inside of the turn and its centre, for a
// negative one the corner cut back from the vertex. Straight or degenerate
// corners give the point arc at P1.
void CORNER(std::span<const float, 6> l, float dist, std::span<float, 5> arc, std::span<float, 2> p);
// Reverses the order of the 3-real points held in memory-area element h.
void PTLREV(int32_t h);

}  // namespace krv
