// The nearest point a tee's connected branch can be routed to: the first
// constraint downstream of the head (upstream of the tail) that knows its
// end, or where a trial elbow at the branch end or beside a fixed member
// would stand. Trial elbows and what came with them are taken away again.
#include "piping/autorouter/branch.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/vector_helpers.h"

namespace {

// Searches the constraint chain from one end of the branch and stops at the first constraint that
// yields a position. The two searches mirror each other: downstream works with arrive directions
// and points, upstream with leave ones. At a branch end or a component constraint a trial elbow is
// inserted and positioned, its position is copied out, and the elbow is deleted whether or not it
// gave a point. Connection components are cleared before the elbow goes, because the elbow marks
// one side of the stretch to clear. Members are looked up one step at a time, and a neighbour that
// is no piping component counts as none.
RR_PipingComponent* member_beside(const RR_PipingComponent* component, bool downstream) {
    DB_RouterObject* beside = downstream ? component->nextObject() : component->previousObject();
    return beside != nullptr && beside->isPipingComponent() ? static_cast<RR_PipingComponent*>(beside) : nullptr;
}

// The members strictly between the two, which the trial put there.
void remove_trial_members_between(RR_Branch& branch, RR_PipingComponent* from, const RR_PipingComponent* to) {
    // The neighbour of from is read afresh on each pass, since the previous one has been deleted.
    // A null to clears everything up to the first neighbour that is no piping component.
    for (RR_PipingComponent* member = member_beside(from, true); member != nullptr && member != to;
         member = member_beside(from, true)) {
        branch.removeMember(member);
        member->deleteElement();
        delete member;
    }
}

// The elbow leaves the member list and loses its element while the object still exists; deleting
// it first would leave the list with a dangling entry.
void remove_trial_elbow(RR_Branch& branch, RR_BendOrElbow* elbow) {
    branch.removeMember(elbow);
    elbow->deleteElement();
    delete elbow;
}

// A multiport that is a target of its own settles where it stands.
bool multiport_point(RR_RouteConstraint& constraint, D3_Point& position, D3_Vector& direction, bool& derived) {
    // The geometry is resolved first so that getPosition has a settled point to return. A
    // multiport gives no direction of its own, so the caller gets a default vector.
    constraint.resolveGeometry();
    direction = D3_Vector();
    derived = true;
    return constraint.getPosition(position);
}

}  // namespace

// The head itself is not examined; the walk starts at the constraint after it. limit matters only
// for turning an elbow beside a fixed component, and null falls back to the head. On false,
// direction may still hold the value of a constraint passed on the way.
bool RR_Branch::findFixedPointDownstream(RR_RouteConstraint* limit, D3_Point& position, D3_Vector& direction,
                                         bool& derived) {
    derived = false;
    RR_RouteConstraint* head = head_constraint_ptr_;
    if (head == nullptr) return false;
    for (RR_RouteConstraint* c = head->getNext(); c != nullptr; c = c->getNext()) {
        if (c->isMultiPortConstraint()) {
            if (c->isRouteTarget() && multiport_point(*c, position, direction, derived)) return true;
            continue;
        }
        c->getArriveDirection(direction);
        if (c->isTailConstraint()) {
            // A free tail has no place to aim at, so the search ends here without a trial.
            if (tailState() == kFreeTailState) return false;
            RR_BendOrElbow* elbow = createTailElbow();
            if (elbow == nullptr) continue;
            // Remembered before anything is inserted, because connection components may soon stand
            // between the elbow and this member. It marks where the later clearing stops.
            RR_PipingComponent* following = member_beside(elbow, true);
            bool found = false;
            if (following == nullptr) {
                // With nothing after the elbow, the tail is first brought up to date from its
                // component, and the elbow is then stacked against it. What this writes to the
                // branch's tail stays after the trial.
                found = tail_component_ptr_ == nullptr || connectToTailComponent();
                if (found) elbow->stackToTail();
            } else if (following->isPositioned()) {
                found = true;
                RR_PipingComponent* outermost = nullptr;
                elbow->insertConnectionComponentsAndPosition(0, outermost);
            }
            if (found) {
                // The neighbour is asked for again, as it may now be an inserted connection
                // component. The position is read only after the turn, so it is that of the elbow
                // as finally turned.
                turnTail(elbow, member_beside(elbow, true));
                position = elbow->getPosition();
                remove_trial_members_between(*this, elbow, following);
            }
            remove_trial_elbow(*this, elbow);
            if (found) {
                derived = true;
                return true;
            }
            continue;
        }
        if (c->isComponentConstraint()) {
            RR_PipingComponent* constrained = c->getComponentPtr();
            // The argument 1 puts the elbow before the component; the upstream search passes 0 to
            // put it after.
            RR_BendOrElbow* elbow = constrained != nullptr ? constrained->insertElbow(1) : nullptr;
            if (elbow == nullptr) continue;
            elbow->unposition();
            RR_PipingComponent* outermost = nullptr;
            elbow->insertConnectionComponentsAndPosition(0, outermost);
            D3_Vector leave;
            // An elbow whose leave direction already lies along an axis is taken as it stands.
            // Otherwise workPointDirection has to find it a direction, and the arrive direction is
            // then read again because the one taken from the constraint no longer applies.
            bool found = elbow->getLeaveDirection(leave) && krv::isAxisAligned(leave);
            if (!found && elbow->workPointDirection(0, limit != nullptr ? limit : head, constrained)) {
                found = true;
                elbow->getArriveDirection(direction);
            }
            if (found) {
                position = elbow->getPosition();
                remove_trial_members_between(*this, elbow, constrained);
            }
            remove_trial_elbow(*this, elbow);
            if (found) {
                derived = true;
                return true;
            }
            continue;
        }
        // Any other constraint answers with its own arrive point and needs no trial; one that has
        // none is passed over.
        if (c->getArrivePosition(position)) return true;
    }
    return false;
}

