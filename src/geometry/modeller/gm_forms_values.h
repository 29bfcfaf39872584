#pragma once
// The argument conversions of the reference-style forms: the routine layer's
// 4-byte reals become doubles exactly on the way in, and doubles are rounded
// to the nearest 4-byte real on the way out; a Transform12 holds the rotation
// column by column, then the shift.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"

namespace krv {

// Round to nearest, as IEEE narrowing does: beyond the largest real by half a
// unit or more gives an infinity. Spelt out because a plain cast of a double
// beyond the 4-byte range is undefined.
inline float gm_form_real(double value) {
    if (!(std::fabs(value) > static_cast<double>(FLT_MAX))) return static_cast<float>(value);
    // FLT_MAX plus half its last unit: 2^128 - 2^103.
    const double overflow = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    const float magnitude = std::fabs(value) >= overflow ? INFINITY : FLT_MAX;
    return std::signbit(value) ? -magnitude : magnitude;
}

inline D3_Point gm_form_point(std::span<const float, 3> p) { return {p[0], p[1], p[2]}; }
inline D3_Vector gm_form_vector(std::span<const float, 3> v) { return {v[0], v[1], v[2]}; }
inline D2_Point gm_form_point(std::span<const float, 2> p) { return {p[0], p[1]}; }

inline void gm_form_store(std::span<float, 3> out, double x, double y, double z) {
    out[0] = gm_form_real(x);
    out[1] = gm_form_real(y);
    out[2] = gm_form_real(z);
}
inline void gm_form_store(std::span<float, 3> out, const D3_Point& p) { gm_form_store(out, p.x(), p.y(), p.z()); }

// Element r of the twelve is row r mod 3, column r div 3 of the rotation for
// r below 9; an identity matrix is held as no rotation.
inline D3_Transform gm_form_transform(std::span<const float, 12> t) {
    D3_Matrix rotation(0.0);
    for (int r = 0; r < 9; ++r) rotation.element(r % 3, r / 3) = t[static_cast<std::size_t>(r)];
    return {rotation, D3_Vector(t[9], t[10], t[11])};
}

inline void gm_form_store(std::span<float, 12> out, const D3_Transform& transform) {
    const D3_Matrix& rotation = transform.rotation();
    for (int r = 0; r < 9; ++r) out[static_cast<std::size_t>(r)] = gm_form_real(rotation(r % 3, r / 3));
    const D3_Vector& shift = transform.shift();
    out[9] = gm_form_real(shift.x());
    out[10] = gm_form_real(shift.y());
    out[11] = gm_form_real(shift.z());
}

// A text held one character per word, rebuilt from the low bytes.
inline std::string gm_form_text(std::span<const int32_t> words) {
    std::string text;
    text.reserve(words.size());
    for (const int32_t word : words) text += static_cast<char>(word & 0xFF);
    return text;
}

}  // namespace krv
