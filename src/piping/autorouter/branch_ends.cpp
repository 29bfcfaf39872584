// The ends of a branch: the objects of what they hang on, and whether their
// positions come from a component, are locked by the user or are free.
#include "database/dictionary/attribute_definitions.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/router/objects/connection_ends.h"
#include "piping/router/services/rule_services.h"

namespace {

// Holds a branch's two end objects, works out for each end whether it is connected, locked or
// free, and writes end positions, directions, bores and connection types. The state methods keep
// their lock decisions in one small code shared by both ends, so asking about one end can settle
// the other as well. The connect methods fetch a point from the end object, bring it into the
// branch's frame and hand it to the setters, position first. When the tail has to follow the route
// instead, setTailFromLastComponent takes it from the last member.
constexpr int kHeadLocked = 1;
constexpr int kTailLocked = 2;
// Added to each decision made here, so that a decided code is never 0 even without a lock: 4 is no
// lock, 5 the head, 6 the tail, 7 both.
constexpr int kLocksDecided = 4;
constexpr int kInvalidNozzleConnection = 814;
constexpr int kFreeBranchWithoutComponents = 754;

constexpr int kConnected = 0;
constexpr int kLocked = 1;
// The free states reuse the class constants because callers such as findFixedPointDownstream and
// preparePlanes compare against those.
constexpr int kFreeTail = RR_Branch::kFreeTailState;
constexpr int kFreeHead = RR_Branch::kFreeHeadState;

// Only nozzles and piping components carry a count; a branch-to-branch connection or a null end
// passes through uncounted. The setters call this after their refusal check, so a refused object
// is not counted.
void count_end(RR_MUVOComponent* component) {
    if (component == nullptr) return;
    if (component->isNozzle()) {
        ++static_cast<RR_Nozzle*>(component)->branchEndCount;
    } else if (component->isPipingComponent()) {
        ++static_cast<RR_PipingComponent*>(component)->branchEndCount;
    }
}

}  // namespace

// Takes ownership of the component. An end that is already set is kept, and the call then deletes
// its argument, so the caller must not use that pointer afterwards. Passing null does not clear an
// end that is set.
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

// A nozzle without a CREF, or with a null one, is accepted silently. One that names another
// element is reported but still kept as the end, since the callers do not act on the result.
bool RR_Branch::checkNozzleConnection(const RR_Nozzle& nozzle) {
    DB_Element connection;
    if (!nozzle.element()->getAtt(*ATT_CREF, connection) || connection.isNull() || connection->ref() == ref())
        return true;
    krv::rr_reportInfo(kInvalidNozzleConnection, "Connection to #F is invalid", nozzle.element(), DB_Element());
    return true;
}

// A component other than a branch-to-branch connection settles the answer before any lock is
// looked at. Otherwise the stored code is used, and it is worked out here the first time it is
// needed.
int RR_Branch::headState() {
    const int locks = getBranchLocks();
    const auto decide_locks = [&] {
        int code = kLocksDecided;
        if (isLockedHead()) code += kHeadLocked;
        // The tail bit is left out when the tail has a component, because tailState tests that bit
        // first and would report the end as locked without looking at the component.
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
    // A head that was decided as not locked is asked again, so a lock set later is still noticed.
    // The bit is known to be clear at this point, so adding it is sound: 4 becomes 5, and 6
    // becomes 7.
    if (isLockedHead()) {
        setBranchLocks(locks + kHeadLocked);
        return kLocked;
    }
    return kFreeHead;
}

// Unlike headState, the stored lock bit is tested before the component.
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
        // A branch-to-branch connection counts as connected only while it can supply its end;
        // until then the tail is treated as free. The point itself is thrown away.
        return connection->getConnectedEnd(position, direction, bore, type) ? kConnected : kFreeTail;
    }
    if (locks != 0) return kFreeTail;
    int code = kLocksDecided;
    int state = kFreeTail;
    if (isLockedTail()) {
        code += kTailLocked;
        state = kLocked;
    }
    // One call settles both ends: with no components and both ends locked the code is 4 + 2 + 1 =
    // 7, and headState then answers from the stored bit.
    if (head_component_ptr_ == nullptr && isLockedHead()) code += kHeadLocked;
    setBranchLocks(code);
    return state;
}

