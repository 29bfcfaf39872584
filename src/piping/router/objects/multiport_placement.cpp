// A tee placed on a laid route: on the leg segment that passes where its
// connected branch needs the branch port, at that point along the leg when
// the port position is exact, or in place of a router bend it can stand in
// for; the branch port is then turned towards the required position.
#include <cmath>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/autorouter/vector_helpers.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/rule_services.h"

namespace {

// resolveBranchPort decides how the tee is placed. With no connected branch or no derived point,
// the ordinary component placement runs alone; with the connected branch's other end unplaced, it
// runs first and the branch port is then turned to suit a bend. Otherwise placeAtBranchPort walks
// the laid legs, picks one and hands it to placeOnLeg, which sets the tee on the leg or lets it
// take over a bend. A result above zero is a failure and sends place back to the ordinary
// placement. The state values 1 to 4 must stay equal to those in multiport_ports.cpp.
constexpr int kMplNoConnectedBranch = 1;
constexpr int kMplNotDerived = 2;
constexpr int kMplOtherEndUnplaced = 3;
constexpr int kMplFromOtherTee = 4;
constexpr int kMplAlreadyPositioned = 21;
constexpr int kMplNoTrialMade = 14;
constexpr int kMplTryingNextTo = 755;
constexpr int kMplTryingFirst = 762;

// Measures from the origin, so that points on one leg compare as plain numbers: axis (1,0,0) and
// point (2500,40,0) give 2500.
double mpl_along(const D3_Vector& axis, const D3_Point& point) { return axis.dot(point - D3_Point()); }

RR_PipingComponent* mpl_first_member(const RR_Branch& branch) {
    for (DB_RouterObject* at = branch.firstMemberObject(); at != nullptr; at = at->nextObject())
        if (at->isPipingComponent()) return static_cast<RR_PipingComponent*>(at);
    return nullptr;
}

// The candidate's end that faces the component, or the branch end.
bool mpl_leg_start(const RR_Branch& branch, const RR_PipingComponent* candidate, int end, D3_Point& start,
                   D3_Vector& direction) {
    // End 1 works from the tail towards the head, end 0 from the head towards the tail; without a
    // candidate the branch end itself opens the leg.
    if (candidate == nullptr) {
        start = end == 1 ? branch.getTailPosition() : branch.getHeadPosition();
        direction = end == 1 ? branch.getTailDirection() : branch.getHeadDirection();
        return true;
    }
    // On false, start or direction may not have been filled, so the walk tests this result before
    // it measures the leg.
    if (end == 1) return candidate->getArrivePosition(start) && candidate->getArriveDirection(direction);
    return candidate->getLeavePosition(start) && candidate->getLeaveDirection(direction);
}

}  // namespace

int RR_MultiPort::place(RR_PipingComponent* candidate, int end, bool singleTrial, RR_PipingComponent*& placedNextTo) {
    placedNextTo = this;
    // This comes before the ports are reset, so a tee that already has its place keeps its port
    // numbers.
    if (isPositioned()) return kMplAlreadyPositioned;
    setStraightThroughPorts();
    D3_Point required;
    D3_Vector towards;
    unsigned char exact = 0;
    const int state = resolveBranchPort(required, towards, exact);
    if (state == kMplNoConnectedBranch || state == kMplNotDerived)
        return RR_PipingComponent::place(candidate, end, singleTrial, placedNextTo);
    if (state == kMplOtherEndUnplaced) {
        // The required position is not known yet, so the tee is placed like any other component,
        // and the result of that placement is returned whatever the turning below achieves.
        const int result = RR_PipingComponent::place(candidate, end, singleTrial, placedNextTo);
        const auto* branch = dynamic_cast<const RR_Branch*>(ownerObject());
        if (branch == nullptr) return result;
        RR_PipingComponent* bend = branch->neighbourComponent(this, end);
        while (bend != nullptr && !bend->isBendOrElbow()) bend = branch->neighbourComponent(bend, 0);
        D3_Vector own;
        D3_Vector turned;
        if (bend == nullptr || !getArriveDirection(own)) return result;
        if (!(end == 1 ? bend->getArriveDirection(turned) : bend->getLeaveDirection(turned))) return result;
        own = krv::dominantAxis(own);
        // Arrive and leave are passed as the same axis, which orientPorts takes as a straight run;
        // only the branch port gets a new direction, and the position stays.
        orientPorts(getPosition(), own, own, krv::dominantAxis(turned));
        return result;
    }
    const int result = placeAtBranchPort(candidate, end, placedNextTo);
    if (result <= 0) return result;
    placedNextTo = this;
    // The failed attempt may have left the tee positioned, so that is undone before the ordinary
    // placement starts afresh.
    unposition();
    return RR_PipingComponent::place(candidate, end, singleTrial, placedNextTo);
}

