// The components that meet the branch tail, stacked one before another back
// from it, mirroring the head: a trial elbow before them finds out whether
// the stack must turn to reach the last constraint, and when it need not,
// the member after it keeps the distance the elbow asked for.
#include <cmath>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/branch_member_steps.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/vector_helpers.h"
#include "piping/router/objects/connection_ends.h"
#include "piping/router/objects/placement_status.h"
#include "piping/router/services/database_services.h"
#include "piping/router/services/rule_services.h"

namespace placement = krv::placement;

namespace {

constexpr int kStackedToTail = 761;
constexpr int kNoBendForTail = 748;
constexpr int kClashNearTail = 774;
constexpr int kTailTypeNotSet = 733;
constexpr double kSmallestBore = 1e-6;

// Both pointers are handed on by reference, so the calls for the two sides can replace what the
// caller holds in out and near, and the next moveAlongLeg then works from this member's
// connections.
void remake_tail_side_connections(RR_PipingComponent& member, RR_PipingComponent*& out, RR_PipingComponent*& near) {
    member.connectionComponentsForFixed(0, out, nullptr);
    member.connectionComponentsForFixed(1, near, nullptr);
}

}  // namespace

// Walks from the last member upstream to the elbow that createTailElbow put in front of the tail's
// stack. The elbow is the stop mark of both loops and is placed like a member when the walk
// reaches it, so that turnTail can judge it where it stands. Failed placements are reported and
// the walk goes on; the result is true on every path.
bool RR_Branch::stackAtTail() {
    if (tailState() == kFreeTailState) return true;
    RR_BendOrElbow* elbow = createTailElbow();
    // Without an elbow there is no stop mark for the walk and nothing to stack, so the tail
    // constraint is left as it was.
    if (elbow == nullptr) return true;
    const std::vector<DB_Element> ignored = krv::end_owner_list(tail_component_ptr_);
    RR_PipingComponent* r = lastMemberComponent();
    RR_PipingComponent* following = neighbourComponent(r, 1);
    RR_PipingComponent* last = nullptr;
    RR_PipingComponent* near = nullptr;
    RR_PipingComponent* out = nullptr;
    if (r->isRouterPositioned()) {
        r->stackToTail();
    } else {
        if (!checkTailConnection()) {
            RR_BendOrElbow* stand_in = rr_createBendOrElbow(1, static_cast<DB_ClientElement&>(*this));
            if (stand_in != nullptr) {
                appendMember(stand_in);
                stand_in->stackToTail();
                krv::delete_member(stand_in);
            }
        }
        // Members the router did not position stay where they are; their connections are remade
        // and the walk passes upstream to the first one it may move. If it meets the elbow
        // instead, no member is moved.
        while (r != nullptr && r != elbow && !r->isRouterPositioned()) {
            remake_tail_side_connections(*r, out, near);
            last = r;
            r = following;
            following = neighbourComponent(r, 1);
        }
        if (r != nullptr && r != elbow) {
            r->insertConnectionComponentsAndPosition(0, out);
            last = r;
        }
    }
    while (r != nullptr && r != elbow) {
        krv::rr_reportInfo(kStackedToTail, "Component stacked to tail", r->element(), DB_Element());
        int status = r->moveAlongLeg(near, last, 1, out, -1.0);
        // A clash is forgiven when it vanishes with the tail's owners ignored, since a member
        // stacked against the tail is bound to be close to them.
        if (status == placement::kClashes && r->clashFlags(ignored, ignored, nullptr, nullptr) == 0) status = 0;
        if (status != 0) r->reportPlacementFailure(status);
        last = near = r;
        r = following;
        following = neighbourComponent(r, 1);
        if (r == nullptr) break;
        // A member that already has a position gets its connections remade. One without is
        // positioned against the member just stacked, and so is the elbow even when it has a
        // position, because turnTail needs it at the end of the stack.
        if (r->isPositioned() && r != elbow)
            remake_tail_side_connections(*r, out, near);
        else
            r->insertConnectionComponentsAndPosition(0, out);
    }
    if (turnTail(elbow, last)) {
        r = elbow;
    } else {
        // Neighbour and distance are read before the elbow is deleted, because both come from it.
        // The neighbour on side 0 is the member just downstream, which takes over the gap; a
        // distance no greater than the smallest extension leaves its arriveExtension unchanged.
        r = neighbourComponent(elbow, 0);
        const double distance = elbow->getUpstreamDistance(last);
        if (r != nullptr && distance > krv::kSmallestExtension) r->arriveExtension = distance;
        krv::delete_member(elbow);
    }
    // The constraint gets the elbow if it stayed, otherwise the member after it. That is null when
    // the elbow was the last member, which means nothing is stacked at the tail.
    if (RR_RouteConstraint* tail = getTailConstraintPtr(); tail != nullptr) tail->setFirstComponentPtr(r);
    return true;
}

