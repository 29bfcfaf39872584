// A branch's list of route constraints for one routing: its head, the
// user's points, planes and racks in branch order, the constraints of the
// members that keep their place, and its tail. Members a rack or travel
// plane spans are locked on it while the list is built.
#include <algorithm>
#include <deque>
#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/branch_member_steps.h"
#include "piping/autorouter/component_constraint.h"
#include "piping/autorouter/end_constraints.h"
#include "piping/autorouter/multiport_constraint.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/rack_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/router/objects/component_factories.h"
#include "piping/router/services/rule_services.h"

namespace {

constexpr int kListMade = 11;
constexpr int kListRefused = 5;
constexpr int kListOutOfMemory = 8;
// A status of readUserConstraints, not an answer of the list building: createConstraintList turns
// this 17 into its own 8, and any other non-zero status into 5.
constexpr int kReadOutOfMemory = 17;
constexpr int kConstraintOffBranch = 724;
constexpr int kEmptyConstraintList = 727;
constexpr int kFixedButNotOriented = 740;
constexpr int kUserConstraintsUnreadable = 828;
// The rule that gives a component its minor orientation.
constexpr int kMinorOrientationRule = 837148;
// Port states of a tee that the route passes as a constraint of its own.
constexpr int kPortFromConnectedEnd = 0;
constexpr int kPortIsConnectedTail = 5;
constexpr int kPortIsConnectedHead = 6;

// Gives null for a null or non-user constraint, so a loop stepping with getNext stops at the
// list's end and at the first constraint of another kind without a separate test.
RR_UserConstraint* as_user_constraint(RR_RouteConstraint* constraint) {
    return constraint != nullptr && constraint->isUserConstraint() ? static_cast<RR_UserConstraint*>(constraint)
                                                                   : nullptr;
}

}  // namespace

// Looked up from the end's present bore at each call, so the answer follows setHeadBore.
double RR_Branch::getHeadMinTubeLength() const { return rr_getMinTubeLength(getHeadBore()); }

double RR_Branch::getTailMinTubeLength() const { return rr_getMinTubeLength(getTailBore()); }

RR_PipingComponent* RR_Branch::createMemberComponent(int type, int atEnd) {
    const DB_Noun* noun = nullptr;
    if (!DB_Noun::findNoun(type, noun) || noun == nullptr) return nullptr;
    RR_PipingComponent* last = lastMemberComponent();
    // On a branch without members there is nothing to create after, so even atEnd 1 falls back to
    // making the first member.
    DB_Element made = atEnd == 1 && last != nullptr ? last->createAfter(noun) : create(1, noun);
    if (made.isNull()) return nullptr;
    made->putAtt(*ATT_RLOC, 2);
    DB_Element specification;
    // One local serves both reads. Each attribute is written only when its read succeeds, so a
    // failed read leaves the new element's own value untouched.
    if (element()->getAtt(*ATT_ISPE, specification)) made->putAtt(*ATT_ISPE, specification);
    if (element()->getAtt(*ATT_TSPE, specification)) made->putAtt(*ATT_TSPE, specification);
    return RRconstructPipingComponentForRouter(made);
}

// Erases what it returns, so calling it again with the same component yields the next constraint
// anchored there, in list order, until null. A null component matches constraints placed before
// the first member. The caller must then link the constraint into the list or discard it.
RR_UserConstraint* RR_Branch::takeConstraintAfter(const RR_PipingComponent* component,
                                                  std::deque<RR_UserConstraint*>& list) {
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&](const RR_UserConstraint* c) { return c->getAfterComponent() == component; });
    if (at == list.end()) return nullptr;
    RR_UserConstraint* taken = *at;
    list.erase(at);
    return taken;
}

// Members hold plain pointers to the plane or rack they are locked on, so every member is searched
// and its matching pointers cleared before the delete; otherwise they would dangle. Null is
// accepted and ignored.
void RR_Branch::discardConstraint(RR_RouteConstraint* constraint) {
    if (constraint == nullptr) return;
    for (RR_PipingComponent* member = krv::next_piping_member(*this, nullptr); member != nullptr;
         member = krv::next_piping_member(*this, member)) {
        if (static_cast<RR_RouteConstraint*>(member->planeConstraint) == constraint) member->planeConstraint = nullptr;
        if (static_cast<RR_RouteConstraint*>(member->rackConstraint) == constraint) member->rackConstraint = nullptr;
    }
    delete constraint;
}

