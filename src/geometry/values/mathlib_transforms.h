#pragma once
// The routine layer's transform routines. A TRAM is twelve 4-byte reals: a
// rotation R in column order, then a shift T; a point P maps to R P + T.
//
// TRAVEC and CONCAT run per point and per placement in loops all over the
// module, so they are defined here and always inlined (CONCAT is larger than
// the compiler would inline of its own accord): at the call site they cost
// the arithmetic and the trace test, without a call or a trip through memory.
#include <cstdint>
#include <span>

#include "geometry/values/mathlib_arith.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace mathlib {

inline Mat3 rotation_of(std::span<const float, 12> t) { return load(t.first<9>()); }
inline Vec3 shift_of(std::span<const float, 12> t) { return load(t.last<3>()); }
inline void store(std::span<float, 12> t, const Mat3& r, const Vec3& shift) {
    store(t.first<9>(), r);
    store(t.last<3>(), shift);
}

}  // namespace mathlib

// c = R p + T.
[[gnu::always_inline]] inline void TRAVEC(std::span<float, 3> c, std::span<const float, 12> t, std::span<const float, 3> p) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/TRAVEC");
    mathlib::store(c, mathlib::add(mathlib::multiply(mathlib::rotation_of(t), mathlib::load(p)), mathlib::shift_of(t)));
}
// c = transpose(R) (p - T): the inverse mapping of a rotation transform.
void TRAVCI(std::span<float, 3> c, std::span<const float, 12> t, std::span<const float, 3> p);
// Inverts a rotation transform in place.
void INTRAM(std::span<float, 12> t);
// c = a applied after b.
[[gnu::always_inline]] inline void CONCAT(std::span<float, 12> c, std::span<const float, 12> a, std::span<const float, 12> b) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/CONCAT");
    const mathlib::Mat3 ra = mathlib::rotation_of(a);
    mathlib::store(c, mathlib::multiply(ra, mathlib::rotation_of(b)),
                   mathlib::add(mathlib::multiply(ra, mathlib::shift_of(b)), mathlib::shift_of(a)));
}
// Expands the twelve reals at the start of t in place into the homogeneous
// 4x4 matrix of the transform.
void CONV(std::span<float, 16> t);
// The rotation by angle radians, right-handed about the axis through p along
// d; ierr 1, t unwritten, for a null d.
void ROTRAM(std::span<const float, 3> p, std::span<const float, 3> d, float angle, std::span<float, 12> t,
            int32_t& ierr);

}  // namespace krv
