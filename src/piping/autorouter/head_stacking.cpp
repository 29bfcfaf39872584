// The components that meet the branch head, stacked one after another from
// it, and the trial elbow after them that finds out whether the stack must
// turn to reach the first constraint: when it need not, the elbow goes and
// the member before it keeps the distance the elbow asked for.
#include "piping/autorouter/branch.h"
#include "piping/autorouter/branch_member_steps.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/autorouter/vector_helpers.h"
#include "piping/router/objects/connection_ends.h"
#include "piping/router/objects/placement_status.h"
#include "piping/router/services/database_services.h"
#include "piping/router/services/rule_services.h"

namespace placement = krv::placement;

namespace {

constexpr int kStackedToHead = 760;
constexpr int kNoBendForHead = 747;
constexpr int kClashNearHead = 773;

// Both sides of a positioned member made again against its neighbours.
void remake_head_side_connections(RR_PipingComponent& member, RR_PipingComponent*& out, RR_PipingComponent*& near) {
    member.connectionComponentsForFixed(1, out, nullptr);
    member.connectionComponentsForFixed(0, near, nullptr);
}

}  // namespace

// The order matters: the trial elbow goes in first, the members before it are stacked outward from
// the head, and only then does turnHead decide whether the elbow stays. The head constraint ends
// up holding the outermost member kept, or null when nothing stands before a removed elbow. Every
// path returns true, even when no elbow could be made and nothing was stacked; placement failures
// are only reported.
bool RR_Branch::stackAtHead() {
    RR_BendOrElbow* elbow = createHeadElbow();
    if (elbow == nullptr) return true;
    const std::vector<DB_Element> ignored = krv::end_owner_list(head_component_ptr_);
    RR_PipingComponent* r = krv::first_member(*this);
    RR_PipingComponent* following = neighbourComponent(r, 0);
    RR_PipingComponent* last = nullptr;
    RR_PipingComponent* near = nullptr;
    RR_PipingComponent* out = nullptr;
    if (r->isRouterPositioned()) {
        r->stackToHead();
    } else {
        if (!checkHeadConnection()) {
            // A stand-in elbow brings the head's own end to where a fitting would meet it.
            RR_BendOrElbow* stand_in = rr_createBendOrElbow(0, static_cast<DB_ClientElement&>(*this));
            if (stand_in != nullptr) {
                insertMemberFirst(stand_in);
                stand_in->stackToHead();
                krv::delete_member(stand_in);
            }
        }
        // Members already positioned stay where they are and only have their connections remade.
        // The walk leaves last on the final one, so the first moveAlongLeg below continues from
        // there.
        while (r != nullptr && r != elbow && r->isPositioned()) {
            remake_head_side_connections(*r, out, near);
            last = r;
            r = following;
            following = neighbourComponent(r, 0);
        }
        if (r != nullptr && r != elbow) r->insertConnectionComponentsAndPosition(1, out);
    }
    RR_RouteConstraint* head = getHeadConstraintPtr();
    while (r != nullptr && r != elbow) {
        krv::rr_reportInfo(kStackedToHead, "Component stacked to head", r->element(), DB_Element());
        int status = r->moveAlongLeg(near, last, 0, out, -1.0);
        // A clash counts against the member only if its flags include kClashSelf; any other clash
        // is cleared and the member stays. Other non-zero statuses pass through untouched.
        if (status == placement::kClashes &&
            (r->clashFlags(ignored, ignored, nullptr, nullptr) & placement::kClashSelf) == 0)
            status = 0;
        if (status != 0) {
            // A reducer that cannot stand before the elbow goes beyond it,
            // where the route's bore already is its leave bore.
            if (neighbourComponent(r, 0) == elbow && r->isReducing() &&
                (head == nullptr || head->getLastComponentPtr() != r)) {
                // The break comes before last is advanced, so turnHead and getDownstreamDistance
                // still measure from the member before the reducer.
                r->unposition();
                krv::move_member_after(*this, elbow, r);
                r = elbow;
                break;
            }
            // A reported member still counts as stacked: the loop goes on and places the next one
            // against it.
            r->reportPlacementFailure(status);
        }
        last = near = r;
        r = following;
        following = neighbourComponent(r, 0);
        if (r == nullptr) break;
        // The elbow always takes the second path, so it has been through positioning before
        // turnHead questions it.
        if (r->isPositioned() && r != elbow)
            remake_head_side_connections(*r, out, near);
        else
            r->insertConnectionComponentsAndPosition(1, out);
    }
    if (turnHead(elbow, last)) {
        r = elbow;
        RR_PipingComponent* outermost = nullptr;
        elbow->connectionComponentsForFixed(0, outermost, nullptr);
        if (outermost != nullptr) r = outermost;
    } else {
        // Asked afresh instead of using last, because other members can stand between last and the
        // elbow, and headNeedsTurn may have deleted some. It is null when the elbow is first in
        // the list. The distance has to be read before the elbow is deleted.
        r = neighbourComponent(elbow, 1);
        const double distance = elbow->getDownstreamDistance(last);
        if (r != nullptr && distance > krv::kSmallestExtension) r->leaveExtension = distance;
        krv::delete_member(elbow);
    }
    if (head != nullptr) {
        head->setLastComponentPtr(r);
        if (head->isUserConstraint()) static_cast<RR_UserConstraint*>(head)->updateAfterComponent(r);
    }
    return true;
}

