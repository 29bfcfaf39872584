// The two bends of a plane's slot: which way each turns, where they stand,
// the placeholders made for them before routing and taken away after, and
// the slot's ends put back where the placement left them.
#include <utility>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/branch_member_steps.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/autorouter/vector_helpers.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/database_services.h"

namespace {

// The limit sits a little under ninety so that a stored angle of, say, 89.9 still counts as a
// right angle, while a 45-degree bend does not.
constexpr double kRightAngleLimit = 89.0;
constexpr double kNoSelection = -1.0;

bool turns_a_right_angle(const RR_PipingComponent& bend) {
    return bend.getDouble(*ATT_ANGL) > kRightAngleLimit;
}

// Moves a member to stand right after another in the list and in the
// database; first when the other is none or not the branch's.
void put_after(RR_Branch& branch, RR_PipingComponent* after, RR_PipingComponent* member) {
    // Without this test a member would be asked to follow itself.
    if (member == after) return;
    krv::move_member_after(branch, after != nullptr && after->ownerObject() == &branch ? after : nullptr, member);
}

// A slot bend turns a right angle until a 45-degree transfer makes it
// less; a bend fresh from its specification has no angle yet.
RR_BendOrElbow* new_slot_bend(RR_PipingComponent* after, RR_Branch& branch) {
    // The new bend is made from the member it will follow, or from the branch when there is none.
    // This does not settle its place in the list, which maybeCreateDummyBend sets later through
    // put_after.
    RR_BendOrElbow* bend = after != nullptr ? rr_createBendOrElbow(0, *after) : rr_createBendOrElbow(0, branch);
    if (bend == nullptr) return nullptr;
    bend->isConstraintBend = true;
    // The angle has to be set before updateSlotBends runs, because computeBendDirections reads it
    // through turns_a_right_angle and treats a smaller angle as a bend whose direction is already
    // settled.
    bend->putAtt(*ATT_ANGL, krv::kRightAngle);
    return bend;
}

}  // namespace

