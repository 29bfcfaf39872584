// What a component's end needs of its neighbour: whether it meets it
// directly, the elbow a fixed end may need, the tube length kept free at
// an end, and the connection components the router put in earlier that
// have no room any more.
#include "piping/autorouter/branch.h"
#include "piping/autorouter/branch_member_steps.h"
#include "piping/router/objects/connection_ends.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/objects/traced_operation.h"
#include "piping/router/services/database_services.h"
#include "piping/router/services/rule_services.h"

// Answers what a component's end needs by comparing end points within rr_getTolerance() and by
// asking connectsDirectly about the member next in the list. The three free functions turn the end
// number into the arrive or leave accessor, so 1 is arrive and every other value is leave. The
// member functions work on the live member list: a trial elbow or a changed order has to be undone
// before the answer goes back, while removeInsertedConnectionComponents really deletes members. A
// pointer to a router-inserted neighbour may therefore be dead after that call.
bool rr_pointAtEnd(const RR_PipingComponent& component, int end, D3_Point& position) {
    return end == 1 ? component.getArrivePosition(position) : component.getLeavePosition(position);
}

void rr_setExtensionAtEnd(RR_PipingComponent& component, int end, double length) {
    if (end == 1)
        component.setArriveExtension(length);
    else
        component.setLeaveExtension(length);
}

double rr_minTubeAtEnd(const RR_PipingComponent& component, int end) {
    return end == 1 ? component.getArriveMinTubeLength() : component.getLeaveMinTubeLength();
}

bool RR_PipingComponent::needsNoConnection(int end) const {
    return getInt(end == 1 ? *ATT_ACON : *ATT_LCON) == kNoConnectionType;
}

int RR_PipingComponent::getConnectionCompatibility(int end) const { return rr_getConnectionFit(*this, end); }

// The elbow goes in on the outer side of the end and is joined by its opposite end, so for end 1
// it stands before this component and connects with its leave end. The caller decides whether it
// stays. Null means that there is no member list or that no elbow could be made.
RR_BendOrElbow* RR_PipingComponent::insertElbow(int end) {
    const RR_TracedOperation traced("router/insertElbow");
    DB_RouterObject* list = ownerObject();
    if (list == nullptr) return nullptr;
    RR_BendOrElbow* elbow = rr_createBendOrElbow(end == 1 ? 1 : 0, *this);
    if (elbow == nullptr) return nullptr;
    elbow->connectToNeighbour(end != 1 ? 1 : 0);
    if (end == 1)
        list->insertMemberBefore(this, elbow);
    else
        list->insertMemberAfter(this, elbow);
    return elbow;
}

// An inserted component is unwanted when its neighbours would touch without it: the leave point of
// the previous one lies on the arrive point of the next. The ignored member, such as the trial
// elbow of connectionComponentsForFixed, is stepped over. Whatever cannot be measured answers
// false, so the component is kept.
bool RR_PipingComponent::isUnwantedFlange(const RR_PipingComponent* ignored) const {
    const RR_TracedOperation traced("router/isUnwantedFlange");
    if (!isInsertedByRouter()) return false;
    const RR_PipingComponent* previous = RR_Branch::neighbourComponent(this, 1);
    const RR_PipingComponent* next = RR_Branch::neighbourComponent(this, 0);
    if (previous == nullptr || next == nullptr) return false;
    if (previous == ignored) previous = RR_Branch::neighbourComponent(previous, 1);
    if (next == ignored) next = RR_Branch::neighbourComponent(next, 0);
    // Stepping over the ignored member can run off the end of the list, so both sides are tested
    // again.
    if (previous == nullptr || next == nullptr) return false;
    if (!previous->isPositioned() || !next->isPositioned()) return false;
    D3_Point leave;
    D3_Point arrive;
    if (!previous->getLeavePosition(leave) || !next->getArrivePosition(arrive)) return false;
    return leave.distance(arrive) < rr_getTolerance();
}

