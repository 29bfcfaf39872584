#pragma once
// The routine layer's transform routines. A TRAM is twelve 4-byte reals: a
// rotation R in column order, then a shift T; a point P maps to R P + T.
#include <cstdint>
#include <span>

namespace krv {

// c = R p + T.
void TRAVEC(std::span<float, 3> c, std::span<const float, 12> t, std::span<const float, 3> p);
// c = transpose(R) (p - T): the inverse mapping of a rotation transform.
void TRAVCI(std::span<float, 3> c, std::span<const float, 12> t, std::span<const float, 3> p);
// Inverts a rotation transform in place.
void INTRAM(std::span<float, 12> t);
// c = a applied after b.
void CONCAT(std::span<float, 12> c, std::span<const float, 12> a, std::span<const float, 12> b);
// Expands the twelve reals at the start of t in place into the homogeneous
// 4x4 matrix of the transform.
void CONV(std::span<float, 16> t);
// The rotation by angle radians, right-handed about the axis through p along
// d; ierr 1, t unwritten, for a null d.
void ROTRAM(std::span<const float, 3> p, std::span<const float, 3> d, float angle, std::span<float, 12> t,
            int32_t& ierr);

}  // namespace krv