// Starts at the constraint before the tail and walks back. A null limit falls back to the tail.
bool RR_Branch::findFixedPointUpstream(RR_RouteConstraint* limit, D3_Point& position, D3_Vector& direction,
                                       bool& derived) {
    derived = false;
    RR_RouteConstraint* tail = tail_constraint_ptr_;
    if (tail == nullptr) return false;
    for (RR_RouteConstraint* c = tail->getPrevious(); c != nullptr; c = c->getPrevious()) {
        if (c->isMultiPortConstraint()) {
            if (c->isRouteTarget() && multiport_point(*c, position, direction, derived)) return true;
            continue;
        }
        c->getLeaveDirection(direction);
        if (c->isHeadConstraint()) {
            if (headState() == kFreeHeadState) return false;
            RR_BendOrElbow* elbow = createHeadElbow();
            if (elbow == nullptr) continue;
            RR_PipingComponent* preceding = member_beside(elbow, false);
            bool found = false;
            if (preceding == nullptr) {
                // Mirrors the tail case: the head is refreshed from its component before the elbow
                // is stacked on it, and a component that cannot supply its end point makes the
                // trial fail.
                found = head_component_ptr_ == nullptr || connectToHeadComponent();
                if (found) elbow->stackToHead();
            } else if (preceding->isPositioned()) {
                found = true;
                RR_PipingComponent* outermost = nullptr;
                elbow->insertConnectionComponentsAndPosition(1, outermost);
            }
            if (found) {
                turnHead(elbow, member_beside(elbow, false));
                position = elbow->getPosition();
                if (preceding != nullptr) remove_trial_members_between(*this, preceding, elbow);
            }
            remove_trial_elbow(*this, elbow);
            if (found) {
                derived = true;
                return true;
            }
            continue;
        }
        if (c->isComponentConstraint()) {
            // Coming from downstream, the last component of the constraint is met first, so the
            // elbow goes after that one.
            RR_PipingComponent* constrained = c->getLastComponentPtr();
            RR_BendOrElbow* elbow = constrained != nullptr ? constrained->insertElbow(0) : nullptr;
            if (elbow == nullptr) continue;
            elbow->unposition();
            RR_PipingComponent* outermost = nullptr;
            elbow->insertConnectionComponentsAndPosition(1, outermost);
            D3_Vector arrive;
            bool found = elbow->getArriveDirection(arrive) && krv::isAxisAligned(arrive);
            // Here the arrive side faces the fixed component, so that is the side tested for an
            // axis, and direction takes the elbow's new leave direction.
            if (!found && elbow->workPointDirection(1, limit != nullptr ? limit : tail, constrained)) {
                found = true;
                elbow->getLeaveDirection(direction);
            }
            if (found) {
                position = elbow->getPosition();
                remove_trial_members_between(*this, constrained, elbow);
            }
            remove_trial_elbow(*this, elbow);
            if (found) {
                derived = true;
                return true;
            }
            continue;
        }
        if (c->getLeavePosition(position)) return true;
    }
    return false;
}
