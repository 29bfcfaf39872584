#pragma once
// A plane constraint keeps many points that carry one co-ordinate only: a
// point taken along a unit direction is its projection on the line through
// the origin along that direction.
#include "geometry/values/d3_point_vector.h"

namespace krv {

inline double rr_coordinateAlong(const D3_Point& p, const D3_Vector& d) { return d.dot(p - D3_Point()); }

inline D3_Point rr_pointAlong(const D3_Point& p, const D3_Vector& d) {
    return D3_Point() + d * rr_coordinateAlong(p, d);
}

// The sum of points that each carry their own co-ordinates.
inline D3_Point rr_sumOfPoints(const D3_Point& a, const D3_Point& b) { return a + b.asVector(); }

}  // namespace krv
