// The slot of a plane constraint: the references the route comes from and
// goes to, the plane's axes oriented by them, the slot trimmed to the
// neighbouring constraints and the lane range narrowed by them, and the
// trimming again before each sub-route.
#include <algorithm>
#include <cmath>
#include <string>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/plane_projection.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/autorouter/vector_helpers.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/rule_services.h"

using krv::isParallel;
using krv::rr_coordinateAlong;
using krv::rr_pointAlong;
using krv::rr_vectorsEqual;

namespace {

constexpr int kInconsistentConstraints = 727;
constexpr int kSpaceTooConstricted = 816;
constexpr double kPerpendicularTolerance = 0.000001;

// The cast is unchecked and relies on isPlaneConstraint being true only for an RR_PlaneConstraint;
// null and other constraints give null.
RR_PlaneConstraint* slot_neighbour_plane(RR_RouteConstraint* c) {
    return c != nullptr && c->isPlaneConstraint() ? static_cast<RR_PlaneConstraint*>(c) : nullptr;
}

bool is_plane(const RR_RouteConstraint* c) { return c != nullptr && c->isPlaneConstraint(); }

bool is_travel_plane(const RR_RouteConstraint* c) { return is_plane(c) && c->isTravelPlane(); }

D3_Vector absolute(const D3_Vector& v) { return {std::abs(v.x()), std::abs(v.y()), std::abs(v.z())}; }

// R with its co-ordinate along t replaced by value.
D3_Point with_coordinate(const D3_Point& r, const D3_Vector& t, double value) {
    // This needs t to be a unit vector: with r at 200 along t and a value of 500, r moves by 300
    // and keeps its other co-ordinates.
    return r + t * (value - rr_coordinateAlong(r, t));
}

// A plane next to the reference moves it along travel: to the start of a
// plane standing across the travel, or to the middle of a parallel plane
// that does not overlap this one along travel.
D3_Point adjusted_reference(const D3_Point& reference, const RR_PlaneConstraint& q, const RR_PlaneConstraint& plane) {
    const D3_Vector& t = plane.getTravelDirection();
    if (isParallel(q.getAbsNormal(), t))
        return with_coordinate(reference, t, rr_coordinateAlong(q.getStartCorner(), t));
    if (!isParallel(q.getAbsNormal(), plane.getAbsNormal())) return reference;
    const double q1 = rr_coordinateAlong(q.getStartCorner(), t);
    const double q2 = rr_coordinateAlong(q.getEndCorner(), t);
    const double s1 =
        std::min(rr_coordinateAlong(plane.getStartCorner(), t), rr_coordinateAlong(plane.getEndCorner(), t));
    const double s2 =
        std::max(rr_coordinateAlong(plane.getStartCorner(), t), rr_coordinateAlong(plane.getEndCorner(), t));
    // If this plane runs from 0 to 1000 along travel, a parallel neighbour from 1200 to 1600 moves
    // the reference to 1400, while one from 800 to 1600 overlaps and leaves it alone. Planes that
    // merely touch count as not overlapping.
    if ((q1 >= s2 && q2 >= s2) || (q1 <= s1 && q2 <= s1)) return with_coordinate(reference, t, (q1 + q2) / 2.0);
    return reference;
}


}  // namespace

