// A sub-route reaching or leaving a balanced tee: the tee is turned to the
// directions settled, the reducers beside it are stacked against it, its
// rules are applied, and the connection components on either side are
// made again for where it now stands.
#include "piping/autorouter/branch.h"
#include "piping/autorouter/branch_member_steps.h"
#include "piping/autorouter/multiport_constraint.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/router/objects/member_walk.h"
#include "piping/router/objects/placement_status.h"
#include "piping/router/objects/router_components.h"

namespace {

namespace pl = krv::placement;

constexpr int kMaPortIsConnectedTail = 5;
constexpr int kMaPortIsConnectedHead = 6;

// What the router made between the tee and `last` (included) is taken
// away, element and object; false, and nothing taken, when `last` is not
// on that side of the tee or a member on the way is the user's, which
// must not be lost.
bool ma_remove_inserted(RR_PipingComponent& tee, RR_PipingComponent* last, bool next) {
    bool reached = false;
    for (RR_PipingComponent* at = krv::piping_member_beside(&tee, next); at != nullptr && !reached;
         at = krv::piping_member_beside(at, next)) {
        reached = at == last;
        if (!reached && !at->isCreatedByRouter()) return false;
    }
    if (!reached) return false;
    for (RR_PipingComponent* at = krv::piping_member_beside(&tee, next); at != nullptr;) {
        RR_PipingComponent* beyond = krv::piping_member_beside(at, next);
        const bool done = at == last;
        krv::delete_member(at);
        if (done) break;
        at = beyond;
    }
    return true;
}

}  // namespace

bool RR_MultiPortConstraint::prepareArrive() {
    bool arrive_side = false;
    D3_Vector branch_direction;
    if (arriveSettled == 0) {
        chooseArriveDirection();
        arriveSettled = 1;
        arrive_side = true;
        branch_direction = -leaveDirection;
    } else if (leaveSettled == 0) {
        chooseLeaveDirection();
        leaveSettled = 1;
        branch_direction = -arriveDirection;
    } else if (multiport->getPortState() == kMaPortIsConnectedHead) {
        arrive_side = true;
        branch_direction = -leaveDirection;
    } else {
        branch_direction = -arriveDirection;
    }
    const auto turn = [&] { multiport->orientPorts(position, arriveDirection, leaveDirection, branch_direction); };
    turn();

    // A reducer on the side the route does not come from is stacked
    // against the tee; one off the run's axis moves the tee by its offset.
    RR_Branch* branch = getBranch();
    RR_PipingComponent* next_member = krv::piping_member_beside(multiport, true);
    RR_RouteConstraint* tail = branch != nullptr ? branch->getTailConstraintPtr() : nullptr;
    const bool stacks = !arrive_side || tail == nullptr || tail->getFirstComponentPtr() != next_member;
    const auto stack = [&]() -> RR_PipingComponent* {
        if (!stacks) return nullptr;
        RR_PipingComponent* reducer = multiport->stackReducer(arrive_side ? 1 : 0);
        if (reducer != nullptr) (arrive_side ? lastComponent : firstComponent) = reducer;
        return reducer;
    };
    if (RR_PipingComponent* reducer = stack(); reducer != nullptr && !reducer->isStraight()) {
        D3_Vector offset;
        reducer->getOffset(offset);
        if (arrive_side) offset = -offset;
        reducer->unposition();
        position = position + offset;
        turn();
        stack();
    }

    int status = multiport->getMultiPortStatus(arrive_side ? 0 : 1);
    D3_Vector turned;
    if (arrive_side) {
        if (multiport->getArriveDirection(turned) && !krv::rr_vectorsEqual(turned, arriveDirection)) {
            alternativeArriveDirection = D3_Vector();
            arriveDirection = turned;
        }
    } else if (multiport->getLeaveDirection(turned) && !krv::rr_vectorsEqual(turned, leaveDirection)) {
        alternativeLeaveDirection = D3_Vector();
        leaveDirection = turned;
    }
    if (status == pl::kElevationFails) {
        multiport->applyRule(pl::kElevationRule);
        position = D3_Point(position.x(), position.y(), multiport->getPosition().z());
        turn();
        status = multiport->checkClash() != 0 ? pl::kClashes : 0;
    } else if (status == pl::kLocationFails) {
        multiport->applyRule(pl::kLocationRule);
        position = multiport->getPosition();
        if (multiport->checkClash() == 0) status = 0;
    }

    // Connection components the router put beside the tee before it moved
    // are made again; with none left on a side the tee makes its own.
    if (branch != nullptr) {
        if (firstComponent != multiport && firstComponent->isInsertedByRouter() &&
            ma_remove_inserted(*multiport, firstComponent, false))
            firstComponent = multiport;
        if (lastComponent != multiport && lastComponent->isInsertedByRouter() &&
            ma_remove_inserted(*multiport, lastComponent, true))
            lastComponent = multiport;
    }
    RR_PipingComponent* made = nullptr;
    firstComponent->connectionComponentsForFixed(1, made, nullptr);
    if (made != nullptr) firstComponent = made;
    made = nullptr;
    lastComponent->connectionComponentsForFixed(0, made, nullptr);
    if (made != nullptr) lastComponent = made;

    if (status == pl::kClashes) return multiport->clearObstructions();
    return status == 0;
}

void RR_MultiPortConstraint::prepareLeave() {
    if (multiport->getPortState() != kMaPortIsConnectedTail) return;
    RR_RouteConstraint* next = getNext();
    if (next != nullptr && next->isUserConstraint() &&
        static_cast<RR_UserConstraint*>(next)->getAfterComponent() == multiport)
        return;
    if (RR_PipingComponent* reducer = multiport->stackReducer(1); reducer != nullptr) lastComponent = reducer;
}
