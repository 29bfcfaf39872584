// A branch's plane constraints before and after the sub-routes: components
// fixed on a plane are handed to it, entry and exit planes the route does
// not need are dropped, every plane settles its slot (runs of travel planes
// together, across their turns), the components on travel planes are
// checked to lie in line on them and, once the route stands, placed along
// the slot between its two bends.
#include <vector>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/branch_member_steps.h"
#include "piping/autorouter/connected_planes.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/router/objects/router_components.h"

namespace {

constexpr int kPlanesDone = 11;
constexpr int kPlaneUnresolved = 5;
constexpr int kNotInlineOnPlane = 825;
constexpr int kBadFixedOnPlane = 826;
constexpr int kNotInlineWithPrevious = 829;
// The bore argument that keeps a bend's own selection when it is placed again.
constexpr double kKeepSelection = -1.0;

RR_PlaneConstraint* plane_constraint_of(RR_RouteConstraint* constraint) {
    return constraint != nullptr && constraint->isPlaneConstraint() ? static_cast<RR_PlaneConstraint*>(constraint)
                                                                     : nullptr;
}

RR_TravelPlaneConstraint* travel_plane_of(RR_RouteConstraint* constraint) {
    return constraint != nullptr && constraint->isTravelPlane() ? static_cast<RR_TravelPlaneConstraint*>(constraint)
                                                                : nullptr;
}

// Components lie on the travel plane: it ends at a component of its own.
bool holds_components(const RR_TravelPlaneConstraint& plane) {
    return plane.getEndAfterComponent() != nullptr && plane.getEndAfterComponent() != plane.getAfterComponent();
}

// Whether the point lies over the plane or beyond it along its travel.
bool plane_covers(const RR_PlaneConstraint* plane, const D3_Point& point) {
    return plane != nullptr && (plane->isWithinExtent(point) || plane->isBeyondAlongTravel(point));
}

}  // namespace

void RR_Branch::absorbPlaneComponentConstraints() {
    RR_RouteConstraint* next = nullptr;
    for (RR_RouteConstraint* p = getHeadConstraintPtr(); p != nullptr; p = next) {
        next = p->getNext();
        if (!p->isComponentConstraint()) continue;
        RR_PipingComponent* q = p->getComponentPtr();
        if (q == nullptr || !q->hasComponentConstraint || !q->isLockedOnPlane()) continue;
        RR_PlaneConstraint* r = q->planeConstraint;
        if (RR_TravelPlaneConstraint* travel = travel_plane_of(r)) {
            if (travel->getFirstFixedComponent() == nullptr) travel->setFirstFixedComponent(q);
            travel->setLastFixedComponent(q);
        }
        // The plane's stretch then takes in the connection components the
        // fixed component brought.
        if (r->getEndAfterComponent() == q) r->setEndAfterComponent(p->getLastComponentPtr());
        discardConstraint(p);
    }
}

int RR_Branch::preparePlanes() {
    RR_RouteConstraint* next = nullptr;
    for (RR_RouteConstraint* c = getHeadConstraintPtr(); c != nullptr; c = next) {
        next = c->getNext();
        if (!c->isPlaneConstraint()) continue;
        RR_RouteConstraint* previous = c->getPrevious();
        if (c->isEntryPlane()) {
            D3_Point leave;
            if (previous != nullptr && previous->getLeavePosition(leave) &&
                plane_covers(plane_constraint_of(next), leave))
                discardConstraint(c);
        } else if (c->isExitPlane()) {
            D3_Point arrive;
            if (next != nullptr && next->isTailConstraint() && tailState() == kFreeTailState)
                discardConstraint(c);
            else if (next != nullptr && next->getArrivePosition(arrive) &&
                     plane_covers(plane_constraint_of(previous), arrive))
                discardConstraint(c);
        }
    }
    groupConnectedPlanes();
    for (RR_RouteConstraint* c = getHeadConstraintPtr(); c != nullptr; c = c->getNext()) {
        if (!c->isPlaneConstraint()) continue;
        // An entry plane's slot runs to its travel plane's, which is settled first.
        RR_RouteConstraint* travel = c->isEntryPlane() ? plane_constraint_of(c->getNext()) : nullptr;
        bool resolved = travel == nullptr || travel->resolveGeometry();
        resolved = resolved && c->resolveGeometry();
        if (!resolved) {
            // The groups would pack lanes around a plane that has none.
            connected_planes_.clear();
            return kPlaneUnresolved;
        }
        if (travel != nullptr) c = travel;
    }
    return packConnectedPlanes();
}

int RR_Branch::groupConnectedPlanes() {
    connected_planes_.clear();
    for (RR_RouteConstraint* c = getHeadConstraintPtr(); c != nullptr;) {
        if (!c->isTravelPlane()) {
            c = c->getNext();
            continue;
        }
        RR_RouteConstraint* first = c;
        RR_RouteConstraint* last = c;
        while (last->getNext() != nullptr && last->getNext()->isTravelPlane()) last = last->getNext();
        RR_RouteConstraint* before = first->getPrevious();
        RR_RouteConstraint* after = last->getNext();
        const bool entered = before != nullptr && before->isPlaneConstraint() && before->isEntryPlane();
        const bool left = after != nullptr && after->isPlaneConstraint() && after->isExitPlane();
        if (!entered && !left) connected_planes_.push_back(std::make_unique<RR_ConnectedPlanes>(first, last, 0));
        c = after;
    }
    return kPlanesDone;
}

int RR_Branch::packConnectedPlanes() {
    for (const std::unique_ptr<RR_ConnectedPlanes>& group : connected_planes_) group->solve();
    connected_planes_.clear();
    return kPlanesDone;
}

