/*
 * Supplies the conditions at the two ends of a route: position, direction, bore, and bend and tube
 * lengths. Each constructor looks for a work point, a member component that stands in for the
 * branch end; without one the answers come from the branch's own head or tail. The head answers
 * for leaving and the tail for arriving, and lengths and bores asked of the opposite side are
 * reported and given as 0. A fixed tail without a work point can be given a temporary elbow, which
 * acts as its first component until removeDummyBend takes it out.
 */
#include "piping/autorouter/end_constraints.h"

#include <cmath>

#include "database/dictionary/attribute_definitions.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/plane_fit.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/autorouter/vector_helpers.h"
#include "piping/router/services/database_services.h"
#include "piping/router/services/rule_services.h"

namespace {

constexpr int kHeadWorkPointOutsideBranch = 800;
constexpr int kTailWorkPointOutsideBranch = 801;
// Offsets below this are rounding, not a stacked end.
constexpr double kSmallestOffset = 1e-6;

// Reports the call and carries on. The 0.0 lets the getters of lengths and bores report and return
// in one statement.
double wrong_side(std::string_view label) {
    krv::rr_reportMessage(krv::kFirstDebugMessage, label);
    return 0.0;
}

// An unset, null or no longer valid reference all come back as the null element, so the
// constructors treat a stale reference like a missing one, without a message.
DB_Element valid_reference(const RR_Branch& branch, const DB_Attribute& attribute) {
    DB_Element referenced;
    if (!branch.getReferenceAttribute(attribute, referenced) || referenced.isNull() || !referenced->isValid())
        return DB_Element();
    return referenced;
}

}  // namespace

// ---- Head ------------------------------------------------------------------------------

RR_HeadConstraint::RR_HeadConstraint(RR_Branch* branch) : RR_UserConstraint(nullptr, 0), head_branch_(branch) {
    const DB_Element named = valid_reference(*branch, *ATT_HWPT);
    if (named.isNull()) return;
    if (RR_PipingComponent* found = branch->findMemberComponent(named, nullptr, false)) {
        work_point_ = found;
        // New members go in after this component, so the route begins behind the head work point.
        updateAfterComponent(found);
    } else if (named->ref() != branch->ref()) {
        // A reference to the branch itself is accepted silently as meaning no work point. Anything
        // else that is not a member is reported, and the head itself is then used.
        krv::rr_reportMessage(kHeadWorkPointOutsideBranch, "head work point reference must be null or a component",
                              branch->element());
    }
}

// The work point is asked before the head state, so a free head with a placed work point still has
// a leave position.
bool RR_HeadConstraint::getLeavePosition(D3_Point& position) {
    if (work_point_ != nullptr && work_point_->getLeavePosition(position)) return true;
    if (head_branch_->headState() == RR_Branch::kFreeHeadState) return false;
    position = head_branch_->getHeadPosition();
    // A head at x = 1000 facing +x with an offset of 50 leaves at 1050. getPosition leaves out
    // both this offset and the work point.
    if (end_offset_ > kSmallestOffset) position = position + head_branch_->getHeadDirection() * end_offset_;
    return true;
}

bool RR_HeadConstraint::getLeaveDirection(D3_Vector& direction) {
    // Read into a local, so a work point that cannot answer does not disturb the caller's vector
    // before the head is tried.
    D3_Vector leave;
    if (work_point_ != nullptr && work_point_->getLeaveDirection(leave)) {
        direction = krv::dominantAxis(leave);
        return true;
    }
    if (head_branch_->headState() == RR_Branch::kFreeHeadState) return false;
    direction = krv::dominantAxis(head_branch_->getHeadDirection());
    return true;
}

bool RR_HeadConstraint::getPosition(D3_Point& position) {
    if (head_branch_->headState() == RR_Branch::kFreeHeadState) return false;
    position = head_branch_->getHeadPosition();
    return true;
}

RR_PipingComponent* RR_HeadConstraint::getFirstComponentPtr() {
    wrong_side("getFirstComponentPtr () on RR_HeadConstraint");
    return nullptr;
}

double RR_HeadConstraint::getArriveMinBendLength() {
    return wrong_side("getArriveMinBendLength () on RR_HeadConstraint");
}

double RR_HeadConstraint::getLeaveMinBendLength() {
    // The bore that sets the bend length follows the work point if there is one, since the pipe
    // leaves from there and its bore may differ from the head's.
    if (work_point_ != nullptr) return getBendLengthForLeaveBore(work_point_);
    return head_branch_->getBendLength(head_branch_->getHeadBore());
}

double RR_HeadConstraint::getArriveMinTubeLength() {
    return wrong_side("getArriveMinTubeLength () on RR_HeadConstraint");
}

