#pragma once
// One point of a candidate sub-route: a position and the corner it stands
// for (24: no corner), printed for the route search's debug output.
// Implemented in vector_helpers.cpp.
#include <cstdint>
#include <iosfwd>

#include "geometry/values/d3_point_vector.h"

namespace krv {

inline constexpr int32_t kNoCorner = 24;

struct RR_RoutePoint {
    D3_Point point;
    int32_t corner = kNoCorner;
};

// "x, y, z (corner)".
std::ostream& operator<<(std::ostream& os, const RR_RoutePoint& point);

}  // namespace krv
