// A component whose elevation or location rule failed is moved by the
// rule's own action, and the route beside it is made ready to be laid again
// from it: the router's work towards the placed side is cleared, the
// component is stepped clear by a bend length where the rule moved it
// across its leg, and an elevation change is kept long enough for the
// bends and the minimum tube it needs. A move that makes the placement
// status worse is taken back.
#include <cmath>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/branch_member_steps.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/router/objects/placement_status.h"
#include "piping/router/services/rule_services.h"

namespace {

using namespace krv::placement;

constexpr double kAcrossLeg = 1e-6;
constexpr double kSmallestMove = 1e-9;
const D3_Vector kUp(0.0, 0.0, 1.0);

}  // namespace

bool RR_PipingComponent::adjustForRule(int rule, bool tailRelative, RR_RouteConstraint* report) {
    // The side the component is placed from, and the direction its
    // neighbours on that side lie in.
    const int side = tailRelative ? 0 : 1;
    const D3_Point p0 = getPosition();
    applyRule(rule);
    D3_Point p1 = getPosition();
    if (rule == kElevationRule) {
        p1 = p0 + kUp * (p1 - p0).dot(kUp);
        setPosition(p1);
    }
    const int status = getPlacementStatus(kRulesOnly, nullptr, side);
    if (status != kPlaced) {
        setPosition(p0);
        reportPlacementFailure(status);
        return false;
    }
    isRouteLimit = true;
    auto* branch = dynamic_cast<RR_Branch*>(ownerObject());
    bool straight = true;
    bool all_reducing = true;
    const double min_tube = tailRelative ? getLeaveMinTubeLength() : getArriveMinTubeLength();
    double total = 0.0;
    double moved = 0.0;
    double gap = 0.0;
    const auto bend_length = [&](const RR_PipingComponent* c, bool leave) {
        if (report == nullptr) return 0.0;
        return leave ? report->getBendLengthForLeaveBore(c) : report->getBendLengthForArriveBore(c);
    };

    RR_PipingComponent* r = branch != nullptr ? branch->neighbourComponent(this, side) : nullptr;
    if (r != nullptr) {
        // What the router inserted on that side is laid again with the route.
        while (r != nullptr && r->isInsertedByRouter() && branch->neighbourComponent(r, side) != nullptr) {
            RR_PipingComponent* next = branch->neighbourComponent(r, side);
            total -= r->getLength();
            krv::delete_member(r);
            r = next;
        }
        RR_PipingComponent* const balanced = branch->getBalancedTee();
        while (r != nullptr && r != balanced) {
            RR_PipingComponent* next = branch->neighbourComponent(r, side);
            if (r->isBendOrElbow() && r->isCreatedByRouter()) {
                straight = false;
                if (!static_cast<RR_BendOrElbow*>(r)->isConstraintBend) krv::delete_member(r);
            } else if (straight && !r->isReducing()) {
                all_reducing = false;
            }
            r = next;
        }
        RR_PipingComponent* n = branch->neighbourComponent(this, side);
        if (n != nullptr) {
            if (straight) {
                RR_PipingComponent* outermost = nullptr;
                n->connectionComponentsForFixed(tailRelative ? 1 : 0, outermost, nullptr);
                if (outermost != nullptr && outermost != n)
                    total += (tailRelative ? outermost->arriveExtension : outermost->leaveExtension) +
                             krv::length_up_to(outermost, side, n);
            } else if (n->isReducing() && n->isRouterPositioned() && all_reducing) {
                gap = n->getLength() + bend_length(n, tailRelative) - bend_length(n, !tailRelative);
            }
        }
    }
    if (gap > 0.0) {
        moveBy(gap, tailRelative ? 1 : 0);
        if (getPlacementStatus(0, nullptr, side) != kPlaced) setPosition(p1);
    }
    if (!straight) return true;

    const D3_Vector step = p1 - p0;
    D3_Vector e;
    if (tailRelative)
        getLeaveDirection(e);
    else
        getArriveDirection(e);
    // A rule that did not move the component leaves no leg to turn onto.
    const D3_Vector u = step.length() > kSmallestMove ? step.unit() : D3_Vector();
    if (u.isZero() || std::abs(u.dot(e)) > kAcrossLeg) straight = false;
    const double bl = bend_length(this, tailRelative);
    const auto turn = [&](const D3_Vector& direction) {
        return tailRelative ? setLeaveDirection(direction) : setArriveDirection(direction);
    };
    if (straight) {
        total += bl;
        moveBy(total, tailRelative ? 1 : 0);
        total = 0.0;
        if (getPlacementStatus(0, nullptr, side) != kPlaced) {
            setPosition(p1);
            straight = false;
        } else {
            turn(-u);
            if (getPlacementStatus(0, nullptr, side) != kPlaced) {
                turn(e);
                total += bl;
                moved += bl;
            } else {
                straight = false;
            }
        }
    }
    if (straight && branch != nullptr) {
        RR_PipingComponent* outermost = nullptr;
        connectionComponentsForFixed(tailRelative ? 0 : 1, outermost, nullptr);
        if (outermost != nullptr && outermost != this)
            total += (tailRelative ? outermost->leaveExtension : outermost->arriveExtension) +
                     krv::length_up_to(outermost, tailRelative ? 1 : 0, this);
        moved += bl;
    }
    moveBy(total, tailRelative ? 1 : 0);
    if (getPlacementStatus(0, nullptr, side) != kPlaced) setPosition(p1);
    if (rule == kElevationRule) adjustElevation(p0, moved, min_tube, tailRelative);
    return true;
}

bool RR_PipingComponent::adjustElevation(const D3_Point& start, double moved, double minTube, bool tailRelative) {
    const D3_Point before = getPosition();
    const double dz = (before - start).dot(kUp);
    if (std::abs(dz) - moved - minTube >= -kAcrossLeg) return true;
    const double sign = dz < 0.0 ? -1.0 : 1.0;
    const double rise = std::abs(dz - moved) >= rr_getTolerance() ? (moved + minTube - std::abs(dz)) * sign
                                                                  : (moved - std::abs(dz)) * sign;
    setPosition(before + kUp * rise);
    if (getPlacementStatus(kRulesOnly, nullptr, tailRelative ? 0 : 1) != kPlaced) setPosition(before);
    return true;
}