// The walk starts at the member following the constraint's anchor and includes its end member:
// with members A, B, C, D, a rack after A ending at C locks B and C. A constraint with no anchor
// starts after the head limit. On false, locks already made stay until the caller discards the
// constraints.
bool RR_Branch::lockComponentsOnRacksAndPlanes(const std::deque<RR_UserConstraint*>& user,
                                               RR_PipingComponent* headLimit) {
    for (RR_UserConstraint* constraint : user) {
        const bool rack = constraint->isRackConstraint();
        if (!rack && !constraint->isTravelPlane()) continue;
        RR_PipingComponent* after = constraint->getAfterComponent();
        if (after == nullptr) after = headLimit;
        RR_PipingComponent* last = constraint->getEndAfterComponent();
        // An end member owned by another branch would never be met in the walk, which would then
        // lock everything up to the end of this branch.
        if (last != nullptr && last->ownerObject() != this) {
            krv::rr_reportMessageInt(kConstraintOffBranch, "a constraint has an invalid after", constraint->getIndex(),
                                     element());
            return false;
        }
        // A constraint that ends where it starts spans no member. Without this test the walk would
        // begin beyond its end, never meet it and lock all the members that follow.
        if (last == after) continue;
        for (RR_PipingComponent* member = krv::next_piping_member(*this, after); member != nullptr;
             member = krv::next_piping_member(*this, member)) {
            const bool locked = rack ? member->lockOnRack(static_cast<RR_RackConstraint*>(constraint))
                                     : member->lockOnPlane(static_cast<RR_PlaneConstraint*>(constraint));
            if (!locked) return false;
            if (member == last) break;
        }
    }
    return true;
}

// The cases are tried in order: a member positioned by something other than the router, then a
// route limit, then a tee with connected branches. The first that fits decides the kind of
// constraint, so a fixed tee gets a component constraint, not a multiport one.
RR_RouteConstraint* RR_Branch::createComponentConstraint(RR_PipingComponent* component) {
    if (component->isPositioned() && !component->isRouterPositioned()) {
        if (!component->isOriented()) {
            // The rule gets one chance to orient the component. If it is still not oriented, that
            // is reported and ORIL is set, but the component keeps its constraint because its
            // position is fixed.
            rr_applyRule(component->element(), kMinorOrientationRule);
            if (!component->isOriented()) {
                krv::rr_reportInfo(kFixedButNotOriented, "Component has fixed position but not orientation",
                                   component->element(), DB_Element());
                component->putAtt(*ATT_ORIL, true);
            }
        }
        return new RR_ComponentConstraint(component);
    }
    // A limit needs a constraint even when it has no fixed position, since the list has no head or
    // tail constraint at that end. createConstraintList sets the flag before its walk for this
    // reason.
    if (component->isRouteLimit) return new RR_ComponentConstraint(component);
    auto* tee = dynamic_cast<RR_MultiPort*>(component);
    // A tee locked on a plane or rack is already held by that constraint, so it gets none of its
    // own.
    if (tee == nullptr || !tee->hasConnectedBranches() || tee->isLockedOnPlane() || tee->isLockedOnRack())
        return nullptr;
    D3_Point position;
    D3_Vector direction;
    unsigned char exact = 0;
    // Only the state matters here; the resolved position and direction are not kept. States other
    // than 0, 5 and 6 leave the tee without a constraint.
    const int state = tee->resolveBranchPort(position, direction, exact);
    if (state == kPortFromConnectedEnd || state == kPortIsConnectedTail || state == kPortIsConnectedHead)
        return new RR_MultiPortConstraint(tee);
    return nullptr;
}

