/*
 * Moves the current element along a member list, with implied tubes counted in by NXTCMP. NATTA
 * and NATTA1 share step_member and go on from the list position of the current owner, while CFIND
 * and NXTCMP start from a member and go up to its owner first. BACKTU works under a stack guard;
 * the other steps leave the position where they arrive.
 */
#include "database/changes/krvdblib/member_steps.h"

#include <algorithm>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/component_lists.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kQueryLibrariesFlag>;

// One step; at the list end the position is left at the end of the list in
// the direction of travel.
void step_member(int32_t direction, bool skipping) {
    for (;;) {
        if (!move_down(direction, 1)) {
            if (direction == kDbDirectionBackward || direction == kDbDirectionFromEnd) {
                DBEFOR();
            } else {
                DAFTER();
            }
            db_clear_error();
            return;
        }
        if (!skipping || !switched_off_member()) return;
        // Back up to the list owner, whose position now stands on the skipped member, so the next
        // move_down goes past it.
        return_up();
        // A first or last step that landed on a skipped member goes on from
        // there, never back to the same end.
        if (direction == kDbDirectionFromStart) direction = kDbDirectionForward;
        if (direction == kDbDirectionFromEnd) direction = kDbDirectionBackward;
    }
}

}  // namespace

void NATTA(int32_t direction) {
    const Trace trace("krvdblib/NATTA");
    step_member(direction, true);
}

void NATTA1(int32_t direction) {
    const Trace trace("krvdblib/NATTA1");
    step_member(direction, false);
}

bool CFIND(int32_t direction) {
    const Trace trace("krvdblib/CFIND");
    ElementRef self{};
    ElementRef owner{};
    if (!read_reference(kOwnAttribute, self) || !read_reference(kDbOwnerAttribute, owner) ||
        is_null_reference(owner)) {
        return false;
    }
    // The short way holds when going up lands on the owner read from the element. Otherwise the
    // owner is made current and searched for the element by its own reference, so that its list
    // position stands there before the step.
    if (!return_up() || current_reference() != owner) {
        if (!go_to_reference(owner)) return false;
        DFINDF(kDbDirectionFromStart, kOwnAttribute, self);
        if (db_last_error() != 0 || !return_up()) {
            db_clear_error();
            return false;
        }
    }
    return move_down(direction, 1);
}

void NXTCMP(int32_t type_sought, int32_t direction, bool include, int32_t& type_found, bool& found) {
    const Trace trace("krvdblib/NXTCMP");
    const bool backward = direction == kDbDirectionBackward;
    found = true;
    // Seen backwards from a tube, the component before it is the current element itself, so
    // nothing moves; on the list owner there is no such component.
    if (backward && type_sought == kImpliedTubeType) {
        type_found = current_element_type();
        found = !at_component_list_owner();
        return;
    }
    // The tube is answered without moving. From A with a tube before B, the first call gives the
    // tube with A still current, and a second call seeking the tube type steps on to B.
    if (!backward && type_sought != kImpliedTubeType && tube_follows_current()) {
        type_found = kImpliedTubeType;
        return;
    }
    for (int32_t step = 0;; ++step) {
        if (!at_component_list_owner()) {
            int32_t status = 0;
            CRETUR(status);
            if (status != 0 || step == kMaxOwnerSteps) {
                type_found = 0;
                found = false;
                return;
            }
        } else if (backward) {
            DAFTER();
        } else {
            DBEFOR();
        }
        db_clear_error();
        // A failed backward step goes on below, because the owner it stays on may itself be
        // followed by a tube, which is then the answer.
        if (!move_down(direction, 1) && !backward) {
            type_found = 0;
            found = false;
            return;
        }
        type_found = current_element_type();
        if (backward) {
            if (tube_follows_current()) {
                type_found = kImpliedTubeType;
                return;
            }
            if (at_component_list_owner()) {
                found = false;
                return;
            }
        }
        if (include || type_found != kSkippableMemberType) return;
    }
}

void BACKTU(std::span<int32_t, 2> reference) {
    const Trace trace("krvdblib/BACKTU");
    const DB_StackGuard guard;
    if (!go_to_reference(reference)) return;
    if (!at_component_list_owner()) {
        int32_t status = 0;
        CRETUR(status);
        if (status != 0) return;
    }
    NATTA(kDbDirectionForward);
    const ElementRef reached = current_reference();
    // A null result leaves the caller's reference as it was, as do the early returns above.
    if (!is_null_reference(reached)) std::copy(reached.begin(), reached.end(), reference.begin());
}

int32_t IBPPT() {
    const Trace trace("krvdblib/IBPPT");
    int32_t state = 0;
    int32_t number = 0;
    DLOCN(state, number);
    db_clear_error();
    return state == -1 ? 1 : state == 1 ? 2 : 0;
}

}  // namespace krv