void RR_Branch::setHeadPosition(const D3_Point& point) {
    // The state is asked before HPOS and LHEA are written, so a lock decision made by this call
    // cannot be swayed by its own writes.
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
    // Reads only the stored bits and decides nothing, so an undecided code of 0 lets the write
    // through. connectToHeadComponent therefore sets the position first, which gives headState the
    // chance to decide.
    if ((getBranchLocks() & kHeadLocked) != 0) return;
    putAtt(*ATT_HDIR, direction);
}

void RR_Branch::setTailDirection(const D3_Vector& direction) {
    if ((getBranchLocks() & kTailLocked) != 0) return;
    putAtt(*ATT_TDIR, direction);
}

namespace {

// Where an end component meets the branch, in that component's owner's
// frame; false when it cannot be had.
struct EndPoint {
    D3_Point position;
    D3_Vector direction;
    float bore = 0.0F;
    int type = 0;
};

bool end_point_of(const RR_Branch& branch, RR_MUVOComponent& component, bool head, EndPoint& end) {
    if (component.isBranchBranchConnection()) {
        if (!static_cast<RR_BranchBranchConnection&>(component).getConnectedEnd(end.position, end.direction,
                                                                                end.bore, end.type))
            return false;
        // Only the connected end's direction is turned round; piping components and nozzles hand
        // theirs on as given.
        end.direction = -end.direction;
        return true;
    }
    if (component.isPipingComponent()) {
        auto& piping = static_cast<RR_PipingComponent&>(component);
        const auto multiport = [&] {
            if (piping.hasConnectedBranches()) return true;
            krv::rr_reportMessage(krv::kFirstDebugMessage,
                                  head ? "RR_Branch::connectToHeadComponent () - head connectednon-multiport piping "
                                         "component"
                                       : "RR_Branch::connectToTailComponent () - tail connectednon-multiport piping "
                                         "component");
            return false;
        };
        // The two ends ask in a different order; which question fails
        // decides whether the debug line is written.
        if (head ? (!piping.isPositioned() || !multiport()) : (!multiport() || !piping.isPositioned())) return false;
        return piping.getBranchPortData(branch, &end.position, &end.direction, end.bore, end.type);
    }
    if (component.isNozzle()) return component.getFirstPPoint(end.position, end.direction, end.bore, end.type);
    krv::rr_reportMessage(krv::kFirstDebugMessage, head ? "unimplemented in RR_Branch::connectToHeadComponent ()"
                                                        : "unimplemented in RR_Branch::connectToTailComponent ()");
    return false;
}

// The end point brought from its component's owner into the branch's owner.
void end_into_branch_frame(const RR_Branch& branch, const RR_MUVOComponent& component, EndPoint& end) {
    // Goes through world coordinates. With plain shifts along x of 1000 for the component and 400
    // for the branch, a position of 50 is 1050 in the world and 650 for the branch. The direction
    // is applied as a vector, so shifts leave it alone.
    const D3_Transform to_branch = branch.getWorldTransform().inverse() * component.getWorldTransform();
    end.position = to_branch.apply(end.position);
    end.direction = to_branch.applyToVector(end.direction);
}

}  // namespace

// Nothing is written to the branch unless the end point could be had. True means that it was
// found, not that it was stored: the position and direction setters skip a locked head.
bool RR_Branch::connectToHeadComponent() {
    if (head_component_ptr_ == nullptr) return false;
    EndPoint end;
    if (!end_point_of(*this, *head_component_ptr_, true, end)) return false;
    end_into_branch_frame(*this, *head_component_ptr_, end);
    setHeadPosition(end.position);
    setHeadDirection(end.direction);
    setHeadBore(end.bore);
    setHeadConnectionType(end.type);
    return true;
}