// Walks the members once, starting with a null current for constraints that precede the first
// member. At each member its own constraint is appended first, then the user constraints placed
// after it, which gives branch order. An existing list is kept as it is, whatever limits are
// passed.
int RR_Branch::createConstraintList(RR_PipingComponent* headLimit, RR_PipingComponent* tailLimit) {
    if (head_constraint_ptr_ != nullptr) return kListMade;
    RR_HeadConstraint* head = nullptr;
    RR_TailConstraint* tail = nullptr;
    if (headLimit != nullptr) {
        headLimit->isRouteLimit = true;
    } else {
        head = new RR_HeadConstraint(this);
    }
    if (tailLimit != nullptr) {
        tailLimit->isRouteLimit = true;
    } else {
        tail = new RR_TailConstraint(this);
    }
    int status = 0;
    const std::vector<RR_UserConstraint*> read = readUserConstraints(status);
    std::deque<RR_UserConstraint*> user(read.begin(), read.end());
    // Usable only until head and tail join the queue below; from then on it would delete them
    // twice, and discard_left takes over.
    const auto discard_all = [&]() {
        for (RR_UserConstraint* left : user) discardConstraint(left);
        user.clear();
        delete head;
        delete tail;
    };
    if (status != 0) {
        discard_all();
        if (status == kReadOutOfMemory) return kListOutOfMemory;
        krv::rr_reportMessage(kUserConstraintsUnreadable, "Could not obtain user constraints from database",
                              element());
        return kListRefused;
    }
    // Must precede the walk, because createComponentConstraint asks whether a tee is locked on a
    // plane or rack.
    if (!lockComponentsOnRacksAndPlanes(user, headLimit)) {
        discard_all();
        return kListRefused;
    }
    // A head on a work point is reached in the walk, and the walk is
    // inside the route from there on; a head limit starts it at the limit.
    const bool head_in_walk = head != nullptr && head->getLastComponentPtr() != nullptr;
    bool inside = headLimit == nullptr && !head_in_walk;
    // Head goes to the front and tail to the back, so that among constraints anchored at the same
    // member the head is taken first and the tail last.
    if (head_in_walk) user.push_front(head);
    if (tail != nullptr) user.push_back(tail);
    RR_RouteConstraint* pending = head_in_walk ? nullptr : head;
    RR_PipingComponent* previous_fixed = nullptr;
    RR_UserConstraint* last = nullptr;
    RR_PipingComponent* current = nullptr;
    do {
        if (current != nullptr && inside) {
            bool tube_ok = true;
            if (current->needsOwnConstraint(pending, previous_fixed, tube_ok)) {
                pending = createComponentConstraint(current);
                if (pending != nullptr) {
                    pending->appendToBranch(this);
                    previous_fixed = current;
                    if (current->isPlacedByUser()) current->hasComponentConstraint = true;
                }
            } else {
                previous_fixed = current;
                current->hasComponentConstraint = true;
            }
        }
        if (head_in_walk && current == head->getLastComponentPtr()) inside = true;
        // Switched off after the limit's own constraint is appended but before the constraints
        // behind it are taken. With members A, B, C, D and limits B and C, constraints after B are
        // kept, while those after A, C and D are discarded.
        if (tailLimit != nullptr && current == tailLimit) inside = false;
        while (RR_UserConstraint* taken = takeConstraintAfter(current, user)) {
            // Constraints outside the stretch are freed with their locks. An end constraint that
            // goes this way is also forgotten, so the later clean-up does not free it again.
            if (!inside) {
                discardConstraint(taken);
                if (taken == head) head = nullptr;
                if (taken == tail) tail = nullptr;
                continue;
            }
            // Pending must already be the last link of the list. A head still waiting to be linked
            // does not match, so it is never deleted here.
            if (taken == tail && pending != nullptr && pending == tail_constraint_ptr_ && previous_fixed != nullptr &&
                previous_fixed->violatesMinTubeAtTail()) {
                // The fixed member meets the tail: the tail starts with it.
                taken->setFirstComponentPtr(pending->getFirstComponentPtr());
                // This constraint spans members, so those waiting at the same anchor move to its
                // end. With a rack from A to C and a point also after A, the point is taken when
                // the walk reaches C.
                delete pending;
            } else if (taken->getEndAfterComponent() != current) {
                for (RR_UserConstraint* other : user)
                    if (other->getAfterComponent() == current)
                        other->updateAfterComponent(taken->getEndAfterComponent());
            }
            taken->appendToBranch(this);
            pending = nullptr;
            previous_fixed = nullptr;
            last = taken;
        }
        current = krv::next_piping_member(*this, current);
        if (headLimit != nullptr && current == headLimit) inside = true;
    } while ((tail == nullptr || last != tail) && current != nullptr);
    // What the walk left goes; so does an end constraint it never linked.
    const auto discard_left = [&]() {
        for (RR_UserConstraint* left : user) {
            if (left == head) head = nullptr;
            if (left == tail) tail = nullptr;
            discardConstraint(left);
        }
        user.clear();
    };
    if (head_constraint_ptr_ != nullptr) {
        // A head without a work point is linked last, in front of whatever the walk built. On its
        // own it does not make a list: if nothing else was linked, the build is refused.
        if (head != nullptr && !head_in_walk) head->insertBefore(head_constraint_ptr_);
        discard_left();
        return kListMade;
    }
    krv::rr_reportMessage(kEmptyConstraintList, "a constraint has an invalid after", element());
    discard_left();
    // Nothing was linked, and any end still queued was set to null by discard_left, so what
    // remains here has no other owner.
    delete head;
    delete tail;
    return kListRefused;
}

