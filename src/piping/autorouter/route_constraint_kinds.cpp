// What the point, plane, rack and multiport constraints know from the
// moment they are made: their data and their names in messages.
#include <string>

#include "piping/autorouter/multiport_constraint.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/point_constraint.h"
#include "piping/autorouter/rack_constraint.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/router/objects/router_components.h"

// ---- Point --------------------------------------------------------------------------------

RR_PointConstraint::RR_PointConstraint(const D3_Point& at, RR_PipingComponent* after, int number)
    : RR_UserConstraint(after, number), position(at) {}

RR_PointConstraint::RR_PointConstraint(const D3_Point& at, const D3_Vector& travel, RR_PipingComponent* after,
                                       int number)
    : RR_UserConstraint(after, number), position(at), arriveDirection(-travel), hasDirection(1),
      leaveDirection(travel) {}

RR_PointConstraint::RR_PointConstraint(const D3_Point& at, const D3_Vector& arrive, const D3_Vector& leave,
                                       RR_PipingComponent* after, int number)
    : RR_UserConstraint(after, number), position(at), arriveDirection(arrive), hasDirection(1),
      leaveDirection(leave), hasBend(krv::rr_vectorsEqual(arrive, -leave) ? 0 : 1) {}

// ---- Plane --------------------------------------------------------------------------------

RR_PlaneConstraint::RR_PlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after,
                                       RR_PipingComponent* end_after, int number, RR_Branch& branch, bool stored)
    : RR_UserConstraint(after, end_after, number), routingPlane(plane), branchPtr(&branch),
      stored_(stored ? 1 : 0) {}

RR_PlaneConstraint::~RR_PlaneConstraint() = default;

bool RR_PlaneConstraint::isEntryPlane() const {
    const RR_RouteConstraint* next = getNext();
    return next != nullptr && next->isPlaneConstraint() && next->isTravelPlane();
}

bool RR_PlaneConstraint::isExitPlane() const {
    const RR_RouteConstraint* previous = getPrevious();
    return previous != nullptr && previous->isPlaneConstraint() && previous->isTravelPlane();
}

double RR_PlaneConstraint::getArriveMinBendLength() {
    if (afterComponent != nullptr) return getBendLengthForLeaveBore(afterComponent);
    if (getPrevious() != nullptr) return getPrevious()->getLeaveMinBendLength();
    return getBendLengthForLeaveBore(nullptr);
}

double RR_PlaneConstraint::getLeaveMinBendLength() {
    if (afterComponent != nullptr) return getBendLengthForLeaveBore(afterComponent);
    return getPrevious() != nullptr ? getPrevious()->getLeaveMinBendLength() : 0.0;
}

double RR_PlaneConstraint::getArriveMinTubeLength() { return getLeaveMinTubeLength(); }

double RR_PlaneConstraint::getLeaveMinTubeLength() {
    if (afterComponent != nullptr) return afterComponent->getLeaveMinTubeLength();
    return getPrevious() != nullptr ? getPrevious()->getLeaveMinTubeLength() : 0.0;
}

double RR_PlaneConstraint::getLeaveOutsideDiameter() {
    if (afterComponent != nullptr) return afterComponent->getOutsideDiameter();
    return getPrevious() != nullptr ? getPrevious()->getLeaveOutsideDiameter() : 0.0;
}

double RR_PlaneConstraint::getArriveBore() { return getLeaveBore(); }

double RR_PlaneConstraint::getLeaveBore() {
    if (afterComponent != nullptr) return afterComponent->getLeaveBore();
    return getPrevious() != nullptr ? getPrevious()->getLeaveBore() : 0.0;
}

std::string& RR_PlaneConstraint::getDescription(std::string& text) {
    text = "plane " + std::to_string(index);
    if (routingPlane != nullptr) {
        const DB_Ref ref = routingPlane->ref();
        text += " =" + std::to_string(ref[0]) + "/" + std::to_string(ref[1]);
    }
    return text;
}

// ---- Multiport ----------------------------------------------------------------------------

RR_MultiPortConstraint::RR_MultiPortConstraint(RR_MultiPort* tee)
    : multiport(tee), lastComponent(tee), firstComponent(tee), routedAsConstraint(tee->canBeMultiPortConstraint()) {}
