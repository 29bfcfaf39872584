#pragma once
// Small tests of indices, points and boxes that several of the modeller's
// files need, kept here so that they stay alike.
#include <cmath>
#include <cstdint>

#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_point_vector.h"

// Whether i indexes one of count entries.
inline bool gm_in_range(int32_t i, int32_t count) { return i >= 0 && i < count; }

// Whether every component is a finite number.
inline bool gm_finite(const D2_Point& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }
inline bool gm_finite(const D3_Point& p) { return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z()); }
inline bool gm_finite(const D3_Vector& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

// The box widened by the distance on every side (an empty box stays empty).
inline D3_Limits gm_grown(D3_Limits box, double by) {
    box.expand(by);
    return box;
}