// Finds where the route comes from and goes to, orients the axes by these two points and then lays
// the slot. The neighbours must already be linked, as both references are searched for along the
// chain. False means that no slot was laid.
bool RR_PlaneConstraint::resolveGeometry() {
    std::string text;
    if (krv::rr_isZeroVector(travelDirection) || krv::rr_isZeroVector(travelDirection.cross(normal))) {
        // A plane whose orientation cannot be read has no travel direction:
        // no slot can be laid on it.
        krv::rr_debugLine(krv::kDebugProgress, "routing plane has no travel direction: " + getDescription(text));
        krv::rr_reportMessage(kInconsistentConstraints, "the constraint list is inconsistent", branchPtr->element(),
                              routingPlane != nullptr ? routingPlane->element() : DB_Element());
        return false;
    }

    D3_Point arrive_reference;
    RR_RouteConstraint* c = getPrevious();
    while (c != nullptr && (c->isPlaneConstraint() || !c->getLeavePosition(arrive_reference))) c = c->getPrevious();
    // The search backwards passes over planes and constraints without a leave position; if it runs
    // off the chain there is no point to orient the axes by.
    if (c == nullptr) return false;
    if (RR_PlaneConstraint* q = slot_neighbour_plane(getPrevious()))
        arrive_reference = adjusted_reference(arrive_reference, *q, *this);

    D3_Point leave_reference;
    RR_PlaneConstraint* first_travel = nullptr;
    RR_PlaneConstraint* last_passed = this;
    bool in_first_run = true;
    bool found = false;
    // The search forwards notes the planes it passes: the first travel plane of the unbroken run
    // after this one may shift the reference, and the last plane passed stands in for a tail
    // without a position.
    for (c = getNext(); c != nullptr && !found; c = c->getNext()) {
        if (RR_PlaneConstraint* p = slot_neighbour_plane(c)) {
            if (in_first_run && first_travel == nullptr && p->isTravelPlane()) first_travel = p;
            last_passed = p;
            continue;
        }
        in_first_run = false;
        RR_PipingComponent* held = c->isComponentConstraint() ? c->getComponentPtr() : nullptr;
        // A component locked on a plane does not serve as the reference, so the search goes on to
        // what follows it.
        if (held != nullptr && held->isLockedOnPlane()) continue;
        if (c->getArrivePosition(leave_reference)) {
            found = true;
        } else if (c->isTailConstraint()) {
            // A tail without an arrive position still has a direction, so the reference becomes
            // the end facing that way of the last plane passed, which is this plane if there was
            // no other.
            D3_Vector arrive;
            c->getArriveDirection(arrive);
            leave_reference = last_passed->getEndFacing(arrive);
            found = true;
        }
    }
    if (!found) return false;
    if (first_travel != nullptr) leave_reference = adjusted_reference(leave_reference, *first_travel, *this);

    // The axes come before the extents below: setUpAxes may reverse either direction and exchange
    // corners, and only afterwards is the start corner the lowest along both.
    setUpAxes(arrive_reference, leave_reference);
    travelMin = rr_pointAlong(startCorner, travelDirection);
    travelMax = rr_pointAlong(endCorner, travelDirection);
    acrossMin = rr_pointAlong(startCorner, acrossDirection);
    acrossMax = rr_pointAlong(endCorner, acrossDirection);
    if (!placeSlot()) return false;
    // Set last, because getArriveForPlane and getLeaveForPlane switch to the slot's positions as
    // soon as it is non-zero.
    slotPlaced = 1;
    return true;
}

