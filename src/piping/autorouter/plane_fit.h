#pragma once
// How a constraint's side meets the plane constraint next to it: 0 inside
// the plane's span across it (edges included) with no part of the direction
// across the plane, 1 inside otherwise, 2 outside.
// Implemented in plane_fit.cpp.
#include "geometry/values/d3_point_vector.h"

class RR_PlaneConstraint;
class RR_RouteConstraint;

namespace krv {

int rr_planeFit(const RR_PlaneConstraint& plane, const D3_Point& position, const D3_Vector& direction);
// The fit of the constraint's leave side to the next constraint (next) or
// of its arrive side to the previous one; kNoPlaneFit when that neighbour
// is no plane constraint.
int rr_neighbourPlaneFit(RR_RouteConstraint& constraint, bool next);

}  // namespace krv
