// The ends of a branch: the objects of what they hang on, and whether their
// positions come from a component, are locked by the user or are free.
#include "database/dictionary/attribute_definitions.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"

namespace {

constexpr int kHeadLocked = 1;
constexpr int kTailLocked = 2;
constexpr int kLocksDecided = 4;
constexpr int kInvalidNozzleConnection = 814;

constexpr int kConnected = 0;
constexpr int kLocked = 1;
constexpr int kFreeTail = RR_Branch::kFreeTailState;
constexpr int kFreeHead = RR_Branch::kFreeHeadState;

void count_end(RR_MUVOComponent* component) {
    if (component == nullptr) return;
    if (component->isNozzle()) {
        ++static_cast<RR_Nozzle*>(component)->branchEndCount;
    } else if (component->isPipingComponent()) {
        ++static_cast<RR_PipingComponent*>(component)->branchEndCount;
    }
}

}  // namespace

void RR_Branch::setHeadPtr(RR_MUVOComponent* component) {
    if (head_component_ptr_ != nullptr) {
        krv::rr_reportMessage(krv::kFirstDebugMessage, "RR_Branch::setHeadPtr() - head_component_ptr_ not NULL");
        // Refused, the object would have no owner at all.
        delete component;
        return;
    }
    head_component_ptr_ = component;
    if (component != nullptr && component->isNozzle()) checkNozzleConnection(*static_cast<RR_Nozzle*>(component));
    count_end(component);
}

void RR_Branch::setTailPtr(RR_MUVOComponent* component) {
    if (tail_component_ptr_ != nullptr) {
        krv::rr_reportMessage(krv::kFirstDebugMessage, "RR_Branch::setTailPtr() - tail_component_ptr_ not NULL");
        delete component;
        return;
    }
    tail_component_ptr_ = component;
    if (component != nullptr && component->isNozzle()) checkNozzleConnection(*static_cast<RR_Nozzle*>(component));
    count_end(component);
}

bool RR_Branch::checkNozzleConnection(const RR_Nozzle& nozzle) {
    DB_Element connection;
    if (!nozzle.element()->getAtt(*ATT_CREF, connection) || connection.isNull() || connection->ref() == ref())
        return true;
    krv::rr_reportInfo(kInvalidNozzleConnection, "Connection to #F is invalid", nozzle.element(), DB_Element());
    return true;
}

int RR_Branch::headState() {
    const int locks = getBranchLocks();
    const auto decide_locks = [&] {
        int code = kLocksDecided;
        if (isLockedHead()) code += kHeadLocked;
        if (tail_component_ptr_ == nullptr && isLockedTail()) code += kTailLocked;
        setBranchLocks(code);
    };
    if (head_component_ptr_ != nullptr) {
        if (!head_component_ptr_->isBranchBranchConnection()) return kConnected;
        if ((locks & kHeadLocked) != 0) return kLocked;
        if (locks != 0) return kConnected;
        decide_locks();
        return isLockedHead() ? kLocked : kConnected;
    }
    if ((locks & kHeadLocked) != 0) return kLocked;
    if (locks == 0) {
        decide_locks();
        return isLockedHead() ? kLocked : kFreeHead;
    }
    if (isLockedHead()) {
        setBranchLocks(locks + kHeadLocked);
        return kLocked;
    }
    return kFreeHead;
}

int RR_Branch::tailState() {
    const int locks = getBranchLocks();
    if ((locks & kTailLocked) != 0) return kLocked;
    if (tail_component_ptr_ != nullptr) {
        if (!tail_component_ptr_->isBranchBranchConnection()) return kConnected;
        D3_Point position;
        D3_Vector direction;
        float bore = 0.0F;
        int type = 0;
        const auto* connection = static_cast<const RR_BranchBranchConnection*>(tail_component_ptr_);
        return connection->getConnectedEnd(position, direction, bore, type) ? kConnected : kFreeTail;
    }
    if (locks != 0) return kFreeTail;
    int code = kLocksDecided;
    int state = kFreeTail;
    if (isLockedTail()) {
        code += kTailLocked;
        state = kLocked;
    }
    if (head_component_ptr_ == nullptr && isLockedHead()) code += kHeadLocked;
    setBranchLocks(code);
    return state;
}

void RR_Branch::setHeadPosition(const D3_Point& point) {
    if (headState() == kLocked) return;
    putAtt(*ATT_HPOS, point);
    putAtt(*ATT_LHEA, true);
}

void RR_Branch::setTailPosition(const D3_Point& point) {
    if (tailState() == kLocked) return;
    putAtt(*ATT_TPOS, point);
    putAtt(*ATT_LTAI, true);
}

void RR_Branch::setHeadDirection(const D3_Vector& direction) {
    if ((getBranchLocks() & kHeadLocked) != 0) return;
    putAtt(*ATT_HDIR, direction);
}

void RR_Branch::setTailDirection(const D3_Vector& direction) {
    if ((getBranchLocks() & kTailLocked) != 0) return;
    putAtt(*ATT_TDIR, direction);
}