// Each pass measures one leg, from a at the current segment to c at the next positioned member,
// then steps on to that member. A leg that passes the required point across the port axis ends the
// search; failing that, the nearest leg with enough room is used. Without an owning branch the
// loop is skipped and placeOnLeg returns a failure.
int RR_MultiPort::placeAtBranchPort(RR_PipingComponent* candidate, int end, RR_PipingComponent*& placedNextTo) {
    auto* branch = dynamic_cast<RR_Branch*>(ownerObject());
    const double half = getLength() * 0.5;
    RR_PipingComponent* best = candidate;
    double best_offset = -1.0;
    double best_distance = -1.0;
    D3_Point required;
    D3_Vector towards;
    unsigned char exact = 0;
    resolveBranchPort(required, towards, exact);
    const D3_Vector port_axis = krv::dominantAxis(towards);
    RR_PipingComponent* segment = candidate;
    bool last = branch == nullptr;
    while (!last) {
        D3_Point a;
        D3_Vector leg;
        if (segment != nullptr) {
            krv::rr_reportInfo(kMplTryingNextTo, "Trying to place next to ", element(), segment->element());
        } else if (end == 0) {
            krv::rr_reportInfo(kMplTryingFirst, "Trying to place first", element(), DB_Element());
        }
        const bool started = mpl_leg_start(*branch, segment, end, a, leg);
        RR_PipingComponent* far = segment != nullptr ? branch->neighbourComponent(segment, end)
                                                     : (end == 1 ? branch->lastMemberComponent() : mpl_first_member(*branch));
        // Unpositioned members take up no place on the leg and are stepped over. Meeting the tee
        // itself among them means this gap is the last one before which it may stand.
        for (; far != nullptr && !far->isPositioned(); far = branch->neighbourComponent(far, end))
            if (far == this) last = true;
        D3_Point c = end == 1 ? branch->getHeadPosition() : branch->getTailPosition();
        if (far != nullptr) {
            if (!(end == 1 ? far->getLeavePosition(c) : far->getArrivePosition(c))) c = a;
        } else {
            last = true;
        }
        // The leg must hold the whole tee, and the tee's centre must stay half its length from
        // both ends. An equal tee beside a router bend needs no such room, because it may take the
        // bend's place.
        double minimum = 2.0 * half;
        double margin = half;
        if (segment != nullptr && segment->isCreatedByRouter() && segment->isBendOrElbow() && isEqualTee()) {
            minimum = 0.0;
            margin = 0.0;
        }
        if (started && (c - a).length() >= minimum) {
            const D3_Vector axis = krv::dominantAxis(leg);
            const double sa = mpl_along(axis, a);
            const double m = mpl_along(axis, required);
            const double l = mpl_along(axis, c);
            double segment_offset = -1.0;
            bool stop = false;
            // With a leg from 1000 to 5000, a margin of 100 and the required point at 2500, 1100 <
            // 2500 and 2600 < 5000 hold, so the point lies on the leg at offset 1500.
            if (sa + margin < m && m + margin < l) {
                best = segment;
                if (exact != 0) segment_offset = m - sa;
                // A leg crossing the port axis lets the branch leave sideways to the required
                // point, so the search ends here, with the offset taken even when the position is
                // not exact. A leg parallel to the port axis does not end it.
                if (!krv::rr_vectorsEqual(axis, port_axis) && !krv::rr_vectorsEqual(axis, -port_axis)) {
                    best_offset = m - sa;
                    stop = true;
                }
            }
            if (stop) break;
            const double distance = (required - a).length();
            // The first leg long enough is taken whatever its distance, so that there is a
            // fallback; later ones must be nearer and also longer than twice the margin.
            if (best_distance < 0 || (sa + 2.0 * margin < l && distance < best_distance)) {
                best_distance = distance;
                best = segment;
                best_offset = segment_offset;
            }
        }
        segment = far;
    }
    const double tried_offset = best_offset;
    int result = placeOnLeg(best, best_offset, end, placedNextTo);
    // An offset that failed is tried once more as -1, which makes placeOnLeg put the tee next to
    // the candidate instead of at a measured point.
    if (result > 0 && tried_offset > 0) result = placeOnLeg(best, -1.0, end, placedNextTo);
    return result;
}

