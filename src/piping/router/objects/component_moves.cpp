// The small moves placement is made of: a free component written at a
// position, slid along its own run, turned onto a direction, and connected
// to its neighbour past the attachment points between; and its rules
// tested and applied.
#include "piping/router/objects/member_walk.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/rule_services.h"

namespace {

constexpr int kMoveWritten = 0;
constexpr int kMoveNotWritten = 1;

// The attachment points that follow one another from the component's
// neighbour at the side; nearest the one next to the component, beyond the
// first member past them (null when none).
struct MoveAttachmentRun {
    RR_PipingComponent* nearest = nullptr;
    RR_PipingComponent* beyond = nullptr;
};

MoveAttachmentRun move_attachment_run(const RR_PipingComponent& component, int side) {
    MoveAttachmentRun run;
    RR_PipingComponent* at = RR_Branch::neighbourComponent(&component, side);
    while (at != nullptr && at->isAttachmentPoint()) {
        if (run.nearest == nullptr) run.nearest = at;
        at = RR_Branch::neighbourComponent(at, side);
    }
    run.beyond = at;
    return run;
}

}  // namespace

int RR_PipingComponent::setPosition(const D3_Point& position) {
    if (!isFree()) return kMoveNotWritten;
    return putAtt(*ATT_POS, position) ? kMoveWritten : kMoveNotWritten;
}

int RR_PipingComponent::moveBy(double distance, int end) {
    D3_Vector along;
    if (!(end == 0 ? getArriveDirection(along) : getLeaveDirection(along))) return kMoveNotWritten;
    return setPosition(getPosition() - along * distance);
}

namespace {

bool move_turn_end_onto(RR_PipingComponent& component, const D3_Vector& current, const D3_Vector& wanted) {
    const D3_Point at = component.getPosition();
    D3_Transform turn;
    if (!turn.setMapping(at, at, current, wanted)) return false;
    rr_transformComponent(component, turn);
    return true;
}

}  // namespace

bool RR_PipingComponent::setArriveDirection(const D3_Vector& direction) {
    D3_Vector current;
    if (!isFree() || !getArriveDirection(current)) return false;
    return move_turn_end_onto(*this, current, direction);
}

bool RR_PipingComponent::setLeaveDirection(const D3_Vector& direction) {
    D3_Vector current;
    if (!isFree() || !getLeaveDirection(current)) return false;
    return move_turn_end_onto(*this, current, direction);
}

bool RR_PipingComponent::testRule(int rule) const { return rr_testRule(element(), rule); }

int RR_PipingComponent::applyRule(int rule) { return rr_applyRule(element(), rule); }

// Attachment points mark places on the pipe and take no room (both their
// ends are where they stand, which a marker without catalogue geometry
// still tells): the component is connected to the member beyond them and
// then slid back onto the nearest one, keeping its own place in the
// database order.
bool RR_PipingComponent::connectToNeighbour(int side) {
    if (!isPositioned()) setPosition(D3_Point());
    const MoveAttachmentRun run = move_attachment_run(*this, side);
    if (run.nearest == nullptr) return rr_connectToNeighbour(*this, side);
    RR_Branch* branch = krv::owning_branch(*this);
    if (branch == nullptr) return rr_connectToNeighbour(*this, side);
    bool failed = false;
    if (side == 1) {
        branch->reorderElementAfter(run.beyond, this);
        failed = rr_connectToNeighbour(*this, 1);
        const D3_Point nearest_end = run.nearest->getPosition();
        D3_Point own_end;
        if (getArrivePosition(own_end)) moveBy((nearest_end - own_end).length(), 0);
        branch->reorderElementAfter(run.nearest, this);
    } else {
        branch->reorderElementBefore(run.beyond, this);
        failed = rr_connectToNeighbour(*this, 0);
        const D3_Point nearest_end = run.nearest->getPosition();
        D3_Point own_end;
        if (getLeavePosition(own_end)) moveBy((nearest_end - own_end).length(), 1);
        branch->reorderElementBefore(run.nearest, this);
    }
    return failed;
}