// Finds the member p that ends the stack and puts the elbow right after it, or first in the list
// when p is null. If no elbow can be created, it returns null with the member list unchanged.
RR_BendOrElbow* RR_Branch::createHeadElbow() {
    RR_RouteConstraint* head = getHeadConstraintPtr();
    RR_PipingComponent* p = head != nullptr ? head->getLastComponentPtr() : nullptr;
    RR_PipingComponent* q = krv::first_member(*this);
    if (q != nullptr) {
        if (p == nullptr && q->getInt(*ATT_ACON) == kNoConnectionType) p = q;
        if (p != nullptr) q = neighbourComponent(p, 0);
        // A reducer right after the stack belongs to it unless a user
        // constraint holds the route to the stack's own bore.
        if (q != nullptr && q->isReducing() && !q->isStacked() && !q->isHrelFalse() && !q->hasConnectedBranches() &&
            !q->isPositioned()) {
            RR_RouteConstraint* next = head != nullptr ? head->getNext() : nullptr;
            // If the next user constraint's after component is p itself, p stays as it is and the
            // elbow goes in between p and the reducer. This also holds when both are null.
            if (next == nullptr || !next->isUserConstraint() || krv::user_after_component(next) != p) p = q;
        }
    }
    RR_BendOrElbow* elbow =
        p != nullptr ? rr_createBendOrElbow(0, *p) : rr_createBendOrElbow(0, static_cast<DB_ClientElement&>(*this));
    if (elbow == nullptr) return nullptr;
    if (p != nullptr)
        insertMemberAfter(p, elbow);
    else
        insertMemberFirst(elbow);
    return elbow;
}

// Returns true only when the elbow stays. No constraint beyond the multi-port ones, an
// axis-aligned leave direction, or an elbow that finds no direction all give false, and
// stackAtHead then deletes the elbow.
bool RR_Branch::turnHead(RR_BendOrElbow* elbow, RR_PipingComponent* lastStacked) {
    RR_RouteConstraint* head = getHeadConstraintPtr();
    RR_RouteConstraint* c = head != nullptr ? head->getNext() : nullptr;
    while (c != nullptr && c->isMultiPortConstraint()) c = c->getNext();
    bool turns = false;
    if (c != nullptr) {
        D3_Vector d = getHeadDirection();
        if (lastStacked != nullptr) lastStacked->getLeaveDirection(d);
        if (!krv::isAxisAligned(d)) {
            turns = headNeedsTurn(elbow, c, lastStacked);
            if (turns) {
                turns = elbow->workPointDirection(1, c, lastStacked);
                if (!turns)
                    krv::rr_reportMessage(kNoBendForHead, "Could not select bend to turn non-orthogonal head",
                                          element());
            }
        }
    }
    if (turns) {
        const std::vector<DB_Element> first = krv::end_owner_list(head_component_ptr_);
        // The second list matches the first only for an elbow of less than a right angle;
        // otherwise it is empty and excuses nothing. A clash found here is reported but does not
        // undo the turn.
        const std::vector<DB_Element> second =
            elbow->getDouble(*ATT_ANGL) < krv::kRightAngle ? first : std::vector<DB_Element>();
        if ((elbow->clashFlags(first, second, nullptr, nullptr) &
             (placement::kClashSelf | placement::kClashArriveSide)) != 0)
            krv::rr_reportMessage(kClashNearHead, "Unavoidable clash near head", element());
    }
    return turns;
}

// Answers false only when the stack already meets the tail's stack or points straight at it. Both
// false answers set head_tail_clear_ to 0; a call that finds it 0 sets it back to 1 and returns
// true without comparing the ends.
bool RR_Branch::headNeedsTurn(RR_BendOrElbow* elbow, RR_RouteConstraint* next, RR_PipingComponent* lastStacked) {
    if (head_tail_clear_ == 0 || next == nullptr || !next->isTailConstraint()) {
        head_tail_clear_ = 1;
        return true;
    }
    RR_PipingComponent* tail_first = next->getFirstComponentPtr();
    // Any member left between the elbow and the tail's first component means a turn. Two nulls
    // match, so a bare tail with nothing after the elbow goes on to the comparison.
    if (neighbourComponent(elbow, 0) != tail_first) return true;
    D3_Vector d = getHeadDirection();
    D3_Point p = getHeadPosition();
    if (lastStacked != nullptr) {
        lastStacked->getLeaveDirection(d);
        lastStacked->getLeavePosition(p);
    }
    // The first positioned member from the tail's stack onward gives the end to meet; if there is
    // none, the tail's own direction and position serve.
    RR_PipingComponent* f = tail_first;
    while (f != nullptr && !f->isPositioned()) f = neighbourComponent(f, 0);
    D3_Vector e = getTailDirection();
    D3_Point q = getTailPosition();
    if (f != nullptr) {
        f->getArriveDirection(e);
        f->getArrivePosition(q);
    }
    // The two directions must be opposite to cancel: a leave of (0.6, 0.8, 0) needs an arrive of
    // (-0.6, -0.8, 0).
    if (!krv::rr_isZeroVector(d + e)) return true;
    const D3_Vector v = q - p;
    if (v.length() <= rr_getTolerance()) {
        // The two stacks meet: whatever stood between them goes.
        RR_PipingComponent* between =
            lastStacked != nullptr ? neighbourComponent(lastStacked, 0) : krv::first_member(*this);
        // Stops short of the elbow, which stackAtHead still uses and deletes itself. The next
        // neighbour is fetched before each deletion.
        while (between != nullptr && between != elbow) {
            RR_PipingComponent* after = neighbourComponent(between, 0);
            krv::delete_member(between);
            between = after;
        }
        head_tail_clear_ = 0;
        return false;
    }
    // From p = (0, 0, 0) with d = (0.6, 0.8, 0), a tail at (300, 400, 0) gives the unit vector
    // (0.6, 0.8, 0), so no turn is needed. A tail at (-300, -400, 0) lies behind and gives true.
    if (krv::rr_vectorsEqual(v.unit(), d)) {
        head_tail_clear_ = 0;
        return false;
    }
    return true;
}
