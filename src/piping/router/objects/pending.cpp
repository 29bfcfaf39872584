// ---- Connection components ------------------------------------------------------------
// Inserting the connection components a component's ends need, and elbows
// beside it, is not built: nothing is inserted (not applicable, or no
// elbow); a free bend or elbow is set straight against its neighbour.
#include <cmath>

#include "piping/router/objects/router_components.h"
#include "piping/router/services/database_services.h"
#include "piping/router/services/rule_services.h"

namespace {

constexpr int kNoTrialMade = 14;
constexpr int kNotApplicable = 21;

}  // namespace

int RR_PipingComponent::connectionComponentsForFixed(int /*end*/, RR_PipingComponent*& component,
                                                     RR_RouteConstraint* /*workPoint*/) {
    component = nullptr;
    return kNotApplicable;
}

RR_BendOrElbow* RR_PipingComponent::insertElbow(int /*end*/) { return nullptr; }

int RR_PipingComponent::insertConnectionComponents(int /*end*/) { return kNotApplicable; }

// Without connection components a free bend or elbow is set directly
// against its neighbour, its arrive end on the previous member's leave end
// (end 1), or its leave end on the next member's arrive end, facing it;
// any other component stays where it is.
int RR_PipingComponent::insertConnectionComponentsAndPosition(int end, RR_PipingComponent*& last) {
    last = this;
    if (!isBendOrElbow()) return kNoTrialMade;
    DB_RouterObject* beside = end == 1 ? previousObject() : nextObject();
    if (beside == nullptr || !beside->isPipingComponent()) return kNoTrialMade;
    const auto* neighbour = static_cast<const RR_PipingComponent*>(beside);
    D3_Point meet;
    D3_Vector facing;
    const bool read = end == 1 ? neighbour->getLeavePosition(meet) && neighbour->getLeaveDirection(facing)
                               : neighbour->getArrivePosition(meet) && neighbour->getArriveDirection(facing);
    if (!read) return kNoTrialMade;
    const D3_Vector own = -facing;
    D3_Vector other(1.0, 0.0, 0.0);
    if (std::abs(own.dot(other)) > 0.5) other = D3_Vector(0.0, 1.0, 0.0);
    const D3_Vector arrive = end == 1 ? own : other;
    const D3_Vector leave = end == 1 ? other : own;
    if (!rr_positionFitting(*this, meet, arrive, leave, -1.0F)) return kNoTrialMade;
    D3_Point own_end;
    if (!(end == 1 ? rr_getArrivePosition(*this, own_end) : rr_getLeavePosition(*this, own_end))) return kNoTrialMade;
    if (!rr_positionFitting(*this, meet + (meet - own_end), arrive, leave, -1.0F)) return kNoTrialMade;
    return 0;
}


// ---- Stacking at the branch ends, the reducer rule -------------------------------------
// Held back until the trial connector is in: nothing is stacked and the
// reducer keeps its choice.
void RR_PipingComponent::stackToHead() {}
void RR_PipingComponent::stackToTail() {}
void RR_PipingComponent::applyReducerRule(bool /*atLeave*/) {}
