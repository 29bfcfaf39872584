/*
 * Keeps a branch's constraints as a doubly linked list whose two ends are held by the branch.
 * Appending and inserting set the neighbours' links and the branch's end pointers together, and
 * the destructor undoes both through unlink. The walk to the next route target relies on this when
 * it deletes constraints it passes. The remaining functions derive points and bend lengths for the
 * constraint kinds.
 */
#include "piping/autorouter/route_constraint.h"

#include <cmath>

#include "database/dictionary/attribute_definitions.h"
#include "piping/autorouter/branch.h"

namespace {

// The absolute components make an axis and its reverse give the same point: for (0,0,-1), the
// point (100,200,300) becomes (0,0,300). The axis must have unit length, since u enters the
// product twice.
D3_Point along_absolute_axis(const D3_Point& point, const D3_Vector& axis) {
    const D3_Vector u(std::abs(axis.x()), std::abs(axis.y()), std::abs(axis.z()));
    return D3_Point() + u * u.dot(point - D3_Point());
}

}  // namespace

RR_RouteConstraint::~RR_RouteConstraint() { unlink(); }

void RR_RouteConstraint::unlink() {
    // A detached copy points at neighbours that do not point back, so it clears only its own
    // links. For the sole constraint of a list, both ends of the branch are set to null.
    if (branch_ != nullptr && !detached_) {
        if (branch_->head_constraint_ptr_ == this) branch_->setHeadConstraintPtr(next_);
        if (previous_ != nullptr) previous_->next_ = next_;
        if (next_ != nullptr) next_->previous_ = previous_;
        if (branch_->tail_constraint_ptr_ == this) branch_->setTailConstraintPtr(previous_);
    }
    previous_ = nullptr;
    next_ = nullptr;
    branch_ = nullptr;
}

// The bend length counts only as far as the direction follows the axis: arriving at z 1000 along x
// still gives 1000 on the z axis.
D3_Point RR_RouteConstraint::getArriveForPlane(const D3_Vector& axis) {
    D3_Point position;
    D3_Vector direction;
    getArrivePosition(position);
    getArriveDirection(direction);
    return along_absolute_axis(position + direction * getArriveMinBendLength(), axis);
}

D3_Point RR_RouteConstraint::getLeaveForPlane(const D3_Vector& axis) {
    D3_Point position;
    D3_Vector direction;
    getLeavePosition(position);
    getLeaveDirection(direction);
    return along_absolute_axis(position + direction * getLeaveMinBendLength(), axis);
}

// Unlike the two inserts, this accepts a constraint whose branch is already set, provided it is
// the same branch and no links exist yet.
bool RR_RouteConstraint::appendToBranch(RR_Branch* branch) {
    if (branch == nullptr || (branch_ != nullptr && branch_ != branch) || previous_ != nullptr || next_ != nullptr)
        return false;
    // The only constraint of its list has no links but is still the list.
    if (branch_ != nullptr && branch->head_constraint_ptr_ == this) return false;
    branch_ = branch;
    if (RR_RouteConstraint* last = branch->tail_constraint_ptr_; last != nullptr) {
        last->next_ = this;
        previous_ = last;
    } else {
        branch->setHeadConstraintPtr(this);
    }
    branch->setTailConstraintPtr(this);
    return true;
}

bool RR_RouteConstraint::insertAfter(RR_RouteConstraint* other) {
    if (isLinked() || other == nullptr || other->branch_ == nullptr) return false;
    branch_ = other->branch_;
    previous_ = other;
    // Must be read before other's next link is overwritten, or the rest of the list would be lost.
    next_ = other->next_;
    if (next_ != nullptr) next_->previous_ = this;
    other->next_ = this;
    if (branch_->tail_constraint_ptr_ == other) branch_->setTailConstraintPtr(this);
    return true;
}

bool RR_RouteConstraint::insertBefore(RR_RouteConstraint* other) {
    if (isLinked() || other == nullptr || other->branch_ == nullptr) return false;
    branch_ = other->branch_;
    next_ = other;
    previous_ = other->previous_;
    if (previous_ != nullptr) previous_->next_ = this;
    other->previous_ = this;
    if (branch_->head_constraint_ptr_ == other) branch_->setHeadConstraintPtr(this);
    return true;
}

// With unflagged multiports M1 and M2 followed by a point P, M1 is handed out and stays in the
// list, M2 is deleted and P is returned. Callers must hold no pointer to a multiport that may be
// deleted here. The result is null when the list ends first.
RR_RouteConstraint* RR_RouteConstraint::getNextRouteTarget(RR_RouteConstraint*& passed_multiport) {
    RR_RouteConstraint* target = next_;
    if (target == nullptr || !target->isMultiPortConstraint()) {
        passed_multiport = nullptr;
        return target;
    }
    if (target->isRouteTarget()) {
        passed_multiport = nullptr;
        return target;
    }
    passed_multiport = target;
    target = target->next_;
    while (target != nullptr && target->isMultiPortConstraint() && !target->isRouteTarget()) {
        RR_RouteConstraint* passed = target;
        // Step on before the delete, because the destructor unlinks the passed constraint and its
        // next link goes with it.
        target = target->next_;
        delete passed;
    }
    return target;
}

// Without a component the arrive side falls back to the tail bore, and the leave side below to the
// head bore.
double RR_RouteConstraint::getBendLengthForArriveBore(const RR_PipingComponent* component) const {
    if (branch_ == nullptr) return 0.0;
    return branch_->getBendLength(component != nullptr ? component->getArriveBore() : branch_->getTailBore());
}

double RR_RouteConstraint::getBendLengthForLeaveBore(const RR_PipingComponent* component) const {
    if (branch_ == nullptr) return 0.0;
    return branch_->getBendLength(component != nullptr ? component->getLeaveBore() : branch_->getHeadBore());
}

void RR_UserConstraint::updateAfterComponent(RR_PipingComponent* component) {
    // Compared before the start changes: with start and end both at A, moving to B gives B and B,
    // while start A and end C give B and C.
    if (endAfterComponent == afterComponent) endAfterComponent = component;
    afterComponent = component;
}
