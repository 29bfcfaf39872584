// A slot bend of the plane's own that turns nothing: the member before
// (after) it already leaves (arrives) where the bend stands, so the bend
// goes from the branch and the database.
#include "piping/autorouter/branch_member_steps.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/router/objects/router_components.h"

void RR_PlaneConstraint::removeOwnSlotStartBend() {
    if (slot_start_bend_ptr_ == nullptr || !isOwnBend(slot_start_bend_ptr_)) return;
    if (slot_end_bend_ptr_ == slot_start_bend_ptr_) slot_end_bend_ptr_ = nullptr;
    krv::delete_member(slot_start_bend_ptr_);
    slot_start_bend_ptr_ = nullptr;
}

void RR_PlaneConstraint::removeOwnSlotEndBend() {
    if (slot_end_bend_ptr_ == nullptr || !isOwnBend(slot_end_bend_ptr_)) return;
    if (slot_start_bend_ptr_ == slot_end_bend_ptr_) slot_start_bend_ptr_ = nullptr;
    krv::delete_member(slot_end_bend_ptr_);
    slot_end_bend_ptr_ = nullptr;
}
