#pragma once
// The branch a router component is a member of, and the piping member
// beside an object, passing over members that are no piping component.
#include "piping/autorouter/branch.h"
#include "piping/router/objects/router_components.h"

namespace krv {

inline RR_Branch* owning_branch(const RR_PipingComponent& component) {
    return dynamic_cast<RR_Branch*>(component.ownerObject());
}

inline RR_PipingComponent* piping_member_beside(const DB_RouterObject* from, bool next) {
    for (DB_RouterObject* at = next ? from->nextObject() : from->previousObject(); at != nullptr;
         at = next ? at->nextObject() : at->previousObject())
        if (at->isPipingComponent()) return static_cast<RR_PipingComponent*>(at);
    return nullptr;
}

}  // namespace krv