// A negative offset means next to the candidate, zero or more a distance from the start of the
// leg. The candidate is passed by reference because the tee may replace it or other components may
// be inserted beside it.
int RR_MultiPort::placeOnLeg(RR_PipingComponent*& candidate, double offset, int end, RR_PipingComponent*& placedNextTo) {
    auto* branch = dynamic_cast<RR_Branch*>(ownerObject());
    if (branch == nullptr) return kMplNoTrialMade;
    // What the router made between the tee and the candidate goes to the
    // tee's far side, so that the tee meets the candidate.
    if (candidate != nullptr) {
        const int towards = branch->neighbourComponent(this, 0) != nullptr &&
                                    branch->findMemberComponent(candidate->element(), this, false) != nullptr
                                ? 0
                                : 1;
        DB_RouterObject* anchor = this;
        for (RR_PipingComponent* member = branch->neighbourComponent(this, towards);
             member != nullptr && member != candidate;) {
            // The following member is read first, since the current one may be taken out of the
            // branch and put in elsewhere.
            RR_PipingComponent* following = branch->neighbourComponent(member, towards);
            if (member->isCreatedByRouter()) {
                branch->removeMember(member);
                if (end == 1) {
                    branch->reorderElementBefore(this, member);
                    branch->insertMemberBefore(this, member);
                } else {
                    branch->reorderElementAfter(anchor, member);
                    branch->insertMemberAfter(anchor, member);
                    // Moving the anchor on keeps the members in the order they were met; inserting
                    // each one directly after the tee would reverse them.
                    anchor = member;
                }
            }
            member = following;
        }
    }
    double free = candidate != nullptr ? candidate->getGapToPositioned(end)
                                       : (end == 1 ? branch->getTailFreeLength() : branch->getHeadFreeLength());
    D3_Point required;
    D3_Vector towards;
    unsigned char exact = 0;
    const int state = resolveBranchPort(required, towards, exact);
    D3_Point start;
    D3_Vector leg;
    mpl_leg_start(*branch, candidate, end, start, leg);
    D3_Vector port_axis = krv::dominantAxis(towards);
    leg = krv::dominantAxis(leg);
    const D3_Vector run = end == 1 ? leg : -leg;
    const int other_end = end == 1 ? 0 : 1;
    D3_Point tee_point;
    if (offset >= 0) {
        if (candidate != nullptr) {
            connectToNeighbour(other_end);
        } else if (end == 1) {
            stackToTail();
        } else {
            stackToHead();
        }
        // The start point plus the offset overrides the position that stacking or connecting gave:
        // start x 1000 along (1,0,0) with offset 1500 gives x 2500, and a free length of 4000
        // drops to 2500.
        tee_point = start + leg * offset;
        free -= offset;
    } else {
        if (state != kMplOtherEndUnplaced && state != kMplFromOtherTee && replaceBendByTee(candidate, port_axis, required)) {
            // The bend that candidate pointed to has been deleted, so the pointer is renewed
            // before it goes back to the caller. The -1 counts as success there.
            candidate = branch->neighbourComponent(this, end);
            chooseFromSpec();
            return -1;
        }
        if (candidate != nullptr) {
            RR_PipingComponent* outermost = nullptr;
            insertConnectionComponentsAndPosition(other_end, outermost);
            candidate = branch->neighbourComponent(this, end);
            while (candidate != nullptr && candidate->isInsertedByRouter())
                candidate = branch->neighbourComponent(candidate, end);
        } else if (end == 1) {
            stackToTail();
        } else {
            stackToHead();
        }
        tee_point = getPosition();
    }
    // The branch port turns across the leg towards the required position.
    const D3_Vector e = required - tee_point;
    // Removes the part along the leg, leaving only the sideways way to the required point.
    const D3_Vector f = e - leg * leg.dot(e);
    // A port axis that already points to that side is kept. Otherwise its own line is taken out of
    // f: with f (0,300,1000) and port axis (0,0,-1) the rest is (0,300,0), so the port turns to y.
    // With f (0,0,1000) nothing remains, and the unit vector of f, (0,0,1), is used.
    if (!(port_axis.dot(f) > 0)) port_axis = f - port_axis * port_axis.dot(f);
    const D3_Vector side = port_axis.length() < rr_getTolerance() ? f.unit() : krv::dominantAxis(port_axis);
    orientPorts(tee_point, run, run, side);
    chooseFromSpec();
    RR_PipingComponent* neighbour = candidate;
    if (offset >= 0) {
        // At a measured offset the tee does not touch the candidate, so each may need connection
        // parts of its own; parts made for the tee take precedence as the neighbour.
        if (candidate != nullptr) {
            RR_PipingComponent* made = nullptr;
            candidate->connectionComponentsForFixed(end, made, nullptr);
            if (made != nullptr) neighbour = made;
        }
        RR_PipingComponent* own = nullptr;
        connectionComponentsForFixed(other_end, own, nullptr);
        if (own != nullptr && own != this) neighbour = own;
    }
    return moveAlongLeg(candidate, neighbour, end, placedNextTo, free);
}