void RR_PlaneConstraint::setUpAxes(const D3_Point& arrive_reference, const D3_Point& leave_reference) {
    absNormal = absolute(normal);
    // The sign of this cross product has no meaning for the route yet; orientAxis and the steps
    // after it settle which way across points.
    acrossDirection = krv::rr_getOrthogonalVector(travelDirection.cross(absNormal)).unit();

    // The rectangle lies flat in the plane's thinnest direction.
    const double dx = std::abs(startCorner.x() - endCorner.x());
    const double dy = std::abs(startCorner.y() - endCorner.y());
    const double dz = std::abs(startCorner.z() - endCorner.z());
    // With corners that differ by 2000, 1000 and 5 in x, y and z, the end corner takes the start's
    // z. The side corners are derived from these two and so lie in the same flat rectangle.
    if (dx < dy && dx < dz)
        endCorner.setX(startCorner.x());
    else if (dy < dx && dy < dz)
        endCorner.setY(startCorner.y());
    else
        endCorner.setZ(startCorner.z());

    const D3_Vector& t = travelDirection;
    D3_Vector e = endCorner - startCorner;
    // The start side corner shares the start's travel co-ordinate and the end's across
    // co-ordinate; the end side corner is the other way round. The product with e.dot(t) is the
    // same for t and -t, so this can come before the axes are oriented.
    startSideCorner = endCorner - t * e.dot(t);
    endSideCorner = startCorner + t * e.dot(t);

    orientAxis(travelDirection, false, arrive_reference, leave_reference);
    orientAxis(acrossDirection, true, arrive_reference, leave_reference);

    RR_PlaneConstraint* previous = slot_neighbour_plane(getPrevious());
    RR_RouteConstraint* next = getNext();
    if (isTravelPlane() && is_travel_plane(previous) && is_plane(next) &&
        std::abs(previous->acrossDirection.dot(acrossDirection)) <= kPerpendicularTolerance) {
        // Carries the previous plane's across direction round the turn so that it stays on the
        // same side of the travel. With previous travel (1,0,0) and across (0,1,0), and travel now
        // (0,1,0), w is (1,2,0); an across of (1,0,0) is turned to (-1,0,0), which is left of the
        // travel in both planes.
        const D3_Vector w =
            previous->acrossDirection + (travelDirection - previous->travelDirection)
                                            .cross(previous->travelDirection.cross(previous->acrossDirection));
        if (w.dot(acrossDirection) > 0.0) acrossDirection = -acrossDirection;
    }
    // An exit plane has its across direction reversed, and so does a last plane that differs from
    // the plane before it in both directions. This must precede the corner exchange below, which
    // follows the final sign.
    if (isExitPlane() ||
        (!is_plane(next) && previous != nullptr && !rr_vectorsEqual(previous->travelDirection, travelDirection) &&
         !rr_vectorsEqual(previous->acrossDirection, acrossDirection)))
        acrossDirection = -acrossDirection;

    // The start corner becomes the lowest along travel, then along across.
    e = endCorner - startCorner;
    // Exchanging each corner with the one beside it along travel keeps all four on the rectangle;
    // swapping only start and end would change the across order as well.
    if (e.dot(travelDirection) < 0.0) {
        std::swap(startCorner, endSideCorner);
        std::swap(endCorner, startSideCorner);
    }
    e = endCorner - startCorner;
    if (e.dot(acrossDirection) < 0.0) {
        std::swap(startCorner, startSideCorner);
        std::swap(endCorner, endSideCorner);
    }
}

void RR_PlaneConstraint::orientAxis(D3_Vector& axis, bool across, const D3_Point& arrive_reference,
                                    const D3_Point& leave_reference) {
    RR_RouteConstraint* previous = getPrevious();
    RR_RouteConstraint* next = getNext();
    // With a free tail there is no fixed point to aim across at, so the references are not used:
    // the axis is only turned away from the previous plane's travel, and without such a plane it
    // is kept.
    if (across && next != nullptr && next->isTailConstraint() && branchPtr->tailState() == RR_Branch::kFreeTailState) {
        if (RR_PlaneConstraint* p = slot_neighbour_plane(previous); p != nullptr && p->travelDirection.dot(axis) > 0.0)
            axis = -axis;
        return;
    }
    // The first guess points from the arrive to the leave reference. The test with the
    // neighbouring planes below can still reverse it.
    if ((leave_reference - arrive_reference).dot(axis) < 0.0) axis = -axis;

    // The side whose plane shows which way the route runs on.
    RR_RouteConstraint* s0 = nullptr;
    RR_RouteConstraint* s1 = nullptr;
    D3_Point p;
    D3_Vector d;
    // Looking back, the far end is compared with the leave reference against the axis; looking
    // ahead, with the arrive reference along it. Both then reduce to the one test at the end.
    if (!isEntryPlane() && is_plane(previous) && !previous->isEntryPlane()) {
        s0 = previous;
        s1 = previous->getPrevious();
        p = leave_reference;
        d = -axis;
    } else {
        s0 = next;
        s1 = next != nullptr ? next->getNext() : nullptr;
        p = arrive_reference;
        d = axis;
    }
    const RR_PlaneConstraint* tested = this;
    if (is_plane(s0)) {
        if (across) {
            // Across an entry or exit plane the adjacent plane is passed over and the one beyond
            // it is tested; if that is no plane, the first guess stands.
            if (isEntryPlane() || isExitPlane()) {
                if (!is_plane(s1)) return;
                tested = static_cast<RR_PlaneConstraint*>(s1);
            }
        } else {
            // A plane directly between entry and exit planes keeps the travel direction its
            // references gave it.
            if (next != nullptr && next->isExitPlane() && previous != nullptr && previous->isEntryPlane()) return;
            tested = static_cast<RR_PlaneConstraint*>(s0);
        }
    }
    const D3_Point r = tested->getExitEndFor(d);
    // The tested plane's end must not lie short of the reference: with p at 500 along d and the
    // end at 300, the difference is -200 and the axis is reversed.
    if ((r - rr_pointAlong(p, d)).dot(d) < 0.0) axis = -axis;
}

