// A fixed component's end given what it needs to meet the route: its
// connection components, the minimum tube, and an elbow where the end
// points off every axis towards the route constraint the route goes on to.
// The elbow is the neighbour the connection components are chosen against;
// it stays only when it turns the route to the constraint.
#include "piping/autorouter/branch.h"
#include "piping/autorouter/branch_member_steps.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/vector_helpers.h"
#include "piping/router/objects/connection_ends.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/objects/traced_operation.h"

namespace {

constexpr int kNoTurningBend = 779;

}  // namespace

int RR_PipingComponent::connectionComponentsForFixed(int end, RR_PipingComponent*& component,
                                                     RR_RouteConstraint* workPoint) {
    const RR_TracedOperation traced("router/connectionComponentsForFixed");
    component = this;
    if (needsNoConnection(end)) return kConnectionDone;
    if (!isPositioned()) return kConnectionNotApplicable;
    const int side = end == 1 ? 1 : 0;
    int result = kConnectionDone;
    RR_BendOrElbow* elbow = nullptr;
    bool off_axis = false;
    D3_Vector direction;
    if (connectsDirectly(side)) {
        reserveMinTubeAtEnd(side);
        if (workPoint != nullptr && (side == 0 ? getLeaveDirection(direction) : getArriveDirection(direction)) &&
            !krv::isAxisAligned(direction)) {
            elbow = insertElbow(side);
            if (elbow == nullptr) return kConnectionFailed;
            off_axis = true;
        }
    } else {
        if (connectsPastConstraintBend(side) || removeInsertedConnectionComponents(side)) return kConnectionDone;
        elbow = insertElbow(side);
        if (elbow == nullptr) return kConnectionFailed;
        elbow->unposition();
        result = insertConnectionComponents(side);
        const int towards_this = side == 1 ? 0 : 1;
        component = RR_Branch::neighbourComponent(elbow, towards_this);
        if (component != nullptr && component != this && component->isUnwantedFlange(elbow)) {
            krv::delete_member(component);
            component = RR_Branch::neighbourComponent(elbow, towards_this);
            if (!connectsDirectly(side)) {
                krv::rr_reportMessage(kConnectionMessage, "Fixed components too close ", element());
                krv::delete_member(elbow);
                component = this;
                return kConnectionFailed;
            }
        }
        if (component == nullptr) component = this;
        off_axis = workPoint != nullptr &&
                   (side == 0 ? component->getArriveDirection(direction) : component->getLeaveDirection(direction)) &&
                   !krv::isAxisAligned(direction);
    }
    bool turned = false;
    if (off_axis && elbow != nullptr) {
        turned = elbow->workPointDirection(end != 1 ? 1 : 0, workPoint, this);
        if (turned)
            component = elbow;
        else
            krv::rr_reportMessage(kNoTurningBend, "Could not select bend to turn non-orthogonal component",
                                  element());
    }
    if (!turned) krv::delete_member(elbow);
    return result;
}
