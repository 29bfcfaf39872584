// ---- Branch routing -----------------------------------------------------------------
// Routing a branch is not built: every branch is left as it is, unrouted.
#include <sstream>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/component_constraint.h"
#include "piping/autorouter/constraint_makers.h"
#include "piping/autorouter/multiport_constraint.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/point_constraint.h"
#include "piping/autorouter/rack_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/router/objects/router_components.h"

namespace {

constexpr int kConstraintGeometryUnsettled = 727;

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

// ---- End stacking --------------------------------------------------------------------
// Stacking components at the branch ends is not built: no trial elbow is
// made at either end, and none is turned.

RR_BendOrElbow* RR_Branch::createHeadElbow() { return nullptr; }

RR_BendOrElbow* RR_Branch::createTailElbow() { return nullptr; }

bool RR_Branch::turnHead(RR_BendOrElbow* /*elbow*/, RR_PipingComponent* /*lastStacked*/) { return false; }

bool RR_Branch::turnTail(RR_BendOrElbow* /*elbow*/, RR_PipingComponent* /*lastStacked*/) { return false; }

// ---- Constraint kinds -----------------------------------------------------------------
// The point, plane, rack and multiport constraints are made with their data,
// but their geometry is not built: none can settle where the route meets it,
// so a branch that holds one is reported and not routed. Their lengths,
// bores and diameters answer 0; a plane holds every position; a multiport
// tells no position of its own. A component constraint's sides are those of
// the components it holds.

namespace {

bool unresolved_constraint(RR_RouteConstraint& constraint) {
    RR_Branch* branch = constraint.getBranch();
    std::string text;
    constraint.getDescription(text);
    krv::rr_debugLine(krv::kDebugProgress, "constraint geometry not settled: " + text);
    if (branch != nullptr)
        krv::rr_reportMessage(kConstraintGeometryUnsettled, "the constraint list is inconsistent", branch->element());
    return false;
}

}  // namespace

bool RR_PlaneConstraint::resolveGeometry() { return unresolved_constraint(*this); }
bool RR_PlaneConstraint::isWithinExtent(const D3_Point& /*position*/) const { return true; }

double RR_RackConstraint::getArriveMinBendLength() { return 0.0; }
double RR_RackConstraint::getLeaveMinBendLength() { return 0.0; }
double RR_RackConstraint::getArriveMinTubeLength() { return 0.0; }
double RR_RackConstraint::getLeaveMinTubeLength() { return 0.0; }
double RR_RackConstraint::getLeaveOutsideDiameter() { return 0.0; }
double RR_RackConstraint::getArriveBore() { return 0.0; }
double RR_RackConstraint::getLeaveBore() { return 0.0; }
bool RR_RackConstraint::resolveGeometry() { return unresolved_constraint(*this); }

bool RR_MultiPortConstraint::getPosition(D3_Point& /*point*/) { return false; }
double RR_MultiPortConstraint::getArriveMinBendLength() { return 0.0; }
double RR_MultiPortConstraint::getLeaveMinBendLength() { return 0.0; }
double RR_MultiPortConstraint::getArriveMinTubeLength() { return 0.0; }
double RR_MultiPortConstraint::getLeaveMinTubeLength() { return 0.0; }
double RR_MultiPortConstraint::getLeaveOutsideDiameter() { return 0.0; }
double RR_MultiPortConstraint::getArriveBore() { return 0.0; }
double RR_MultiPortConstraint::getLeaveBore() { return 0.0; }
bool RR_MultiPortConstraint::resolveGeometry() { return unresolved_constraint(*this); }

double RR_ComponentConstraint::getArriveMinBendLength() { return getBendLengthForArriveBore(first_component_); }
double RR_ComponentConstraint::getLeaveMinBendLength() { return getBendLengthForLeaveBore(last_component_); }
double RR_ComponentConstraint::getArriveMinTubeLength() { return first_component_->getArriveMinTubeLength(); }
double RR_ComponentConstraint::getLeaveMinTubeLength() { return last_component_->getLeaveMinTubeLength(); }
double RR_ComponentConstraint::getLeaveOutsideDiameter() { return last_component_->getOutsideDiameter(); }
double RR_ComponentConstraint::getArriveBore() { return first_component_->getArriveBore(); }
double RR_ComponentConstraint::getLeaveBore() { return last_component_->getLeaveBore(); }

// The makers answer the declared kinds; each takes over the plane or rack.

RR_RouteConstraint* rr_makeRackConstraint(RR_RoutingPlaneGroup* rack, RR_PipingComponent* after,
                                          RR_PipingComponent* end_after, int number, RR_Branch& branch,
                                          bool stored) {
    return new RR_RackConstraint(rack, after, end_after, number, branch, stored);
}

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

bool rr_isTravelPlane(const RR_RoutingPlane& /*plane*/) { return false; }
