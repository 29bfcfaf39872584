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

// ---- Later stages of routing a branch ------------------------------------------------
// Racks and planes are not built: each answers as if there were nothing
// for it to do.

bool RR_Branch::expandRacks() { return true; }
bool RR_Branch::absorbPlaneComponentConstraints() { return true; }
bool RR_Branch::preparePlanes() { return true; }
bool RR_Branch::checkTravelPlaneComponents() { return true; }
void RR_Branch::placePlaneComponents() {}

// ---- Travel plane ----------------------------------------------------------------------

bool RR_PlaneConstraint::checkFixedComponentOffset(RR_PipingComponent* /*component*/) { return false; }
RR_PipingComponent* RR_TravelPlaneConstraint::getLastComponentPtr() {
    return slot_end_bend_ptr_ != nullptr ? slot_end_bend_ptr_ : endAfterComponent;
}
double RR_TravelPlaneConstraint::roundGap(double position, double half_space, bool /*round_up*/, double /*limit*/) {
    return position + half_space;
}
bool RR_TravelPlaneConstraint::canUse45DegreeBend(int /*side*/, double& offset, double& angle) {
    offset = 0.0;
    angle = 45.0;
    return false;
}



// The makers answer the declared kinds; each takes over the plane or rack.


RR_RouteConstraint* rr_makePlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after,
                                           RR_PipingComponent* end_after, int number, RR_Branch& branch,
                                           bool stored) {
    return new RR_PlaneConstraint(plane, after, end_after, number, branch, stored);
}

RR_RouteConstraint* rr_makeTravelPlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after,
                                                 RR_PipingComponent* end_after, int number, RR_Branch& branch,
                                                 bool stored, bool second) {
    return new RR_TravelPlaneConstraint(plane, after, end_after, number, branch, stored, second);
}


// ---- Plane moves ----------------------------------------------------------------------
// A travel plane cannot transfer by 45-degree bends yet.

bool RR_TravelPlaneConstraint::try45DegreeBend(int /*side*/) { return false; }