// Moves only the first run of user constraints that share one anchor, and only if that anchor lies
// strictly before the work point. With members A, B, C and the work point at B, two points after A
// both become points after B. A null anchor counts as before every member.
void RR_Branch::matchHeadConstraintComponent() {
    RR_RouteConstraint* first = head_constraint_ptr_;
    if (first == nullptr || !first->isHeadConstraint()) return;
    RR_PipingComponent* work_point = first->getLastComponentPtr();
    RR_UserConstraint* user = as_user_constraint(first->getNext());
    if (work_point == nullptr || user == nullptr) return;
    const RR_PipingComponent* anchor = user->getAfterComponent();
    bool before = anchor == nullptr;
    RR_PipingComponent* member = krv::next_piping_member(*this, nullptr);
    for (; member != nullptr && member != work_point; member = krv::next_piping_member(*this, member))
        if (member == anchor) before = true;
    if (member == nullptr) {
        krv::rr_reportMessageInt(kConstraintOffBranch, "Constraint refers to component which cannot be found on Branch",
                                 user->getIndex(), element());
        return;
    }
    if (!before) return;
    // The run is compared with the anchor saved earlier, since each update changes what
    // getAfterComponent answers.
    for (; user != nullptr && user->getAfterComponent() == anchor; user = as_user_constraint(user->getNext()))
        user->updateAfterComponent(work_point);
}

// For each constraint with a component, pulls the user constraints that follow it out of its
// stretch. If the stretch runs from A to C, a point after B becomes a point after C. An anchor
// already at the stretch end is left alone.
void RR_Branch::matchConstraintComponents() {
    RR_PipingComponent* walk_from = krv::next_piping_member(*this, nullptr);
    for (RR_RouteConstraint* constraint = head_constraint_ptr_; constraint != nullptr;
         constraint = constraint->getNext()) {
        if (constraint->getComponentPtr() == nullptr) continue;
        RR_PipingComponent* stretch_end = constraint->getLastComponentPtr();
        RR_UserConstraint* user = as_user_constraint(constraint->getNext());
        while (user != nullptr) {
            const RR_PipingComponent* anchor = user->getAfterComponent();
            bool inside = false;
            RR_PipingComponent* member = walk_from;
            for (; member != nullptr && member != stretch_end; member = krv::next_piping_member(*this, member))
                if (member == anchor) inside = true;
            // The stretch end was not met from walk_from onwards, so the order cannot be judged;
            // the remaining constraints are left unmatched.
            if (member == nullptr) {
                krv::rr_reportMessageInt(kConstraintOffBranch,
                                         "Constraint refers to component which cannot be found on Branch",
                                         user->getIndex(), element());
                return;
            }
            if (!inside) {
                // Later searches start at this anchor, so a stretch end lying before it counts as
                // not found.
                if (user->getAfterComponent() != nullptr) walk_from = user->getAfterComponent();
                break;
            }
            for (; user != nullptr && user->getAfterComponent() == anchor; user = as_user_constraint(user->getNext())) {
                user->updateAfterComponent(stretch_end);
                // A moved tail must also begin behind the stretch. Its first component becomes the
                // member after the stretch end, or null when that was the last member.
                if (user->isTailConstraint()) user->setFirstComponentPtr(krv::next_piping_member(*this, stretch_end));
            }
        }
    }
}
