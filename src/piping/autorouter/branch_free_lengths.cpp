// How much straight pipe a branch end leaves before its nearest positioned member.
#include "piping/autorouter/branch.h"

// Measures from each branch end to its nearest positioned member, along the end's direction; -1
// means there is no such member or it has no point.
double RR_Branch::getHeadFreeLength() const {
    for (DB_RouterObject* at = firstMemberObject(); at != nullptr; at = at->nextObject()) {
        if (!at->isPipingComponent()) continue;
        const auto* member = static_cast<const RR_PipingComponent*>(at);
        if (!member->isPositioned()) continue;
        D3_Point arrive;
        if (!member->getArrivePosition(arrive)) return -1.0;
        return (arrive - getHeadPosition()).dot(getHeadDirection());
    }
    return -1.0;
}

// The tail direction points back into the branch: with the tail at x = 1000 facing -x and a leave
// at x = 600, the result is 400.
double RR_Branch::getTailFreeLength() const {
    for (DB_RouterObject* at = lastMemberObject(); at != nullptr; at = at->previousObject()) {
        if (!at->isPipingComponent()) continue;
        const auto* member = static_cast<const RR_PipingComponent*>(at);
        if (!member->isPositioned()) continue;
        D3_Point leave;
        if (!member->getLeavePosition(leave)) return -1.0;
        return (leave - getTailPosition()).dot(getTailDirection());
    }
    return -1.0;
}