void RR_PipingComponent::reserveMinTubeAtEnd(int end) {
    D3_Point far;
    bool far_read = false;
    if (const RR_PipingComponent* beside = RR_Branch::neighbourComponent(this, end); beside != nullptr) {
        far_read = end == 1 ? beside->getLeavePosition(far) : beside->getArrivePosition(far);
    } else if (const auto* branch = dynamic_cast<const RR_Branch*>(ownerObject()); branch != nullptr) {
        far = end == 1 ? branch->getHeadPosition() : branch->getTailPosition();
        far_read = true;
    }
    D3_Point own;
    // An end that already stands on its neighbour, or on the branch head or tail when it has no
    // neighbour, leaves no gap to keep free.
    if (far_read && rr_pointAtEnd(*this, end, own) && far.distance(own) < rr_getTolerance()) return;
    // A trial elbow tells whether the end would meet a fitting directly.
    bool meets_elbow = false;
    if (RR_BendOrElbow* elbow = insertElbow(end); elbow != nullptr) {
        // The answer must be read while the elbow is still the list neighbour, because the elbow
        // is deleted whichever way it turns out.
        meets_elbow = connectsDirectly(end);
        krv::delete_member(elbow);
        if (meets_elbow) return;
    }
    rr_setExtensionAtEnd(*this, end, rr_minTubeAtEnd(*this, end));
}

bool RR_PipingComponent::connectsPastConstraintBend(int end) {
    if (end == 1) return false;
    auto* bend = dynamic_cast<RR_BendOrElbow*>(RR_Branch::neighbourComponent(this, 0));
    if (bend == nullptr || !bend->isConstraintBend) return false;
    if (bend->nextObject() == nullptr) {
        const DB_Element branch = owner();
        if (!branch.isNull() && branch->getInt(*ATT_TCON) == 0) return true;
    }
    DB_RouterObject* list = ownerObject();
    if (list == nullptr) return false;
    // With the bend moved in front of this component, connectsDirectly(0) sees the member behind
    // the bend. The order has to be put back before returning, whatever the answer.
    list->reorderElementBefore(this, bend);
    const bool direct = connectsDirectly(0);
    list->reorderElementAfter(this, bend);
    return direct;
}

// True means that the end now connects directly. False does not mean that nothing changed:
// inserted components may have been deleted and the next one refitted, and the caller goes on with
// its own search.
bool RR_PipingComponent::removeInsertedConnectionComponents(int end) {
    RR_PipingComponent* first = RR_Branch::neighbourComponent(this, end);
    RR_PipingComponent* second = first == nullptr ? nullptr : RR_Branch::neighbourComponent(first, end);
    if (first == nullptr || second == nullptr || !first->isInsertedByRouter() || !second->isInsertedByRouter())
        return false;
    // The own end against the same end of the inserted ones: where one of
    // them stands on it, what lies between it and this end has no room.
    const int kind = end == 0 ? 0 : 1;
    D3_Point own;
    if (!rr_pointAtEnd(*this, kind, own)) return false;
    const int far_end = end != 1 ? 1 : 0;
    RR_PipingComponent* removed = nullptr;
    D3_Point at;
    // Example for end 0: with the own leave point at x = 100 and the first component's leave point
    // also at 100, that component has no length left to stand in and is deleted.
    if (rr_pointAtEnd(*first, kind, at) && at.distance(own) < rr_getTolerance()) {
        krv::delete_member(first);
        if (connectsDirectly(end)) return true;
        second->connectionComponentsForFixed(far_end, removed, nullptr);
        return false;
    }
    // The third component is refitted once the first two are gone, so it too has to be one the
    // router inserted.
    RR_PipingComponent* third = RR_Branch::neighbourComponent(second, end);
    if (third == nullptr || !third->isInsertedByRouter()) return false;
    if (!rr_pointAtEnd(*second, kind, at) || at.distance(own) >= rr_getTolerance()) return false;
    krv::delete_member(first);
    krv::delete_member(second);
    if (connectsDirectly(end)) return true;
    third->connectionComponentsForFixed(far_end, removed, nullptr);
    return false;
}