// Two bends and the room between them need four bend lengths of slot.
// The lengthened slot stays on the plane: it slides back inside the
// travel extent, and a plane too short for it is refused.
bool RR_PlaneConstraint::keepSlotOfFourBends() {
    const D3_Vector& t = travelDirection;
    const double four_bends = 4.0 * getLeaveMinBendLength();
    const double low = rr_coordinateAlong(travelMin, t);
    const double high = rr_coordinateAlong(travelMax, t);
    // With a bend length of 100 the slot must reach 400. A slot of 0 to 200 starting at the travel
    // minimum grows forwards to 0 to 400; one from 850 to 950 on a plane of 0 to 1000 grows
    // backwards to 550 to 950.
    if ((slotEnd - slotStart).dot(t) < four_bends) {
        if (high - low + rr_getTolerance() < four_bends) {
            std::string text;
            krv::rr_debugLine(krv::kDebugProgress, "routing plane too short for its slot: " + getDescription(text));
            krv::rr_reportMessage(kSpaceTooConstricted, "Space too constricted to route", branchPtr->element());
            return false;
        }
        if (krv::rr_pointsEqual(slotStart, travelMin))
            slotEnd = slotStart + t * four_bends;
        else
            slotStart = slotEnd - t * four_bends;
        if (rr_coordinateAlong(slotEnd, t) > high) {
            slotEnd = travelMax;
            slotStart = slotEnd - t * four_bends;
        }
        // A slot of 100 to 250 would grow back to -150, so it is moved to 0 to 400. This check
        // comes last: on a plane short by less than the tolerance the start is held at the minimum
        // and the end may pass the maximum by that little.
        if (rr_coordinateAlong(slotStart, t) < low) {
            slotStart = travelMin;
            slotEnd = slotStart + t * four_bends;
        }
    }
    return true;
}

// Trims the slot along travel, then the lane range across it, and only then packs the lane, since
// the occupancy query is bounded by both.
bool RR_PlaneConstraint::placeSlot() {
    const D3_Vector& t = travelDirection;
    RR_RouteConstraint* previous = getPrevious();
    RR_RouteConstraint* next = getNext();
    slotStart = travelMin;
    slotEnd = travelMax;
    if (previous != nullptr) {
        // A neighbour can only trim the slot inwards; a leave point before the travel minimum
        // leaves the start at the plane's edge.
        const D3_Point leave = previous->getLeaveForPlane(-t);
        if (rr_coordinateAlong(slotStart, t) < rr_coordinateAlong(leave, t)) slotStart = leave;
    }
    if (next != nullptr) {
        const D3_Point arrive = next->getArriveForPlane(t);
        if (rr_coordinateAlong(slotEnd, t) > rr_coordinateAlong(arrive, t)) slotEnd = arrive;
    }

    if (!keepSlotOfFourBends()) return false;

    laneBase = acrossMin;
    laneLimit = acrossMax;
    narrowLaneRange();

    levelPoint = rr_pointAlong(startCorner, absNormal);
    lanePoint = laneBase;
    // The placed ends are kept apart because buildOccupancy may move slotStart and slotEnd to
    // fixed bends, while its queries use the ends as first placed.
    placedSlotStart = slotStart;
    placedSlotEnd = slotEnd;
    // With connected planes the slot is laid but no lane is packed, and lanePoint stays at the
    // lane base.
    if (connectedPlanes != nullptr) return true;
    buildOccupancy();
    // The result does not stop the slot: without a free lane placeLane has reported it, lanePoint
    // is still at the base and laneOffset becomes zero.
    placeLane();
    laneOffset = (laneBase - lanePoint).length();
    return true;
}

