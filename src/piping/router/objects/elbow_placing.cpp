// A right-angled elbow of the user's put where the router had laid a bend of
// its own: the elbow takes over the bend's corner and the bend goes.
#include "piping/router/objects/router_components.h"

namespace {

constexpr int kAlreadyPlaced = 21;
constexpr int kTookBendsPlace = -1;

RR_PipingComponent* as_free_bend(DB_RouterObject* object, const RR_Elbow* self) {
    // The type test has to come before the static_cast, and the elbow itself never counts as the
    // bend to replace.
    if (object == nullptr || object == self || !object->isPipingComponent()) return nullptr;
    auto* component = static_cast<RR_PipingComponent*>(object);
    return component->isFreeRouterBend() ? component : nullptr;
}

}  // namespace

// Only a right-angled, unpositioned elbow with a free router bend at hand takes the short way;
// without the right angle or the bend, the general place decides. isRightAngled also fills the
// bore used for the final positioning.
int RR_Elbow::place(RR_PipingComponent* candidate, int end, bool singleTrial, RR_PipingComponent*& placedNextTo) {
    placedNextTo = this;
    double bore = 0.0;
    if (!isRightAngled(bore)) return RR_PipingComponent::place(candidate, end, singleTrial, placedNextTo);
    if (isPositioned()) return kAlreadyPlaced;

    RR_PipingComponent* bend = nullptr;
    if (candidate != nullptr && candidate->isFreeRouterBend()) {
        bend = candidate;
    } else if (candidate != nullptr) {
        bend = as_free_bend(end != 0 ? candidate->previousObject() : candidate->nextObject(), this);
    } else if (end == 0 && ownerObject() != nullptr) {
        // Without a candidate, only end 0 has a place to look: the first member of the owner.
        bend = as_free_bend(ownerObject()->firstMemberObject(), this);
    }
    if (bend == nullptr) return RR_PipingComponent::place(candidate, end, singleTrial, placedNextTo);

    DB_RouterObject* branch = bend->ownerObject();
    if (branch != nullptr) {
        branch->reorderElementAfter(bend, this);
        if (ownerObject() == branch) branch->removeMember(this);
        branch->insertMemberAfter(bend, this);
    }
    D3_Vector arrive;
    D3_Vector leave;
    // Directions and corner are read before the bend is deleted, since rr_repositionBend needs
    // them afterwards.
    bend->getArriveDirection(arrive);
    bend->getLeaveDirection(leave);
    const D3_Point corner = bend->getPosition();
    bend->deleteElement();
    delete bend;
    rr_repositionBend(*this, corner, arrive, leave, bore);
    return kTookBendsPlace;
}
