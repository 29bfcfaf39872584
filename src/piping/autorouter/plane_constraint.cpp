// What a plane constraint is made with, what it answers of the routing
// plane's rectangle and where the route meets it: the slot start and end
// positions, the arrive and leave points and directions, and the lengths
// and bores on either side.
#include "piping/autorouter/plane_constraint.h"

#include <algorithm>
#include <string>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/constraint_makers.h"
#include "piping/autorouter/plane_projection.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/rule_services.h"

using krv::rr_coordinateAlong;
using krv::rr_pointAlong;
using krv::rr_sumOfPoints;

// Takes ownership of the plane through routingPlane but only points at the branch, which must
// therefore outlive the constraint.
RR_PlaneConstraint::RR_PlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after,
                                       RR_PipingComponent* end_after, int number, RR_Branch& branch, bool stored)
    : RR_UserConstraint(after, end_after, number), routingPlane(plane), branchPtr(&branch),
      stored_(stored ? 1 : 0) {
    // Without a plane the corners and directions keep their defaults; getPlanePosition and
    // getDescription test for this case again.
    if (routingPlane == nullptr) return;
    D3_Vector x_axis;
    D3_Vector y_axis;
    D3_Vector z_axis;
    if (routingPlane->getOrientation(x_axis, y_axis, z_axis)) normal = z_axis;
    // Must follow the orientation call: both normals and the off-plane axes and directions start
    // from the axis read there, or from the default normal when the call fails.
    absNormal = normal;
    arriveOffPlaneAxis = normal;
    leaveOffPlaneAxis = normal;
    // The plane's data is in world co-ordinates; the route is worked out in
    // the frame of the branch's owner.
    const D3_Transform to_owner = branch.getWorldTransform().inverse();
    // The direction goes through applyToVector and the corners through apply, because the shift
    // between the two frames must not enter a direction.
    travelDirection = to_owner.applyToVector(routingPlane->getTravelDirectionWrtWorld());
    startCorner = to_owner.apply(routingPlane->getStartPositionWrtWorld());
    endCorner = to_owner.apply(routingPlane->getEndPositionWrtWorld());
    pipePlacement = routingPlane->getPipePlacement();
    // Only pipes lying on one side of the plane need room for flanges; with another placement the
    // offset stays at its initial 0.
    if (pipePlacement == routing_plane_codes::kPipesAbove || pipePlacement == routing_plane_codes::kPipesBelow)
        extraPipeOffset = rr_getFlangeOffset(after, &branch);
    arriveOffPlaneDirection = absNormal;
    leaveOffPlaneDirection = absNormal;
}

// Defaulted here and not in the header, where RR_RoutingPlane is only declared: the unique_ptr
// needs the complete type to delete the plane.
RR_PlaneConstraint::~RR_PlaneConstraint() = default;

RR_RouteConstraint* rr_makePlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after,
                                           RR_PipingComponent* end_after, int number, RR_Branch& branch,
                                           bool stored) {
    return new RR_PlaneConstraint(plane, after, end_after, number, branch, stored);
}

// The type test must come before the cast, since isConstraintBend is read from RR_BendOrElbow.
// Null and components that are not bends answer false.
bool RR_PlaneConstraint::isOwnBend(const RR_PipingComponent* component) const {
    return component != nullptr && component->isBendOrElbow() &&
           static_cast<const RR_BendOrElbow*>(component)->isConstraintBend;
}

// ---- Where the route meets the plane ----------------------------------------------------

bool RR_PlaneConstraint::getArrivePosition(D3_Point& position) {
    // A bend that is not the constraint's own is already part of the route, so its arrive point is
    // the answer. An own bend falls through to the point worked out from the slot.
    if (slot_start_bend_ptr_ != nullptr && !isOwnBend(slot_start_bend_ptr_)) {
        slot_start_bend_ptr_->getArrivePosition(position);
        return true;
    }
    // Until the slot is placed its points mean nothing yet, so the plane's position stands in for
    // them.
    if (slotPlaced == 0) return getPlanePosition(position);
    // The bend length comes from the constraint upstream; without one it is 0 and the point falls
    // on the slot start. With a length of 150, a fixed turn puts the point 150 off the plane, a
    // free one 150 into the slot along travel.
    const double bend = getPrevious() != nullptr ? getPrevious()->getLeaveMinBendLength() : 0.0;
    position = getSlotStartPosition() + (arriveTurnFixed != 0 ? arriveOffPlaneDirection : travelDirection) * bend;
    return true;
}

bool RR_PlaneConstraint::getArriveDirection(D3_Vector& direction) {
    // The arrive direction points back upstream, hence the minus: a route entering straight along
    // the slot comes from the side opposite to travel.
    direction = arriveTurnFixed != 0 ? arriveOffPlaneDirection : -travelDirection;
    return true;
}