// Only a free router bend gives way, and only to an equal tee without branch references. The tee
// is turned so that the route rounds the corner through ports 1 and 3, leaving port 2 for the
// connected branch.
bool RR_MultiPort::replaceBendByTee(RR_PipingComponent* bend, const D3_Vector& required_direction,
                                    const D3_Point& required) {
    if (hasBranchReferences() || bend == nullptr || !bend->isFreeRouterBend() || !isEqualTee()) return false;
    auto* branch = dynamic_cast<RR_Branch*>(ownerObject());
    D3_Vector arrive;
    D3_Vector leave;
    if (branch == nullptr || !bend->getArriveDirection(arrive) || !bend->getLeaveDirection(leave)) return false;
    // Position and directions must be read before the bend is deleted below.
    const D3_Point at = bend->getPosition();
    branch->removeMember(bend);
    bend->deleteElement();
    delete bend;
    const double half_diameter = getOutsideDiameter() * 0.5;
    D3_Vector branch_direction = -arrive;
    // The choice depends on how far the required point lies off the bend's line. With a diameter
    // of 114 the limit is 57: where arrive equals the required direction, 40 off along leave keeps
    // -arrive, while 200 off takes -leave.
    if (arrive == required_direction) {
        if (!(half_diameter > std::abs(leave.dot(at - required)))) branch_direction = -leave;
    } else if (half_diameter > std::abs(arrive.dot(at - required))) {
        branch_direction = -leave;
    }
    orientPorts(at, arrive, leave, branch_direction);
    return true;
}