bool RR_Branch::connectToTailComponent() {
    if (tail_component_ptr_ == nullptr) return false;
    EndPoint end;
    if (!end_point_of(*this, *tail_component_ptr_, false, end)) return false;
    end_into_branch_frame(*this, *tail_component_ptr_, end);
    setTailPosition(end.position);
    setTailDirection(end.direction);
    setTailBore(end.bore);
    setTailConnectionType(end.type);
    return true;
}

void RR_Branch::setTailFromLastComponent() {
    RR_PipingComponent* last = lastMemberComponent();
    if (last == nullptr || !last->isPositioned()) {
        krv::rr_reportMessage(kFreeBranchWithoutComponents, "#F is Free branch with no components - head & tail coincide",
                              element());
        // With no positioned member to follow, the tail is laid on the head, facing the opposite
        // way and with the same bore.
        setTailPosition(getHeadPosition());
        setTailDirection(-getHeadDirection());
        setTailBore(getHeadBore());
        return;
    }
    D3_Point position;
    D3_Vector direction;
    last->getLeave(direction, position);
    bool direction_written = false;
    if (last->isBendOrElbow() && static_cast<RR_BendOrElbow*>(last)->isConstraintBend) {
        RR_RouteConstraint* final_constraint = tail_constraint_ptr_;
        if (final_constraint != nullptr && final_constraint->isPlaneConstraint()) {
            // Steps back from the bend's leave point against the leave direction: a leave at x =
            // 1000 heading along +x with a length of 150 puts the tail at x = 850.
            position = position - direction * final_constraint->getArriveMinBendLength();
            // The tail now stands where the bend would turn off the plane:
            // that turn is no longer the plane's to hold.
            static_cast<RR_PlaneConstraint*>(final_constraint)->clearLeaveTurnFixed();
        }
        direction_written = true;
    }
    // The tail direction points back into the branch, hence the reversed leave direction.
    // getTailFreeLength relies on the same sense.
    if (!direction_written) setTailDirection(-direction);
    setTailPosition(position);
    setTailBore(last->getLeaveBore());
    int connection = 0;
    // A missing or zero TCON asks for no particular connection, so the position just set stands
    // without a check.
    if (!getAtt(*ATT_TCON, connection) || connection == 0 || checkTailConnection()) return;
    // One shortest tube further out the tail may connect; failing that, the
    // connection components the router put at the end are taken away in turn.
    position = position + direction * getTailMinTubeLength();
    for (;;) {
        // The connection check reads the branch itself, so each candidate position has to be
        // stored before it is tested. Only the first candidate includes the extra tube; later ones
        // are the bare leave point of the member that has become last.
        setTailPosition(position);
        if (checkTailConnection()) return;
        // Stops at the first member the router did not insert, so components from elsewhere are
        // never deleted here. When the loop gives up, the tail is not moved back.
        if (!last->isInsertedByRouter()) break;
        removeMember(last);
        last->deleteElement();
        delete last;
        last = lastMemberComponent();
        if (last == nullptr || !last->getLeave(direction, position)) break;
    }
    krv::rr_reportMessage(kConnectionMessage, "No suitable connection component found", element());
}

bool RR_Branch::checkHeadConnection() const { return rr_getConnectionFit(*this, 0) != 0; }

bool RR_Branch::checkTailConnection() const { return rr_getConnectionFit(*this, 1) != 0; }

// Holds only when the tail constraint directly follows the head constraint and both ends hang on
// piping components. Owners are compared by reference, and a null owner on either side gives
// false.
bool RR_Branch::headAndTailShareOwner() const {
    if (head_constraint_ptr_ == nullptr || head_constraint_ptr_->getNext() != tail_constraint_ptr_) return false;
    if (head_component_ptr_ == nullptr || tail_component_ptr_ == nullptr) return false;
    if (!head_component_ptr_->isPipingComponent() || !tail_component_ptr_->isPipingComponent()) return false;
    const DB_Element head_owner = head_component_ptr_->element()->owner();
    const DB_Element tail_owner = tail_component_ptr_->element()->owner();
    return !head_owner.isNull() && !tail_owner.isNull() && head_owner->ref() == tail_owner->ref();
}
