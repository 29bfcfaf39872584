// Whether a fixed component can join the constraint before it or meet the
// tail directly: the straight tube between it and its fixed neighbour (the
// branch head, the branch tail) must lie on one line and be long enough,
// and must not clash.
#include <vector>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/database_services.h"
#include "piping/router/services/rule_services.h"

namespace {

constexpr int kViolatesMinimumTube = 815;
// Bits of the answer from clashFlags, so both can be set at once: 6 means both sides.
constexpr int kArriveSideClash = 2;
constexpr int kLeaveSideClash = 4;

const RR_Branch* owning_branch(const RR_PipingComponent& component) {
    const DB_RouterObject* owner = component.ownerObject();
    return owner != nullptr ? dynamic_cast<const RR_Branch*>(owner) : nullptr;
}

// The element of the branch end's component when that is a nozzle: its
// tube meets the nozzle and does not clash with it.
std::vector<DB_Element> nozzle_at(const RR_MUVOComponent* end) {
    if (end == nullptr || !end->isNozzle()) return {};
    return {end->element()};
}

}  // namespace

// Gives two answers: the result says whether a straight tube can join the previous component to
// this one, ok whether that tube is long enough. When the result is false, ok is just its initial
// true and says nothing.
bool RR_PipingComponent::checkMinTubeAfterPrevious(bool& ok) const {
    ok = true;
    const DB_RouterObject* before = previousObject();
    if (before == nullptr || !before->isPipingComponent()) return false;
    const auto& previous = *static_cast<const RR_PipingComponent*>(before);
    D3_Vector arrive;
    D3_Point arrive_at;
    D3_Vector leave;
    D3_Point leave_at;
    if (rr_getArrive(*this, arrive, arrive_at) != 0 || rr_getLeave(previous, leave, leave_at) != 0) return false;
    // Ends that face each other have opposite directions, whose sum is zero.
    if (!krv::rr_isZeroVector(arrive + leave)) return false;
    const double tolerance = rr_getTolerance();
    const D3_Vector step = arrive_at - leave_at;
    const double length = step.length();
    // Ends that touch need no tube, so no minimum applies; leaving here also keeps unit() from a
    // step without length.
    if (length <= tolerance) return true;
    // The step must run forwards along leave: a component lying behind the previous one's end
    // gives the opposite direction and fails.
    if (!krv::rr_isZeroVector(step.unit() - leave)) return false;
    // With a minimum of 100 and a tolerance of 1, a length of 99.5 passes and 98 does not.
    if (getArriveMinTubeLength() - tolerance > length) ok = false;
    return true;
}

bool RR_PipingComponent::checkMinTubeAfterHead(bool& ok) const {
    ok = true;
    const RR_Branch* branch = owning_branch(*this);
    // Only the first member of the branch can meet the head directly.
    if (branch == nullptr || previousObject() != nullptr) return false;
    D3_Vector arrive;
    D3_Point arrive_at;
    if (rr_getArrive(*this, arrive, arrive_at) != 0) return false;
    const D3_Vector head = branch->getHeadDirection();
    if (!krv::rr_isZeroVector(arrive + head)) return false;
    const D3_Vector step = arrive_at - branch->getHeadPosition();
    if (krv::rr_isZeroVector(step)) return true;
    const double tolerance = rr_getTolerance();
    const double length = step.length();
    if (length <= tolerance) return true;
    if (!krv::rr_isZeroVector(step.unit() - head)) return false;
    if (getArriveMinTubeLength() - tolerance > length) ok = false;
    return true;
}

bool RR_PipingComponent::checkMinTubeBeforeTail(bool& ok) const {
    ok = true;
    const RR_Branch* branch = owning_branch(*this);
    if (branch == nullptr) return false;
    // Members put in by the router may stand between this component and the tail and are ignored;
    // any other member there rules out a direct tube.
    for (const DB_RouterObject* after = nextObject(); after != nullptr; after = after->nextObject()) {
        if (!after->isPipingComponent() || !static_cast<const RR_PipingComponent*>(after)->isInsertedByRouter())
            return false;
    }
    D3_Vector leave;
    D3_Point leave_at;
    if (rr_getLeave(*this, leave, leave_at) != 0) return false;
    if (!krv::rr_isZeroVector(leave + branch->getTailDirection())) return false;
    const D3_Vector step = branch->getTailPosition() - leave_at;
    if (krv::rr_isZeroVector(step)) return true;
    if (!krv::rr_isZeroVector(step.unit() - leave)) return false;
    // The minimum is held against a component only when the router neither created nor positioned
    // it.
    if (isCreatedByRouter() || isRouterPositioned()) return true;
    if (getLeaveMinTubeLength() > step.length()) ok = false;
    return true;
}

bool RR_PipingComponent::arriveTubeClashes(const std::vector<DB_Element>& excluded) const {
    return (clashFlags(excluded, excluded, nullptr, nullptr) & kArriveSideClash) != 0;
}

bool RR_PipingComponent::leaveTubeClashes(const std::vector<DB_Element>& excluded) const {
    return (clashFlags(excluded, excluded, nullptr, nullptr) & kLeaveSideClash) != 0;
}

// False means the component joins the given constraint, whose last component it becomes; true
// means it needs one of its own. A tube that is too short does not change that answer and is
// passed on through tube_ok alone.
bool RR_PipingComponent::needsOwnConstraint(RR_RouteConstraint* constraint, RR_PipingComponent* upstream,
                                            bool& tube_ok) {
    tube_ok = true;
    if (isLockedOnRack() || isLockedOnPlane() || constraint == nullptr) return true;
    if (upstream != nullptr) {
        // The geometry is tested first: it sets tube_ok, and the clash check runs only once a
        // straight tube is possible and upstream is found to hold no lock.
        if (checkMinTubeAfterPrevious(tube_ok) && !upstream->isLockedOnPlane() && !upstream->isLockedOnRack() &&
            !upstream->leaveTubeClashes({})) {
            if (!constraint->isHeadConstraint()) {
                RR_PipingComponent* added = nullptr;
                upstream->connectionComponentsForFixed(0, added, nullptr);
                connectionComponentsForFixed(1, added, nullptr);
            }
            constraint->setLastComponentPtr(this);
            return false;
        }
        return true;
    }
    const RR_Branch* branch = owning_branch(*this);
    if (checkMinTubeAfterHead(tube_ok) &&
        !arriveTubeClashes(nozzle_at(branch != nullptr ? branch->getHeadPtr() : nullptr))) {
        constraint->setLastComponentPtr(this);
        return false;
    }
    return true;
}

// True means the component can meet the tail with a straight tube that does not clash, whatever
// the tube's length; a short one is only reported.
bool RR_PipingComponent::violatesMinTubeAtTail() const {
    if (isFree() && !isRouteLimit) return false;
    if (isLockedOnPlane() || isLockedOnRack()) return false;
    bool tube_ok = true;
    const RR_Branch* branch = owning_branch(*this);
    if (!checkMinTubeBeforeTail(tube_ok) ||
        leaveTubeClashes(nozzle_at(branch != nullptr ? branch->getTailPtr() : nullptr)))
        return false;
    // branch is not null here, since checkMinTubeBeforeTail answers false without one.
    if (!tube_ok) krv::rr_reportMessage(kViolatesMinimumTube, "Violates Minimum Tube Length", branch->element());
    return true;
}
