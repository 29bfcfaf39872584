// A branch's racks before routing: each rack becomes its entry, travel and
// exit planes in its place, the components fixed on the rack move to its
// travel plane, and two racks in a row that meet at right angles are joined
// so that the route passes straight from one travel plane to the next.
#include <cmath>
#include <memory>
#include <vector>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/component_constraint.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/rack_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/branch_member_steps.h"
#include "piping/router/objects/router_components.h"

namespace {

constexpr int kRacksNotAdjacent = 763;
constexpr int kRacksNotOrthogonal = 764;
// Racks whose rectangles leave up to this much between them still meet.
constexpr double kRackAdjacencyAllowance = -150.0;
constexpr double kOrthogonalTolerance = 0.00001;

// What the join compares of a travel plane, in world co-ordinates: kept by
// value, since the plane may be dropped while the walk goes on.
struct RackPlane {
    D3_Vector travel;
    D3_Point position;
    double half_x = 0.0;
    double half_y = 0.0;
};

RackPlane rack_plane_of(RR_RouteConstraint* travel) {
    const RR_RoutingPlane* plane = static_cast<RR_PlaneConstraint*>(travel)->getRoutingPlane();
    RackPlane seen;
    if (plane == nullptr) return seen;
    seen.travel = plane->getTravelDirectionWrtWorld();
    seen.position = plane->getPositionWrtWorld();
    seen.half_x = plane->getDouble(*ATT_XLEN) / 2.0;
    seen.half_y = plane->getDouble(*ATT_YLEN) / 2.0;
    return seen;
}

}  // namespace

bool RR_Branch::expandRacks() {
    bool expanded = false;
    RR_RouteConstraint* next = nullptr;
    for (RR_RouteConstraint* q = getHeadConstraintPtr(); q != nullptr; q = next) {
        next = q->getNext();
        if (!q->isRackConstraint()) continue;
        auto* rack = static_cast<RR_RackConstraint*>(q);
        std::vector<std::unique_ptr<RR_RouteConstraint>> made = rack->createPlaneConstraints();
        // Linked from the back, each straight after the rack: they end up in
        // the list's order, and the list owns them from then on.
        std::vector<RR_PlaneConstraint*> planes;
        for (auto plane = made.rbegin(); plane != made.rend(); ++plane) {
            if (!(*plane)->isPlaneConstraint() || !(*plane)->insertAfter(rack)) continue;
            planes.insert(planes.begin(), static_cast<RR_PlaneConstraint*>(plane->release()));
        }
        RR_PlaneConstraint* travel = nullptr;
        RR_PlaneConstraint* exit = nullptr;
        for (RR_PlaneConstraint* plane : planes) {
            if (travel == nullptr && plane->isTravelPlane()) {
                travel = plane;
                if (!lockComponentsOnRack(rack, travel)) {
                    // A rack left in the list would be routed to as it stands.
                    discardConstraint(rack);
                    return false;
                }
            }
            if (plane->isExitPlane()) exit = plane;
        }
        discardConstraint(rack);
        expanded = true;
        if (travel != nullptr && exit != nullptr) setExitPlaneAfterComponent(travel, exit);
    }
    if (!expanded) return true;
    joinAdjacentRacks();
    return true;
}

void RR_Branch::joinAdjacentRacks() {
    RackPlane first;
    for (RR_RouteConstraint* c = getHeadConstraintPtr(); c != nullptr; c = c->getNext()) {
        if (c->isPlaneConstraint() && c->isTravelPlane()) {
            first = rack_plane_of(c);
            continue;
        }
        if (!c->isPlaneConstraint() || !c->isExitPlane()) continue;
        RR_RouteConstraint* entry = c->getNext();
        if (entry == nullptr || !entry->isPlaneConstraint() || !entry->isEntryPlane()) continue;
        RR_RouteConstraint* travel = entry->getNext();
        if (travel == nullptr || !travel->isPlaneConstraint() || !travel->isTravelPlane()) continue;
        const RackPlane second = rack_plane_of(travel);
        const D3_Vector& along_first = first.travel;
        const D3_Vector& along_second = second.travel;
        bool joined = false;
        if (std::abs(along_first.dot(along_second)) > kOrthogonalTolerance) {
            krv::rr_reportMessage(kRacksNotOrthogonal, "Pipe-racks are not orthogonal.");
        } else {
            const D3_Vector h = first.position - second.position;
            const double t = first.half_x + second.half_y - std::abs(h.dot(along_first));
            const double u = first.half_y + second.half_x - std::abs(h.dot(along_second));
            joined = t >= kRackAdjacencyAllowance && u >= kRackAdjacencyAllowance;
            if (!joined) krv::rr_reportMessage(kRacksNotAdjacent, "Pipe-Racks are not adjacent to each other.");
        }
        first = second;
        if (joined) {
            discardConstraint(entry);
            RR_RouteConstraint* before = c->getPrevious();
            discardConstraint(c);
            // The walk goes on at the second rack's travel plane.
            c = before != nullptr ? before : getHeadConstraintPtr();
            continue;
        }
        // The second rack is dropped: its entry plane, its travel plane and
        // every plane after that in a row.
        discardConstraint(entry);
        while (RR_RouteConstraint* dropped = c->getNext()) {
            if (!dropped->isPlaneConstraint()) break;
            discardConstraint(dropped);
        }
    }
}

bool RR_Branch::lockComponentsOnRack(RR_RackConstraint* rack, RR_PlaneConstraint* travel) {
    for (RR_PipingComponent* member = krv::next_piping_member(*this, nullptr); member != nullptr;
         member = krv::next_piping_member(*this, member)) {
        if (member->rackConstraint != rack) continue;
        member->lockOnRack(nullptr);
        if (!member->lockOnPlane(travel)) return false;
    }
    return true;
}

void RR_Branch::setExitPlaneAfterComponent(RR_PlaneConstraint* travel, RR_PlaneConstraint* exit) {
    RR_PipingComponent* last = travel->getEndAfterComponent();
    if (last == nullptr) return;
    bool constrained = false;
    for (RR_RouteConstraint* c = getHeadConstraintPtr(); c != nullptr; c = c->getNext()) {
        if (!c->isComponentConstraint() || c->getComponentPtr() != last) continue;
        exit->updateAfterComponent(c->getLastComponentPtr());
        constrained = true;
    }
    if (!constrained) exit->updateAfterComponent(last);
}
