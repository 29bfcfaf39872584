#pragma once
// The set-operation library's outside interface: objects built on the
// object stack from k-curves (closed loops of spans, each point carrying the
// bulge of the span that starts there), operations on the top one or two
// objects, and the result read back k-curve by k-curve and span by span.
// Every argument is by reference, in the routine layer's manner; the error
// code is 0 on success.
// Implemented in z2q_driver.cpp, z2q_span_store.cpp, z2q_single_object.cpp.
#include <cstdint>

namespace krv {

// The driver's own error codes; others are the error word's.
inline constexpr int32_t kZ2QNoMoreCurves = -1;
inline constexpr int32_t kZ2QEndOfCurve = -2;
inline constexpr int32_t kZ2QTooManyObjects = -11;
inline constexpr int32_t kZ2QNoObject = -12;
inline constexpr int32_t kZ2QOneObjectOnly = -13;
inline constexpr int32_t kZ2QUnknownObject = -14;
// A point or bulge that is not a finite number, or beyond 1e150.
inline constexpr int32_t kZ2QUnusableSpan = -20;
// The operation that removes the top object.
inline constexpr int32_t kZ2QDeleteTop = 10;

void NOBGM2(int32_t& error);
void NKCGM2(int32_t& error);
// X and Y may come back moved onto an axis-extreme point of the previous
// span's circle.
void NSPGM2(double& x, double& y, const double& bulge, int32_t& error);
void EKCGM2(int32_t& error);
void EOBGM2(int32_t& error);
// 1 to 4 on the top two objects, 5 to 7 on the top one, 10 removes it.
void DOPGM2(const int32_t& op, int32_t& error);
// Opens the object depth places below the top for reading; loops counts its
// loop records.
void OOBGM2(const int32_t& depth, int32_t& loops, int32_t& error);
// The next k-curve: each outer loop (outer 1), then its holes (outer 0).
void OKCGM2(int32_t& outer, int32_t& error);
// The next span of the current k-curve; at its end the first point again
// with kZ2QEndOfCurve.
void OSPGM2(double& x, double& y, double& bulge, int32_t& error);

// Stores the span from P1 (at vertex v1) to P2 with the bulge in the newest
// loop; v1 becomes P2's vertex. Arcs are cut at their circle's axis-extreme
// points, so every arc edge lies within one quadrant.
void CSPGM2(const double& x1, const double& y1, int32_t& v1, double& x2, double& y2, const double& bulge);
// The one-object operations: the preparation, then operation op (5 to 7).
void SING2D(const int32_t& first_loop, const int32_t& first_edge);
void SELF2D(const int32_t& op, const int32_t& first_loop, const int32_t& first_vertex, const int32_t& first_edge);

}  // namespace krv