bool RR_Branch::checkTravelPlaneComponents() {
    for (RR_RouteConstraint* c = getHeadConstraintPtr(); c != nullptr; c = c->getNext()) {
        RR_TravelPlaneConstraint* plane = travel_plane_of(c);
        if (plane == nullptr || !holds_components(*plane)) continue;
        RR_PipingComponent* const last = plane->getEndAfterComponent();
        RR_PipingComponent* previous = nullptr;
        for (RR_PipingComponent* m = krv::next_piping_member(*this, plane->getAfterComponent()); m != nullptr;
             m = krv::next_piping_member(*this, m)) {
            int failure = 0;
            if (m->isBendOrElbow() && m->hasComponentConstraint) {
                if (m != plane->getSlotStartBendPtr() && m != plane->getSlotEndBendPtr()) failure = kNotInlineOnPlane;
            } else if (!m->isStraight() || m->isReducing()) {
                // A tee on a plane lies in line when its run goes straight through.
                auto* tee = dynamic_cast<RR_MultiPort*>(m);
                if (!m->hasConnectedBranches() || tee == nullptr || !tee->setStraightThroughPorts())
                    failure = kNotInlineOnPlane;
            }
            if (failure == 0 && m->hasComponentConstraint && !plane->checkFixedComponentOffset(m))
                failure = kBadFixedOnPlane;
            if (failure == 0 && !m->isLockedOnPlane()) m->lockOnPlane(plane);
            bool tube_ok = true;
            if (failure == 0 && previous != nullptr && previous->isPositioned() && m->isPositioned() &&
                !m->checkMinTubeAfterPrevious(tube_ok))
                failure = kNotInlineWithPrevious;
            if (failure != 0) {
                krv::rr_reportMessage(failure,
                                      failure == kNotInlineOnPlane  ? "Found non-inline component on a plane"
                                      : failure == kBadFixedOnPlane ? "Bad fixed component on plane"
                                                                    : "Component on plane not inline with previous",
                                      m->element());
                return false;
            }
            previous = m;
            if (m == last) break;
        }
    }
    return true;
}

int RR_Branch::placePlaneComponents() {
    for (RR_RouteConstraint* c = getHeadConstraintPtr(); c != nullptr; c = c->getNext()) {
        RR_TravelPlaneConstraint* plane = travel_plane_of(c);
        if (plane == nullptr || !holds_components(*plane)) continue;
        placeComponentsOnPlane(*plane);
    }
    return kPlanesDone;
}

void RR_Branch::placeComponentsOnPlane(RR_TravelPlaneConstraint& plane) {
    D3_Vector normal;
    plane.getPlaneNormal(normal);
    const D3_Vector travel = plane.getTravelDirection();
    RR_PipingComponent* start = plane.getSlotStartBendPtr();
    if (start != nullptr && !plane.isArriveTurnFixed()) {
        rr_repositionBend(*start, start->getPosition(), normal, travel, kKeepSelection);
        RR_PipingComponent* before = neighbourComponent(start, 1);
        D3_Point before_leave;
        D3_Point bend_leave;
        if (before != nullptr && before->getLeavePosition(before_leave) && start->getLeavePosition(bend_leave) &&
            krv::rr_pointsEqual(before_leave, bend_leave)) {
            plane.removeOwnSlotStartBend();
            start = before;
        }
    }
    RR_PipingComponent* end = plane.getSlotEndBendPtr();
    if (end != nullptr && !plane.isLeaveTurnFixed()) {
        rr_repositionBend(*end, end->getPosition(), -travel, normal, kKeepSelection);
        RR_PipingComponent* after = neighbourComponent(end, 0);
        D3_Point after_arrive;
        D3_Point bend_arrive;
        if (after != nullptr && after->getArrivePosition(after_arrive) && end->getArrivePosition(bend_arrive) &&
            krv::rr_pointsEqual(after_arrive, bend_arrive)) {
            plane.removeOwnSlotEndBend();
            end = after;
        }
    }

    // Without a start bend the run starts at the plane's own start, as the
    // checks of its components do.
    if (start == nullptr) start = plane.getAfterComponent();

    // Taken before any is placed: placing inserts connection components.
    std::vector<RR_PipingComponent*> on_plane;
    RR_PipingComponent* const last = plane.getEndAfterComponent();
    for (RR_PipingComponent* m = start != nullptr ? neighbourComponent(start, 0) : krv::first_member(*this);
         m != nullptr && m != end; m = neighbourComponent(m, 0)) {
        if (!m->isBendOrElbow() && !m->isInsertedByRouter()) on_plane.push_back(m);
        if (m == last) break;
    }

    // The last of the run is placed against what follows the plane.
    RR_PipingComponent* const beyond = end != nullptr ? end : neighbourComponent(last, 0);
    RR_PipingComponent* anchor = start;
    RR_PipingComponent* placed_next_to = nullptr;
    for (std::size_t i = 0; i < on_plane.size();) {
        RR_PipingComponent* m = on_plane[i];
        if (m->isPlacedByUser() || !m->isHrelFalse()) {
            const int status = m->place(anchor, 0, false, placed_next_to);
            if (status != 0) m->reportPlacementFailure(status);
            anchor = m;
            ++i;
            continue;
        }
        // Free tail-relative components up to the next one the user placed,
        // placed from the last back, each against the one after it.
        std::size_t stop = i;
        while (stop < on_plane.size() && !on_plane[stop]->isPlacedByUser()) ++stop;
        for (std::size_t k = stop; k-- > i;) {
            RR_PipingComponent* against = k + 1 < on_plane.size() ? on_plane[k + 1] : beyond;
            const int status = on_plane[k]->place(against, 1, false, placed_next_to);
            if (status != 0) on_plane[k]->reportPlacementFailure(status);
        }
        anchor = on_plane[stop - 1];
        i = stop;
    }
}