double RR_HeadConstraint::getLeaveMinTubeLength() {
    if (work_point_ != nullptr) return work_point_->getLeaveMinTubeLength();
    return rr_getMinTubeLength(head_branch_->getHeadBore());
}

double RR_HeadConstraint::getLeaveOutsideDiameter() {
    if (work_point_ != nullptr) return work_point_->getOutsideDiameter();
    return head_branch_->getOutsideDiameter();
}

double RR_HeadConstraint::getArriveBore() { return wrong_side("getArriveBore () on RR_HeadConstraint"); }

double RR_HeadConstraint::getLeaveBore() {
    if (work_point_ != nullptr) return work_point_->getLeaveBore();
    return head_branch_->getHeadBore();
}

int RR_HeadConstraint::getNextPlaneFit() { return krv::rr_neighbourPlaneFit(*this, true); }

// ---- Tail ------------------------------------------------------------------------------

RR_TailConstraint::RR_TailConstraint(RR_Branch* branch) : RR_UserConstraint(nullptr, 0), tail_branch_(branch) {
    // A work point already set on the branch wins over the one named by the attribute.
    if (RR_PipingComponent* preset = branch->getTailWorkPointPtr()) {
        work_point_ = preset;
        // The route is inserted before the tail work point, hence after the member preceding it:
        // with members A, B, C and work point C, the after component is B.
        updateAfterComponent(branch->neighbourComponent(preset, 1));
        return;
    }
    const DB_Element named = valid_reference(*branch, *ATT_TWPT);
    if (named.isNull()) {
        // Without a work point the route goes in behind the last existing member.
        updateAfterComponent(branch->lastMemberComponent());
        return;
    }
    if (RR_PipingComponent* found = branch->findMemberComponent(named, nullptr, true)) {
        work_point_ = found;
        updateAfterComponent(branch->neighbourComponent(found, 1));
    } else {
        // Unlike at the head, a reference to the branch itself is reported here too. Work then
        // goes on as if no work point had been named.
        krv::rr_reportMessage(kTailWorkPointOutsideBranch, "no component for the tail working point",
                              branch->element());
        updateAfterComponent(branch->lastMemberComponent());
    }
}

RR_Branch* RR_TailConstraint::tailBranch() const {
    // Until the constraint is linked getBranch() is null, and the branch given to the constructor
    // is used instead.
    return getBranch() != nullptr ? getBranch() : tail_branch_;
}

bool RR_TailConstraint::getArrivePosition(D3_Point& position) {
    RR_Branch* branch = tailBranch();
    // The tail state is tested before the work point, the reverse of the head: a free tail has no
    // arrive position even if a work point exists.
    if (branch->tailState() == RR_Branch::kFreeTailState) return false;
    if (work_point_ != nullptr && work_point_->getArrivePosition(position)) return true;
    position = branch->getTailPosition();
    if (end_offset_ > kSmallestOffset) position = position + branch->getTailDirection() * end_offset_;
    return true;
}

bool RR_TailConstraint::getArriveDirection(D3_Vector& direction) {
    D3_Vector arrive;
    if (work_point_ != nullptr && work_point_->getArriveDirection(arrive)) {
        direction = krv::dominantAxis(arrive);
        return true;
    }
    RR_Branch* branch = tailBranch();
    // The direction is written even for a free tail, where the result is false, so callers must go
    // by the result and not by the vector.
    direction = krv::dominantAxis(branch->getTailDirection());
    return branch->tailState() != RR_Branch::kFreeTailState;
}

bool RR_TailConstraint::getPosition(D3_Point& position) {
    RR_Branch* branch = tailBranch();
    if (branch->tailState() == RR_Branch::kFreeTailState) return false;
    position = branch->getTailPosition();
    return true;
}

RR_PipingComponent* RR_TailConstraint::getLastComponentPtr() { return tailBranch()->lastMemberComponent(); }

RR_PipingComponent* RR_TailConstraint::getFirstComponentPtr() {
    // Null when there is neither a work point nor an elbow; the arrive getters then fall back on
    // other bores.
    return work_point_ != nullptr ? work_point_ : dummy_elbow_;
}

D3_Point RR_TailConstraint::getArriveForPlane(const D3_Vector& axis) {
    // A fixed tail uses the general rule. A free one has no position, so the plane before it must
    // supply the point; with no such plane the call is reported and a default point returned.
    if (tailBranch()->tailState() != RR_Branch::kFreeTailState) return RR_RouteConstraint::getArriveForPlane(axis);
    RR_RouteConstraint* previous = getPrevious();
    if (previous == nullptr || !previous->isPlaneConstraint()) {
        wrong_side("getArriveForPlane() on RR_TailConstraint with prev not Plane");
        return D3_Point();
    }
    // A free tail arrives at the plane's corner furthest along the axis.
    return static_cast<RR_PlaneConstraint*>(previous)->getEndFacing(-axis);
}

