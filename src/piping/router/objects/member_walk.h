#pragma once
// The branch a router component is a member of, and its neighbours there:
// direction 1 the previous member (upstream), any other the next.
#include "piping/autorouter/branch.h"
#include "piping/router/objects/router_components.h"

namespace krv {

inline RR_Branch* owning_branch(const RR_PipingComponent& component) {
    return dynamic_cast<RR_Branch*>(component.ownerObject());
}

inline RR_PipingComponent* neighbour_of(const RR_PipingComponent* component, int direction) {
    if (component == nullptr) return nullptr;
    const RR_Branch* branch = owning_branch(*component);
    return branch == nullptr ? nullptr : branch->neighbourComponent(component, direction);
}

}  // namespace krv