void RR_PlaneConstraint::narrowLaneRange() {
    // On a vertical plane with weighted packing the lane goes to the top or the bottom, so the
    // whole range is kept and the neighbours do not narrow it.
    if (getEffectivePackingMethod() == routing_plane_codes::kWeightedPacking &&
        krv::rr_isZero(routingPlane->getPerpDirWrtWorld().dot(D3_Vector(0.0, 0.0, 1.0))))
        return;
    const D3_Vector& n = acrossDirection;
    RR_RouteConstraint* previous = getPrevious();
    RR_RouteConstraint* next = getNext();
    RR_PlaneConstraint* previous_plane = slot_neighbour_plane(previous);
    RR_PlaneConstraint* next_plane = slot_neighbour_plane(next);
    D3_Point low;
    bool swapped = false;
    // A neighbour that is no plane, or a plane whose lanes run the same way, gives the low end
    // directly; the other cases fall back to this plane's own ends.
    if (previous != nullptr && (previous_plane == nullptr || isParallel(previous_plane->acrossDirection, n))) {
        low = previous->getLeaveForPlane(-n);
    } else if (next_plane != nullptr) {
        if (isParallel(next_plane->absNormal, travelDirection) && isParallel(next_plane->travelDirection, absNormal) &&
            !is_plane(next_plane->getNext())) {
            // This far corner belongs to the high end; the flag has the two exchanged further
            // down, once high is known.
            low = rr_pointAlong(endCorner, n);
            swapped = true;
        } else {
            low = rr_pointAlong(getEntryEndPosition(), n);
        }
    } else if (is_travel_plane(previous)) {
        low = rr_pointAlong(endCorner, n);
        swapped = true;
    }
    D3_Point high;
    if (next_plane != nullptr)
        high = rr_pointAlong(getExitEndPosition(), n);
    else if (next != nullptr)
        high = next->getArriveForPlane(n);
    // An exit plane's across direction was reversed in setUpAxes, so its two ends change places
    // whatever the flag says, unless the previous plane's own end bend fixes the low end.
    if (isExitPlane()) {
        if (previous_plane != nullptr && previous_plane->endAfterComponent != nullptr &&
            previous_plane->endAfterComponent == previous_plane->slot_end_bend_ptr_)
            low = previous_plane->slotEnd;
        else
            std::swap(low, high);
    } else if (swapped) {
        std::swap(low, high);
    }
    const double from = rr_coordinateAlong(acrossMin, n);
    const double to = rr_coordinateAlong(acrossMax, n);
    const auto inside = [&](const D3_Point& p) {
        const double at = rr_coordinateAlong(p, n);
        // Strictly inside: a point on or beyond the edge leaves that end alone. For a range of 0
        // to 2000, a low of 300 and a high of 2500 give 300 to 2000.
        return at > from && at < to;
    };
    if (inside(low)) laneBase = low;
    if (inside(high)) laneLimit = high;
}

// ---- The neighbours' view of the plane -------------------------------------------------

D3_Point RR_PlaneConstraint::getArriveForPlane(const D3_Vector& axis) {
    D3_Point reference = startCorner;
    // Once the slot is laid it gives the answer. Before that the plane answers from its own
    // corners, or passes the question to a next constraint that is no plane, so a neighbour may
    // get another point after this plane is resolved.
    if (slotPlaced != 0)
        reference = getSlotStartPosition();
    else if (isParallel(axis, absNormal))
        reference = startCorner;
    else if (is_plane(getNext()))
        reference = getExitEndFor(axis);
    else if (getNext() != nullptr)
        reference = getNext()->getArriveForPlane(axis);
    return rr_pointAlong(reference, axis);
}