// Finds r, the first member of the tail's stack, and p2, the member upstream of it, and puts the
// elbow between them. With no r the elbow is appended. A null result tells stackAtTail that there
// is nothing to do.
RR_BendOrElbow* RR_Branch::createTailElbow() {
    RR_RouteConstraint* tail = getTailConstraintPtr();
    RR_RouteConstraint* head = getHeadConstraintPtr();
    RR_PipingComponent* r = tail != nullptr ? tail->getFirstComponentPtr() : nullptr;
    RR_PipingComponent* s = lastMemberComponent();
    RR_PipingComponent* p2 = s;
    if (s != nullptr) {
        // A last member with no leave connection type is taken as the tail's stack, unless it
        // already ends the head's stack: both ends would then claim it.
        if (r == nullptr && s->getInt(*ATT_LCON) == kNoConnectionType &&
            (head == nullptr || head->getLastComponentPtr() != s))
            r = s;
        if (r != nullptr) p2 = neighbourComponent(r, 1);
        // A free reducing member just before the stack joins it. With members A, reducer, B and r
        // at B, r moves to the reducer and p2 to A, so the elbow stands between A and the reducer.
        // A user constraint set after the reducer prevents this, as the elbow would land on the
        // wrong side of it.
        if (p2 != nullptr && p2->isReducing() && p2->isHrelFalse() && !p2->hasConnectedBranches() && !p2->isStacked() &&
            !p2->isPositioned()) {
            RR_RouteConstraint* before = tail != nullptr ? tail->getPrevious() : nullptr;
            if (before == nullptr || !before->isUserConstraint() || krv::user_after_component(before) != p2) {
                r = p2;
                p2 = neighbourComponent(r, 1);
            }
        }
    }
    if (getInt(*ATT_TCON) == 0 && r != nullptr && (s == nullptr || s->getInt(*ATT_LCON) != kNoConnectionType))
        krv::rr_reportMessage(kTailTypeNotSet, "Tail connection type not set for Branch ", element());
    if (r == nullptr && head_tail_clear_ == 0 && checkTailConnection()) return nullptr;
    // A bore change before the tail stack is bridged by a trial reducer,
    // so that the elbow is chosen for the bore it will stand in.
    const double arrive_bore = r != nullptr ? r->getArriveBore() : (tail != nullptr ? tail->getArriveBore() : 0.0);
    // A bore that cannot be found comes out as 0, which the kSmallestBore test below takes as
    // unknown, so no reducer is tried for it.
    const double leave_bore = p2 != nullptr ? p2->getLeaveBore() : getHeadBore();
    RR_PipingComponent* reducer = nullptr;
    if (std::abs(arrive_bore) > kSmallestBore && std::abs(leave_bore) > kSmallestBore &&
        !rr_sameNominalBore(arrive_bore, leave_bore))
        reducer = selectReducer(p2, leave_bore, arrive_bore);
    RR_PipingComponent* after = reducer != nullptr ? reducer : p2;
    RR_BendOrElbow* elbow = after != nullptr ? rr_createBendOrElbow(0, *after)
                                             : rr_createBendOrElbow(0, static_cast<DB_ClientElement&>(*this));
    if (elbow != nullptr) {
        if (r != nullptr)
            insertMemberBefore(r, elbow);
        else
            appendMember(elbow);
    }
    // The trial reducer must outlive the choice of the elbow, which is made from it. It is then
    // taken out of the members, if it was entered there, before its element and the object go.
    if (reducer != nullptr) {
        if (isMember(reducer)) removeMember(reducer);
        reducer->deleteElement();
        delete reducer;
    }
    return elbow;
}

// Decides whether the elbow stays: on false the caller deletes it. A clash found here is reported
// but does not change the answer.
bool RR_Branch::turnTail(RR_BendOrElbow* elbow, RR_PipingComponent* lastStacked) {
    RR_RouteConstraint* tail = getTailConstraintPtr();
    RR_RouteConstraint* c = tail != nullptr ? tail->getPrevious() : nullptr;
    while (c != nullptr && c->isMultiPortConstraint()) c = c->getPrevious();
    bool turns = false;
    D3_Vector d = getTailDirection();
    if (lastStacked != nullptr) lastStacked->getArriveDirection(d);
    // A stack arriving along an axis needs no turn. A direction such as (0.707, 0.707, 0) has a
    // best axis product of 0.707, far from 1, and goes on to workPointDirection.
    if (c != nullptr && !krv::isAxisAligned(d) && head_tail_clear_ != 0) {
        turns = elbow->workPointDirection(0, c, lastStacked);
        if (!turns)
            krv::rr_reportMessage(kNoBendForTail, "Could not select bend to turn non-orthogonal tail", element());
    }
    if (turns) {
        // An elbow under a right angle passes the tail's owners in both ignore lists; at a right
        // angle or more they go in the second list and the first is empty.
        const std::vector<DB_Element> second = krv::end_owner_list(tail_component_ptr_);
        const std::vector<DB_Element> first =
            elbow->getDouble(*ATT_ANGL) < krv::kRightAngle ? second : std::vector<DB_Element>();
        if (elbow->clashFlags(first, second, nullptr, nullptr) != 0)
            krv::rr_reportMessage(kClashNearTail, "Unavoidable clash near tail", element());
    }
    return turns;
}