// Settles, for each slot bend, its off-plane direction and whether its turn is fixed.
// positionArriveBend and positionLeaveBend read these to choose the two legs, and removeDummyBend
// reads the flags to tell placeholders from bends that stay, so this must run before any of them.
void RR_PlaneConstraint::computeBendDirections() {
    RR_RouteConstraint* previous = getPrevious();
    RR_RouteConstraint* next = getNext();
    const bool weighted = getEffectivePackingMethod() == routing_plane_codes::kWeightedPacking;
    const double bend_length = getLeaveMinBendLength();

    if (isOwnBend(slot_start_bend_ptr_) && turns_a_right_angle(*slot_start_bend_ptr_)) {
        D3_Point leave;
        D3_Vector leaving;
        if (previous != nullptr) {
            previous->getLeavePosition(leave);
            previous->getLeaveDirection(leaving);
        }
        // The distance is measured from one bend length beyond the previous leave point, where a
        // bend's corner could first stand. Leaving (0,0,0) along +X with a length of 100 and a
        // slot start at (100,500,0), d is (0,500,0). The result is negated because an arrive
        // direction points back to where the pipe comes from.
        const D3_Vector d = getSlotStartPosition() - (leave + leaving * bend_length);
        arriveOffPlaneDirection = -krv::offPlaneDirection(d, arriveOffPlaneAxis, -absNormal);
        const bool previous_plane = previous != nullptr && previous->isPlaneConstraint();
        // After another plane the turn is fixed if that plane is an entry plane or this one is an
        // exit plane. After anything else, or nothing, weighted packing decides.
        arriveTurnFixed = previous_plane ? (previous->isEntryPlane() || isExitPlane()) : weighted;
    } else {
        // A bend that is not the plane's own, or turns less than a right angle, already has its
        // direction, so it is read from the bend. If there is no bend, or it cannot tell, the
        // earlier direction stays.
        arriveTurnFixed = 1;
        D3_Vector arrive;
        if (slot_start_bend_ptr_ != nullptr && slot_start_bend_ptr_->getArriveDirection(arrive))
            arriveOffPlaneDirection = arrive;
    }

    if (isOwnBend(slot_end_bend_ptr_) && turns_a_right_angle(*slot_end_bend_ptr_)) {
        D3_Point arrive;
        D3_Vector arriving;
        if (next != nullptr) {
            next->getArrivePosition(arrive);
            next->getArriveDirection(arriving);
        }
        // Mirrors the start: d runs from the slot end to one bend length before the next arrive
        // point. The arrive direction points back against the flow, so adding it steps towards the
        // slot, and the leave direction needs no negation.
        const D3_Vector d = (arrive + arriving * bend_length) - getSlotEndPosition();
        leaveOffPlaneDirection = krv::offPlaneDirection(d, leaveOffPlaneAxis, absNormal);
        const bool next_plane = next != nullptr && next->isPlaneConstraint();
        leaveTurnFixed = next_plane ? (next->isExitPlane() || isEntryPlane()) : weighted;
    } else {
        leaveTurnFixed = 1;
        D3_Vector leave;
        if (slot_end_bend_ptr_ != nullptr && slot_end_bend_ptr_->getLeaveDirection(leave))
            leaveOffPlaneDirection = leave;
    }

    // A bend that turns onto the plane is the router's to place; a
    // placeholder stays where it is put.
    if (slot_start_bend_ptr_ != nullptr) {
        // An unfixed turn marks whichever bend stands here, but a fixed turn marks just the
        // plane's own bend, so the status of a foreign bend is left alone.
        if (arriveTurnFixed == 0)
            slot_start_bend_ptr_->setPlacedByUser();
        else if (isOwnBend(slot_start_bend_ptr_))
            slot_start_bend_ptr_->setCreatedByRouter();
    }
    if (slot_end_bend_ptr_ != nullptr) {
        if (leaveTurnFixed == 0)
            slot_end_bend_ptr_->setPlacedByUser();
        else if (isOwnBend(slot_end_bend_ptr_))
            slot_end_bend_ptr_->setCreatedByRouter();
    }
}

// With a fixed turn the bend comes in from off the plane and leaves along the travel direction.
// With travel +X and an off-plane direction of -Z, the pipe rises from below and turns to +X.
// Otherwise it is a placeholder that comes in along the travel direction and turns to the normal.
// Failures are reported, not returned.
void RR_PlaneConstraint::positionArriveBend() {
    if (slot_start_bend_ptr_ == nullptr) {
        krv::rr_reportMessage(krv::kFirstDebugMessage,
                              "RR_PlaneConstraint::positionArriveBend (): slot_start_bend_ptr_ is NULL");
        return;
    }
    const bool fixed = arriveTurnFixed != 0;
    if (!rr_repositionBend(*slot_start_bend_ptr_, getSlotStartPosition(),
                           fixed ? arriveOffPlaneDirection : -travelDirection, fixed ? travelDirection : absNormal,
                           kNoSelection))
        krv::rr_reportMessage(krv::kFirstDebugMessage,
                              "in RR_PlaneConstraint::positionArriveBend (): rr_repositionBend () returned an error");
}

// The legs are swapped against positionArriveBend: a fixed turn comes in along the travel
// direction and goes off the plane, while a placeholder comes in from the normal's side and leaves
// along the travel direction.
void RR_PlaneConstraint::positionLeaveBend() {
    if (slot_end_bend_ptr_ == nullptr) {
        krv::rr_reportMessage(krv::kFirstDebugMessage,
                              "RR_PlaneConstraint::positionLeaveBend (): slot_end_bend_ptr_ is NULL");
        return;
    }
    const bool fixed = leaveTurnFixed != 0;
    if (!rr_repositionBend(*slot_end_bend_ptr_, getSlotEndPosition(), fixed ? -travelDirection : absNormal,
                           fixed ? leaveOffPlaneDirection : travelDirection, kNoSelection))
        krv::rr_reportMessage(krv::kFirstDebugMessage,
                              "in RR_PlaneConstraint::positionLeaveBend (): rr_repositionBend () returned an error");
}

