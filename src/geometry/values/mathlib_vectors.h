#pragma once
// The routine layer's vector routines and tolerance predicates on 3-vectors
// of 4-byte reals. Lengths are summed in double and narrowed.
#include <cstdint>
#include <span>

namespace krv {

// v = 0, then v(i) = 1 for i from 1 to 3; any other i leaves v zero.
void VUNIT(std::span<float, 3> v, int32_t i);
// c = a - b and c = a + b.
void VSUB3(std::span<float, 3> c, std::span<const float, 3> a, std::span<const float, 3> b);
void VSUM(std::span<float, 3> c, std::span<const float, 3> a, std::span<const float, 3> b);
// v = s v.
void VMULT(std::span<float, 3> v, float s);
float VDOT(std::span<const float, 3> a, std::span<const float, 3> b);
float VLEN(std::span<const float, 3> v);
// The distance between two points.
float PTDIST(std::span<const float, 3> a, std::span<const float, 3> b);
// c = a x b, right-handed.
void VCROSS(std::span<float, 3> c, std::span<const float, 3> a, std::span<const float, 3> b);

// Normalises v in place after setting components below 1e-10 to 0; a vector
// shorter than 1e-5 keeps its cleaned components and gives ierr 1.
void VNORM(std::span<float, 3> v, int32_t& ierr);
// The angle between a and b in radians, 0 to pi; ierr 1, angle unwritten,
// when either is no longer than 1e-5.
void VANGLE(std::span<const float, 3> a, std::span<const float, 3> b, float& angle, int32_t& ierr);
// The signed principal axis nearest to v; ties go to X before Y before Z.
void VNAXIS(std::span<const float, 3> v, std::span<float, 3> axis);

// Arc cosine and arc sine with the argument clamped to -1 .. 1.
float SACOS(float x);
float SASIN(float x);

// |a - b| below the larger of 1e-5 (|a| + |b|) and |tol|.
bool REQTOL(float a, float b, float tol);
// Points less than 1 mm apart.
bool PTSAME(std::span<const float, 3> a, std::span<const float, 3> b);
// REQTOL on all three components.
bool LVEQ(std::span<const float, 3> a, std::span<const float, 3> b, float tol);

}  // namespace krv
