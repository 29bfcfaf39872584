#pragma once
// Small steps over a branch's member list that the stacking and placement
// operations share: the first member, the length of the members up to a
// component, a member taken out and deleted with its element, a member
// moved beside another in both orders, and the equipment of a nozzle end,
// which clash tests near that end ignore.
#include <vector>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/route_constraint.h"

namespace krv {

// An extension the dropped end elbow leaves its neighbour is kept above this.
inline constexpr double kSmallestExtension = 1e-6;
// Below it a trial end elbow's clash test also ignores the end's equipment
// on its other side.
inline constexpr double kRightAngle = 90.0;

inline RR_PipingComponent* first_member(const RR_Branch& branch) {
    DB_RouterObject* first = branch.firstMemberObject();
    return first != nullptr && first->isPipingComponent() ? static_cast<RR_PipingComponent*>(first) : nullptr;
}

// The piping member after current (the first when current is null),
// passing over members that are no piping component.
inline RR_PipingComponent* next_piping_member(const RR_Branch& branch, const RR_PipingComponent* current) {
    DB_RouterObject* next = current == nullptr ? branch.firstMemberObject() : current->nextObject();
    while (next != nullptr && !next->isPipingComponent()) next = next->nextObject();
    return static_cast<RR_PipingComponent*>(next);
}

// The sum of the members' lengths from first towards the direction, up to
// (not including) the component.
inline double length_up_to(RR_PipingComponent* first, int direction, const RR_PipingComponent* component) {
    double total = 0.0;
    for (RR_PipingComponent* at = first; at != nullptr && at != component;
         at = RR_Branch::neighbourComponent(at, direction))
        total += at->getLength();
    return total;
}

// The member goes from its list and from the database.
inline void delete_member(RR_PipingComponent* member) {
    if (member == nullptr) return;
    if (DB_RouterObject* list = member->ownerObject()) list->removeMember(member);
    member->deleteElement();
    delete member;
}

// Listed and ordered in the database just after ref (first when ref is null).
inline void move_member_after(RR_Branch& branch, RR_PipingComponent* ref, RR_PipingComponent* member) {
    branch.removeMember(member);
    if (ref != nullptr)
        branch.insertMemberAfter(ref, member);
    else
        branch.insertMemberFirst(member);
    branch.reorderElementAfter(ref, member);
}

inline std::vector<DB_Element> end_owner_list(const RR_MUVOComponent* end) {
    if (end == nullptr || !end->isNozzle()) return {};
    return {end->owner()};
}

inline RR_PipingComponent* user_after_component(RR_RouteConstraint* constraint) {
    if (constraint == nullptr || !constraint->isUserConstraint()) return nullptr;
    return static_cast<RR_UserConstraint*>(constraint)->getAfterComponent();
}

}  // namespace krv
