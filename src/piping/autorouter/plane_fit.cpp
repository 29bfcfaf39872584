/*
 * Decides how a route constraint's side meets a neighbouring plane from co-ordinates along that
 * plane's across direction alone: the neighbour form picks the constraint's leave or arrive side
 * and passes it to the plane form, which does the comparison.
 */
#include "piping/autorouter/plane_fit.h"

#include <algorithm>
#include <cmath>

#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/route_constraint.h"

namespace krv {
namespace {

constexpr double kSquareTolerance = 1e-6;

}  // namespace

int rr_planeFit(const RR_PlaneConstraint& plane, const D3_Point& position, const D3_Vector& direction) {
    const D3_Vector& across = plane.getAcrossDirection();
    const double at = across.dot(position - D3_Point());
    const double start = across.dot(plane.getStartCorner() - D3_Point());
    const double end = across.dot(plane.getEndCorner() - D3_Point());
    // The two corners may come in either order along the across direction, hence min and max: with
    // corners at 5 and 2, a position at 5 still counts as inside.
    if (at < std::min(start, end) || at > std::max(start, end)) return 2;
    return std::abs(direction.dot(across)) <= kSquareTolerance ? 0 : 1;
}

int rr_neighbourPlaneFit(RR_RouteConstraint& constraint, bool next) {
    RR_RouteConstraint* beside = next ? constraint.getNext() : constraint.getPrevious();
    if (beside == nullptr || !beside->isPlaneConstraint()) return RR_RouteConstraint::kNoPlaneFit;
    D3_Point position;
    D3_Vector direction;
    if (next) {
        constraint.getLeavePosition(position);
        constraint.getLeaveDirection(direction);
    } else {
        constraint.getArrivePosition(position);
        constraint.getArriveDirection(direction);
    }
    return rr_planeFit(*static_cast<RR_PlaneConstraint*>(beside), position, direction);
}

}  // namespace krv
