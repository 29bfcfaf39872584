#pragma once
// Points and vectors as the three floats the segment library takes.
#include <array>

#include "geometry/values/d3_point_vector.h"

namespace krv {

inline std::array<float, 3> view_floats(const D3_Point& p) {
    return {static_cast<float>(p.x()), static_cast<float>(p.y()), static_cast<float>(p.z())};
}
inline std::array<float, 3> view_floats(const D3_Vector& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

}  // namespace krv
