// Stand-ins of the auto-router's parts not built yet.

#include "piping/autorouter/branch.h"
#include "piping/autorouter/constraint_makers.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/point_constraint.h"
#include "piping/autorouter/rack_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/sub_route.h"
#include "piping/router/objects/router_components.h"

// ---- Plane constraint: lane packing ----------------------------------------------------
// No lane is packed: the lane stays on the lane base.

double RR_PlaneConstraint::getLaneHalfWidth() { return getLeaveOutsideDiameter() / 2.0 + 1.0; }
double RR_PlaneConstraint::getLaneWidth() const { return (laneLimit - laneBase).length(); }
int RR_PlaneConstraint::getEffectivePackingMethod() const { return routing_plane_codes::kDefaultPacking; }
bool RR_PlaneConstraint::getCentreRule() { return true; }
void RR_PlaneConstraint::buildOccupancy() {}
void RR_PlaneConstraint::reserveFixedComponentLane(RR_PipingComponent* /*component*/) {}
bool RR_PlaneConstraint::placeLane() { return true; }
bool RR_PlaneConstraint::findLaneOffset(D3_Vector& offset) {
    offset = D3_Vector();
    return true;
}
bool RR_PlaneConstraint::nextGap(RR_Interval& /*lower*/, RR_Interval& /*upper*/, bool& from_below, bool& centred) {
    from_below = true;
    centred = false;
    return false;
}
bool RR_PlaneConstraint::gapFits(const RR_Interval& lower, const RR_Interval& upper) {
    return upper.low - lower.high >= 2.0 * getLaneHalfWidth();
}
void RR_PlaneConstraint::occupy(double /*low*/, double /*high*/) {}
bool RR_PlaneConstraint::checkLaneAgainstNeighbour(double /*edge*/, double /*half_width*/) { return false; }
void RR_PlaneConstraint::warnPackingMethod() {}
bool RR_PlaneConstraint::reserveLaneRange(double /*v*/) { return false; }
void RR_PlaneConstraint::restartLaneRangeAtLane() {}



// The makers answer the declared kinds; each takes over the plane or rack.


RR_RouteConstraint* rr_makeTravelPlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after,
                                                 RR_PipingComponent* end_after, int number, RR_Branch& branch,
                                                 bool stored, bool second) {
    return new RR_TravelPlaneConstraint(plane, after, end_after, number, branch, stored, second);
}


// ---- Plane moves ----------------------------------------------------------------------
// A plane cannot move clear of a sub-route's clash limits yet.

bool RR_PlaneConstraint::moveArriveSideClear(RR_SubRoute& /*route*/) { return false; }
bool RR_PlaneConstraint::moveLeaveSideClear(RR_SubRoute& /*route*/) { return false; }