// The mirror of getArriveForPlane: the slot's end once it is laid, otherwise the plane's own ends
// or the previous constraint's leave point.
D3_Point RR_PlaneConstraint::getLeaveForPlane(const D3_Vector& axis) {
    D3_Point reference = startCorner;
    if (slotPlaced != 0)
        reference = getSlotEndPosition();
    else if (isParallel(axis, absNormal))
        reference = startCorner;
    else if (is_plane(getPrevious()))
        reference = getExitEndFor(axis);
    else if (getPrevious() != nullptr)
        reference = getPrevious()->getLeaveForPlane(axis);
    return rr_pointAlong(reference, axis);
}

// ---- Before each sub-route -------------------------------------------------------------

void RR_PlaneConstraint::prepareLeave() {
    RR_RouteConstraint* next = getNext();
    if (next == nullptr) return;
    // The next constraint may have moved since the slot was laid, so the direction in which an own
    // end bend leaves the plane is worked out again from its present arrive position.
    if (isOwnBend(slot_end_bend_ptr_)) {
        D3_Point arrive;
        next->getArrivePosition(arrive);
        leaveOffPlaneDirection = krv::offPlaneDirection(arrive - getSlotEndPosition(), absNormal, absNormal);
    }
    const D3_Vector& t = travelDirection;
    const D3_Point r = next->getArriveForPlane(t);
    const double at = rr_coordinateAlong(r, t);
    // Only a point within the slot shortens it. At the start it still counts and the minimum
    // length then applies; at the end there is nothing left to trim.
    if (!(rr_coordinateAlong(slotStart, t) <= at && at < rr_coordinateAlong(slotEnd, t))) return;
    slotEnd = r;
    if (ensureMinimumSlotLength()) {
        RR_PlaneConstraint* next_plane = slot_neighbour_plane(next);
        if (next_plane != nullptr && rr_vectorsEqual(next_plane->acrossDirection, t)) {
            // The lengthened slot reaches across the next plane's lanes: that
            // stretch, as offsets from the next plane's lane base, is taken.
            const D3_Point end = slotEnd - t * getLaneHalfWidth();
            // The next plane's across direction equals t here, so lengths along t from its
            // laneBase are already offsets on its own occupancy scale.
            next_plane->occupy((slotStart - next_plane->laneBase).dot(t), (end - next_plane->laneBase).dot(t));
        }
    }
    updateSlotBends();
}

bool RR_PlaneConstraint::prepareArrive() {
    RR_RouteConstraint* previous = getPrevious();
    if (previous == nullptr) return true;
    if (isOwnBend(slot_start_bend_ptr_)) {
        D3_Point leave;
        previous->getLeavePosition(leave);
        arriveOffPlaneDirection = -krv::offPlaneDirection(getSlotStartPosition() - leave, absNormal, absNormal);
    }
    const D3_Vector& t = travelDirection;
    const D3_Point r = previous->getLeaveForPlane(-t);
    const double at = rr_coordinateAlong(r, t);
    // A previous constraint that leaves before the slot start, or beyond it by no more than the
    // tolerance, needs no trimming, so tiny differences do not move the bends.
    if (rr_getTolerance() + rr_coordinateAlong(slotStart, t) > at) return true;
    // For a slot of 0 to 1000, a leave point at 300 gives 300 to 1000, while one at 1200 lies past
    // the end and leaves the slot as it is.
    if (rr_coordinateAlong(slotEnd, t) > at) {
        slotStart = r;
        // Must follow the new start, as the length is measured from it: with a bend of 100, a
        // start moved to 950 pushes the end from 1000 to 1150.
        ensureMinimumSlotLength();
        updateSlotBends();
    }
    return true;
}

// Holds the start and moves the end until two bends fit, and returns true only if it had to;
// prepareLeave uses that to block lanes on the next plane.
bool RR_PlaneConstraint::ensureMinimumSlotLength() {
    const double two_bends = 2.0 * getLeaveMinBendLength();
    if (two_bends <= (slotEnd - slotStart).dot(travelDirection)) return false;
    slotEnd = slotStart + travelDirection * two_bends;
    return true;
}
