// ---- Branch routing -----------------------------------------------------------------
// Routing a branch is not built: every branch is left as it is, unrouted.
#include <sstream>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/constraint_makers.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"

namespace {

void not_routed(const RR_Branch& branch) {
    std::ostringstream line;
    line << "branch not routed: " << branch.ref();
    krv::rr_debugLine(krv::kDebugProgress, line.str());
}

}  // namespace

bool RR_Branch::prepareForRouting() {
    not_routed(*this);
    return false;
}

bool RR_Branch::route(RR_PipingComponent* /*headLimit*/, RR_PipingComponent* /*tailLimit*/) {
    not_routed(*this);
    return false;
}

// ---- Constraint kinds -----------------------------------------------------------------
// The point, plane, rack and travel-plane constraints are not built: none
// is made, and the branch that stores one is not routed.

RR_RouteConstraint* rr_makePointConstraint(const D3_Point& /*position*/, const D3_Vector& /*arrive*/,
                                           const D3_Vector& /*leave*/, RR_PipingComponent* /*after*/,
                                           int /*number*/, bool /*stored*/) {
    return nullptr;
}

RR_RouteConstraint* rr_makeTravelPointConstraint(const D3_Point& /*position*/, const D3_Vector& /*travel*/,
                                                 RR_PipingComponent* /*after*/, int /*number*/, bool /*stored*/) {
    return nullptr;
}

RR_RouteConstraint* rr_makePositionConstraint(const D3_Point& /*position*/, RR_PipingComponent* /*after*/,
                                              int /*number*/, bool /*stored*/) {
    return nullptr;
}

RR_RouteConstraint* rr_makeRackConstraint(RR_RoutingPlaneGroup* rack, RR_PipingComponent* /*after*/,
                                          RR_PipingComponent* /*end_after*/, int /*number*/, RR_Branch& /*branch*/,
                                          bool /*stored*/) {
    delete rack;
    return nullptr;
}

RR_RouteConstraint* rr_makePlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* /*after*/,
                                           RR_PipingComponent* /*end_after*/, int /*number*/, RR_Branch& /*branch*/,
                                           bool /*stored*/) {
    delete plane;
    return nullptr;
}

RR_RouteConstraint* rr_makeTravelPlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* /*after*/,
                                                 RR_PipingComponent* /*end_after*/, int /*number*/,
                                                 RR_Branch& /*branch*/, bool /*stored*/, bool /*second*/) {
    delete plane;
    return nullptr;
}

bool rr_isTravelPlane(const RR_RoutingPlane& /*plane*/) { return false; }

// ---- Stored route constraints -------------------------------------------------------
// Reading the branch's stored point and plane constraints is not built: a
// branch has none beyond its head and tail.
std::vector<RR_UserConstraint*> RR_Branch::readUserConstraints(int& status) const {
    status = 0;
    return {};
}
