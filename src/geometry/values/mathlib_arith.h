#pragma once
// The arithmetic under the vector and matrix routines, on local copies: the
// routines read their arguments into these, compute, and store the result
// last, so that an output that is also an input comes out right. 3x3 matrices
// are in column order: element (i, j), from 0, at 3j + i.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "geometry/values/mathlib_vectors.h"

namespace krv::mathlib {

using Vec3 = std::array<float, 3>;
using Mat3 = std::array<float, 9>;

inline Vec3 load(std::span<const float, 3> v) { return {v[0], v[1], v[2]}; }
inline Mat3 load(std::span<const float, 9> m) { return {m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]}; }
inline void store(std::span<float, 3> out, const Vec3& v) {
    out[0] = v[0];
    out[1] = v[1];
    out[2] = v[2];
}
inline void store(std::span<float, 9> out, const Mat3& m) { std::copy(m.begin(), m.end(), out.begin()); }

inline Vec3 column(const Mat3& m, int j) { return {m[3 * j], m[3 * j + 1], m[3 * j + 2]}; }
inline void set_column(Mat3& m, int j, const Vec3& v) {
    m[3 * j] = v[0];
    m[3 * j + 1] = v[1];
    m[3 * j + 2] = v[2];
}

inline constexpr Mat3 kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};

// The routines turn radians to degrees in single precision with this factor.
inline constexpr float kDegreesPerRadian = 57.29578F;

inline Vec3 add(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline Vec3 subtract(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline Vec3 negate(const Vec3& a) { return {-a[0], -a[1], -a[2]}; }
inline Vec3 scale(const Vec3& v, float s) { return {v[0] * s, v[1] * s, v[2] * s}; }
inline float dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The length, summed in double so that no real vector overflows or
// underflows on the way.
inline double length(const Vec3& v) {
    const double x = v[0];
    const double y = v[1];
    const double z = v[2];
    return std::sqrt(x * x + y * y + z * z);
}

// v made a unit vector by VNORM; false, and v only cleaned, for a null one.
inline bool normalise(Vec3& v) {
    int32_t ierr = 0;
    VNORM(v, ierr);
    return ierr == 0;
}

// M v and transpose(M) v.
inline Vec3 multiply(const Mat3& m, const Vec3& v) {
    return {m[0] * v[0] + m[3] * v[1] + m[6] * v[2], m[1] * v[0] + m[4] * v[1] + m[7] * v[2],
            m[2] * v[0] + m[5] * v[1] + m[8] * v[2]};
}
inline Vec3 multiply_transposed(const Mat3& m, const Vec3& v) {
    return {m[0] * v[0] + m[1] * v[1] + m[2] * v[2], m[3] * v[0] + m[4] * v[1] + m[5] * v[2],
            m[6] * v[0] + m[7] * v[1] + m[8] * v[2]};
}

// A B: column j of the product is A times column j of B. Written out, as
// the compiler keeps a loop here and the transform routines are hot.
inline Mat3 multiply(const Mat3& a, const Mat3& b) {
    const Vec3 c0 = multiply(a, column(b, 0));
    const Vec3 c1 = multiply(a, column(b, 1));
    const Vec3 c2 = multiply(a, column(b, 2));
    return {c0[0], c0[1], c0[2], c1[0], c1[1], c1[2], c2[0], c2[1], c2[2]};
}

inline Mat3 transpose(const Mat3& m) { return {m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]}; }

}  // namespace krv::mathlib