bool RR_PlaneConstraint::getLeavePosition(D3_Point& position) {
    if (slot_end_bend_ptr_ != nullptr && !isOwnBend(slot_end_bend_ptr_)) {
        slot_end_bend_ptr_->getLeavePosition(position);
        return true;
    }
    if (slotPlaced == 0) return getPlanePosition(position);
    const double bend = getLeaveMinBendLength();
    // Mirrors the arrive side: with the slot end at 1000 along travel and a bend length of 150, a
    // free turn gives 850, inside the slot, and a fixed turn stays at 1000 but 150 off the plane.
    position = leaveTurnFixed != 0 ? getSlotEndPosition() + leaveOffPlaneDirection * bend
                                   : getSlotEndPosition() - travelDirection * bend;
    return true;
}

bool RR_PlaneConstraint::getLeaveDirection(D3_Vector& direction) {
    direction = leaveTurnFixed != 0 ? leaveOffPlaneDirection : travelDirection;
    return true;
}

bool RR_PlaneConstraint::getPosition(D3_Point& position) { return getPlanePosition(position); }

bool RR_PlaneConstraint::getPlanePosition(D3_Point& position) const {
    position = D3_Point();
    // A missing plane gives the origin and still true, so the result does not tell a caller that
    // there is no plane.
    if (routingPlane == nullptr) return true;
    // Uses the branch's transform as it is at this call, while the constructor turned the corners
    // with the transform of that moment.
    position = branchPtr->getWorldTransform().inverse().apply(routingPlane->getPositionWrtWorld());
    return true;
}

// The role depends on the neighbours and can change when constraints are linked anew. A plane
// between two travel planes is both entry and exit.
bool RR_PlaneConstraint::isEntryPlane() const {
    const RR_RouteConstraint* next = getNext();
    return next != nullptr && next->isPlaneConstraint() && next->isTravelPlane();
}

bool RR_PlaneConstraint::isExitPlane() const {
    const RR_RouteConstraint* previous = getPrevious();
    return previous != nullptr && previous->isPlaneConstraint() && previous->isTravelPlane();
}

// ---- Lengths and bores: from the member the plane follows, else from upstream -----------

double RR_PlaneConstraint::getArriveMinBendLength() {
    // The followed member decides, then the upstream constraint. With neither, the bend rule is
    // asked with a null component, whereas getLeaveMinBendLength answers 0.
    if (afterComponent != nullptr) return getBendLengthForLeaveBore(afterComponent);
    if (getPrevious() != nullptr) return getPrevious()->getLeaveMinBendLength();
    return getBendLengthForLeaveBore(nullptr);
}

double RR_PlaneConstraint::getLeaveMinBendLength() {
    if (afterComponent != nullptr) return getBendLengthForLeaveBore(afterComponent);
    // Planes in a row pass the question upstream until one follows a member or the chain ends, so
    // the previous links must not form a loop.
    return getPrevious() != nullptr ? getPrevious()->getLeaveMinBendLength() : 0.0;
}

double RR_PlaneConstraint::getArriveMinTubeLength() { return getLeaveMinTubeLength(); }

double RR_PlaneConstraint::getLeaveMinTubeLength() {
    if (afterComponent != nullptr) return afterComponent->getLeaveMinTubeLength();
    return getPrevious() != nullptr ? getPrevious()->getLeaveMinTubeLength() : 0.0;
}

double RR_PlaneConstraint::getLeaveOutsideDiameter() {
    if (afterComponent != nullptr) return afterComponent->getOutsideDiameter();
    // Without a member or a previous constraint the diameter is 0, which leaves only
    // extraPipeOffset in getPipeOffset.
    return getPrevious() != nullptr ? getPrevious()->getLeaveOutsideDiameter() : 0.0;
}

double RR_PlaneConstraint::getArriveBore() { return getLeaveBore(); }

double RR_PlaneConstraint::getLeaveBore() {
    if (afterComponent != nullptr) return afterComponent->getLeaveBore();
    return getPrevious() != nullptr ? getPrevious()->getLeaveBore() : 0.0;
}

// Fills and returns the caller's string: index 2 and reference 12/34 give "plane 2 =12/34", and
// without a plane just "plane 2".
std::string& RR_PlaneConstraint::getDescription(std::string& text) {
    text = "plane " + std::to_string(index);
    if (routingPlane != nullptr) {
        const DB_Ref ref = routingPlane->ref();
        text += " =" + std::to_string(ref[0]) + "/" + std::to_string(ref[1]);
    }
    return text;
}