void RR_PlaneConstraint::updateSlotBends() {
    computeBendDirections();
    // A bend held by a component constraint is placed by that constraint.
    if (slot_start_bend_ptr_ == nullptr || !slot_start_bend_ptr_->hasComponentConstraint) positionArriveBend();
    // A missing end bend is passed over silently, whereas a missing start bend goes to
    // positionArriveBend, which reports it.
    if (slot_end_bend_ptr_ != nullptr && !slot_end_bend_ptr_->hasComponentConstraint) positionLeaveBend();
}

void RR_PlaneConstraint::restorePlacedSlotStart() {
    slotStart = placedSlotStart;
    // The lane point is rebuilt from its base: with base (0,0,0), across +Y and offset 150 it is
    // (0,150,0). The fields are put back before the directions are computed and the bend is moved.
    lanePoint = laneBase + acrossDirection * laneOffset;
    computeBendDirections();
    positionArriveBend();
}

void RR_PlaneConstraint::restorePlacedSlotEnd() {
    slotEnd = placedSlotEnd;
    lanePoint = laneBase + acrossDirection * laneOffset;
    computeBendDirections();
    positionLeaveBend();
}

// Makes sure that both slot bends exist, then places them and puts them in order. Bends already
// there are kept, and false means that a bend could not be made.
bool RR_PlaneConstraint::maybeCreateDummyBend() {
    RR_Branch& branch = *branchPtr;
    const bool made_start = slot_start_bend_ptr_ == nullptr;
    if (made_start) {
        // After a travel plane the start bend follows that plane's last member.
        RR_PipingComponent* after = afterComponent;
        RR_RouteConstraint* previous = getPrevious();
        if (afterComponent != nullptr && previous != nullptr && previous->isPlaneConstraint() &&
            previous->isTravelPlane() && previous->getLastComponentPtr() != nullptr)
            after = previous->getLastComponentPtr();
        slot_start_bend_ptr_ = new_slot_bend(after, branch);
        if (slot_start_bend_ptr_ == nullptr) return false;
    }
    if (slot_end_bend_ptr_ == nullptr) {
        // When both ends follow the same member, the end bend has to follow the start bend, or the
        // two would stand in the wrong order.
        RR_PipingComponent* after =
            endAfterComponent == afterComponent ? slot_start_bend_ptr_ : endAfterComponent;
        slot_end_bend_ptr_ = new_slot_bend(after, branch);
        // The pointer is cleared as the bend is deleted, so none is left to a dead bend. A start
        // bend that was there before the call is kept.
        if (slot_end_bend_ptr_ == nullptr) {
            // A start bend made just now would be left behind with its element.
            if (made_start) krv::delete_member(std::exchange(slot_start_bend_ptr_, nullptr));
            return false;
        }
    }
    updateSlotBends();
    // The start bend is moved first because the end bend may be placed relative to it.
    put_after(branch, afterComponent, slot_start_bend_ptr_);
    // If the end bend is also afterComponent, the start bend has just been put behind it, and
    // going on would move the end bend behind the start bend.
    if (endAfterComponent == slot_end_bend_ptr_) return true;
    put_after(branch, endAfterComponent == afterComponent ? slot_start_bend_ptr_ : endAfterComponent,
              slot_end_bend_ptr_);
    return true;
}

// Takes away the plane's own bends whose turn was not fixed when computeBendDirections last ran;
// bends with a fixed turn stay in the branch.
void RR_PlaneConstraint::removeDummyBend() {
    if (slot_start_bend_ptr_ != nullptr && arriveTurnFixed == 0 && isOwnBend(slot_start_bend_ptr_))
        krv::delete_member(std::exchange(slot_start_bend_ptr_, nullptr));
    if (slot_end_bend_ptr_ != nullptr && leaveTurnFixed == 0 && isOwnBend(slot_end_bend_ptr_))
        krv::delete_member(std::exchange(slot_end_bend_ptr_, nullptr));
}