double RR_TailConstraint::getArriveMinBendLength() {
    if (RR_PipingComponent* first = getFirstComponentPtr()) return getBendLengthForArriveBore(first);
    // Not linked yet: nothing to measure against.
    if (getBranch() == nullptr) return 0.0;
    // With no component at the tail, the bend is sized by the bore of the member the pipe comes
    // from.
    return getBendLengthForLeaveBore(afterComponent);
}

double RR_TailConstraint::getLeaveMinBendLength() {
    return wrong_side("getLeaveMinBendLength () on RR_TailConstraint");
}

double RR_TailConstraint::getArriveMinTubeLength() {
    if (RR_PipingComponent* first = getFirstComponentPtr()) return first->getArriveMinTubeLength();
    return rr_getMinTubeLength(tailBranch()->getTailBore());
}

double RR_TailConstraint::getLeaveMinTubeLength() {
    return wrong_side("getLeaveMinTubeLength () on RR_TailConstraint");
}

double RR_TailConstraint::getLeaveOutsideDiameter() {
    return wrong_side("getLeaveOutsideDiameter () on RR_TailConstraint");
}

double RR_TailConstraint::getArriveBore() {
    if (RR_PipingComponent* first = getFirstComponentPtr()) return first->getArriveBore();
    return tailBranch()->getTailBore();
}

double RR_TailConstraint::getLeaveBore() { return wrong_side("getLeaveBore () on RR_TailConstraint"); }

int RR_TailConstraint::getPreviousPlaneFit() {
    // RR_ConnectedPlanes::solve then treats a run ending at a free tail as if no constraint
    // followed it.
    if (tailBranch()->tailState() == RR_Branch::kFreeTailState) return kNoPlaneFit;
    return krv::rr_neighbourPlaneFit(*this, false);
}

// True also covers the cases that need no elbow, a work point or a free tail; false means only
// that the elbow could not be made. One pointer holds the elbow, so pair each one made with a
// removeDummyBend before asking for the next.
bool RR_TailConstraint::maybeCreateDummyBend() {
    RR_Branch* branch = tailBranch();
    if (work_point_ != nullptr || branch->tailState() == RR_Branch::kFreeTailState) return true;
    RR_BendOrElbow* elbow = afterComponent != nullptr ? rr_createBendOrElbow(0, *afterComponent)
                                                      : rr_createBendOrElbow(1, *branch);
    if (elbow == nullptr) return false;
    elbow->isConstraintBend = true;
    // Must be set before getArriveMinBendLength is called below, which then measures the elbow's
    // own arrive bore rather than that of the after component.
    dummy_elbow_ = elbow;
    const D3_Vector arrive = branch->getTailDirection();
    // The elbow needs a leave direction square to its arrival. Arriving along x or z it leaves
    // along +y; arriving along y, in either sense, that would be no bend at all, so it leaves
    // along +x.
    const bool along_y = krv::rr_vectorsEqual(arrive, {0, 1, 0}) || krv::rr_vectorsEqual(arrive, {0, -1, 0});
    const D3_Vector leave = along_y ? D3_Vector(1, 0, 0) : D3_Vector(0, 1, 0);
    // The elbow sits one bend length upstream of the tail: with the tail at x = 5000, arriving
    // along +x and a length of 150, it is placed at 4850.
    rr_repositionBend(*elbow, branch->getTailPosition() - arrive * getArriveMinBendLength(), arrive, leave, -1.0);
    if (afterComponent != nullptr) {
        branch->insertMemberAfter(afterComponent, elbow);
    } else {
        branch->insertMemberFirst(elbow);
    }
    return true;
}

// Does nothing when no elbow was made, so it can be called after any result of
// maybeCreateDummyBend.
void RR_TailConstraint::removeDummyBend() {
    if (dummy_elbow_ == nullptr) return;
    RR_Branch* branch = tailBranch();
    // The preceding member is looked up while the elbow is still in the branch; afterwards there
    // would be nothing to search from.
    RR_PipingComponent* before = branch->neighbourComponent(dummy_elbow_, 1);
    dummy_elbow_->deleteElement();
    // The constraint deletes the elbow object itself once its element is gone, and clears the
    // pointer so that getFirstComponentPtr no longer hands it out.
    delete dummy_elbow_;
    dummy_elbow_ = nullptr;
    updateAfterComponent(before);
}