// ---- The rectangle ---------------------------------------------------------------------

const D3_Point& RR_PlaneConstraint::getEntryEndPosition() const { return isExitPlane() ? endCorner : startCorner; }

// Makes the same test as getEntryEndPosition with the corners swapped, so the two must change
// together. A plane that is both entry and exit counts as an exit here.
const D3_Point& RR_PlaneConstraint::getExitEndPosition() const { return isExitPlane() ? startCorner : endCorner; }

// With corners at 0 and 1000 along d the start corner is taken; with d reversed they lie at 0 and
// -1000, and the end corner is. Corners level along d give the start corner.
D3_Point RR_PlaneConstraint::getEntryEndFor(const D3_Vector& d) const {
    return rr_pointAlong((endCorner - startCorner).dot(d) >= 0.0 ? startCorner : endCorner, d);
}

D3_Point RR_PlaneConstraint::getExitEndFor(const D3_Vector& d) const {
    return rr_pointAlong((endCorner - startCorner).dot(d) > 0.0 ? endCorner : startCorner, d);
}

bool RR_PlaneConstraint::isWithinExtent(const D3_Point& position) const {
    // Removes the height along the normal, so a position over or under the plane is compared as if
    // it lay on it.
    const auto flat = [this](const D3_Point& p) { return p - absNormal * rr_coordinateAlong(p, absNormal); };
    const D3_Point p = flat(position);
    const D3_Point a = flat(startCorner);
    const D3_Point b = flat(endCorner);
    // The comparison runs on the owner frame's axes between the two flattened corners, and a
    // position exactly on an edge counts as within.
    for (int i = 0; i < 3; ++i)
        if (p.component(i) < std::min(a.component(i), b.component(i)) ||
            p.component(i) > std::max(a.component(i), b.component(i)))
            return false;
    return true;
}

bool RR_PlaneConstraint::isBeyondAlongTravel(const D3_Point& position) const {
    const D3_Vector& t = travelDirection;
    // The sign of this axis does not matter, because the spans below are sorted with min and max.
    const D3_Vector u = t.cross(absNormal);
    const double along = rr_coordinateAlong(position, t);
    const double t1 = rr_coordinateAlong(startCorner, t);
    const double t2 = rr_coordinateAlong(endCorner, t);
    const double side = rr_coordinateAlong(position, u);
    const double u1 = rr_coordinateAlong(startCorner, u);
    const double u2 = rr_coordinateAlong(endCorner, u);
    // Both tests are strict. For a plane of 0 to 1000 along and 0 to 300 across, a position at
    // 1200, 150 answers true; 1000, 150 and 1200, 300 answer false.
    const bool beyond = along < std::min(t1, t2) || along > std::max(t1, t2);
    const bool within = side > std::min(u1, u2) && side < std::max(u1, u2);
    return beyond && within;
}

// ---- The pipe on the plane -------------------------------------------------------------

D3_Vector RR_PlaneConstraint::getPipeOffset() {
    // For a diameter of 100 and an extra offset of 10 the centre lies at -60 along the normal for
    // pipes below, 60 for pipes above and 10 otherwise.
    const double diameter = getLeaveOutsideDiameter();
    if (pipePlacement == routing_plane_codes::kPipesBelow) return normal * -(diameter / 2.0 + extraPipeOffset);
    if (pipePlacement == routing_plane_codes::kPipesAbove) return normal * (diameter / 2.0 + extraPipeOffset);
    return normal * extraPipeOffset;
}

D3_Vector RR_PlaneConstraint::getFarSideOffset() {
    // One radius further out than getPipeOffset: the same pipe gives -110, 110 and 60.
    const double diameter = getLeaveOutsideDiameter();
    if (pipePlacement == routing_plane_codes::kPipesBelow) return normal * -(diameter + extraPipeOffset);
    if (pipePlacement == routing_plane_codes::kPipesAbove) return normal * (diameter + extraPipeOffset);
    return normal * (extraPipeOffset + diameter / 2.0);
}

D3_Point RR_PlaneConstraint::getSlotStartPosition() {
    // The points are added together, so each must hold only its own share: level, lane, and place
    // along travel. A part held in two of them would count twice.
    return rr_sumOfPoints(rr_sumOfPoints(levelPoint, lanePoint), slotStart) + slotStartOffset + getPipeOffset();
}

D3_Point RR_PlaneConstraint::getSlotEndPosition() {
    // Shares level, lane and pipe offset with the slot start, so moving the lane or level shifts
    // both ends together; only slotEnd and slotEndOffset move this end alone.
    return rr_sumOfPoints(rr_sumOfPoints(levelPoint, lanePoint), slotEnd) + slotEndOffset + getPipeOffset();
}
