/*
 * Moves the kernel's current element to the n-th member of a type, of a counted type, or with an
 * implied tube after it. A world goes to find_across_mdb; elsewhere start_at_end turns first and
 * last into a list position and a plain direction before the member-by-member searches run. Those
 * searches share the current element and the list position: they step down into a member, test it
 * and return up when it does not fit. Without that return the next step would start inside the
 * rejected member. A fitting member is left current.
 */
#include "database/changes/krvdblib/counted_finds.h"

#include <array>
#include <cstdlib>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/changes/krvdblib/component_lists.h"
#include "database/changes/krvdblib/world_lists.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kQueryLibrariesFlag>;

constexpr int32_t kTubeLength = name_code("ITLE");
constexpr int32_t kCountedProperty = name_code("VISI");
constexpr std::array<int32_t, 2> kNoFrame{};  // lengths need no frame

bool count_first_at_position(int32_t direction, int32_t flags) {
    return (flags & 1) != 0 && direction == kDbDirectionBackward;
}

// Anything but forward comes back as forward, so first and last have to go through start_at_end
// before they are reversed.
int32_t reversed(int32_t direction) {
    return direction == kDbDirectionForward ? kDbDirectionBackward : kDbDirectionForward;
}

// Puts the list position at the start for first and at the end for last,
// answering the direction to go on in; false when the position cannot be
// put there.
bool start_at_end(int32_t& direction) {
    // The direction is rewritten even when the move then fails, so both callers give up on false
    // instead of going on with it.
    if (direction == kDbDirectionFromStart) {
        DBEFOR();
        direction = kDbDirectionForward;
    } else if (direction == kDbDirectionFromEnd) {
        DAFTER();
        direction = kDbDirectionBackward;
    } else {
        return true;
    }
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

// Whether an implied tube longer than the tolerance follows the current
// element.
bool long_tube_after_current() {
    if (!tube_follows_current()) return false;
    const ElementRef self = current_reference();
    std::array<float, 1> length{};
    int32_t count = 0;
    int32_t status = 0;
    GATREA(self, kImpliedTubeType, kTubeLength, 1, 1, 0, kNoFrame, 0, length, count, status);
    return status == 0 && count >= 1 && length[0] > GETTOL();
}

// The n-th implied tube in the direction; the element it follows is left
// current when found.
bool find_tube(int32_t direction, int32_t n, int32_t flags) {
    const bool from_head = direction == kDbDirectionFromStart;
    const bool at_end = direction == kDbDirectionFromStart || direction == kDbDirectionFromEnd;
    if (!start_at_end(direction)) return false;
    if (n < 0) {
        n = -n;
        direction = reversed(direction);
    }
    // Each long tube takes one off n, and the search stops with the element it follows still
    // current. For first with n = 2 and a long tube after the head, n drops to 1 here and the next
    // long tube answers.
    if (from_head && long_tube_after_current() && --n == 0) return true;
    if (direction == kDbDirectionForward) {
        // The tube of the member at the position lies ahead of it, so going forward tests that
        // member before moving on, unless bit 0 is set.
        if (!at_end && (flags & 1) == 0 && move_down(kDbDirectionAtPosition, 0)) {
            if (long_tube_after_current() && --n == 0) return true;
            return_up();
        }
        while (move_down(kDbDirectionForward, 1)) {
            if (long_tube_after_current() && --n == 0) return true;
            return_up();
        }
        return false;
    }
    // For last with n = 3, two members with long tubes bring n down to 1; if no other member has
    // one, the tube after the head is the third and the owner stays current.
    while (move_down(kDbDirectionBackward, 1)) {
        if (long_tube_after_current() && --n == 0) return true;
        return_up();
    }
    // Past the first member: the tube after the owner's head comes last.
    return n == 1 && long_tube_after_current();
}

// The n-th member whose type word is the type, each find followed by a
// return, then down to it.
bool find_typed_member(int32_t type, int32_t direction, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        DFINDI(direction, kTypeWordAttribute, type, type);
        if (db_last_error() != 0) {
            db_clear_error();
            return false;
        }
        return_up();
    }
    // The n-th find was followed by a return as well, so the member sought is the one at the list
    // position.
    return move_down(kDbDirectionAtPosition, 0);
}

bool counted_type(int32_t type_word) {
    bool counted = false;
    int32_t status = 0;
    ATNLOG(type_word, kCountedProperty, counted, status);
    return status == 0 && counted;
}

bool counted_member() {
    int32_t word = 0;
    return read_integer(kTypeWordAttribute, word) && counted_type(word);
}

}  // namespace

void ELFDTY(int32_t type, int32_t direction, int32_t n, int32_t flags, bool& found) {
    const Trace trace("krvdblib/ELFDTY");
    found = false;
    if (n == 0) return;
    if (type == kImpliedTubeType) {
        found = find_tube(direction, n, flags);
        return;
    }
    if (current_element_type() == kWorldType) {
        found = find_across_mdb(direction, n, type);
        return;
    }
    // Noted before start_at_end rewrites the direction: last becomes backward, and with bit 0 set
    // it would otherwise pass for previous and count a member at the position.
    const bool at_end = direction == kDbDirectionFromStart || direction == kDbDirectionFromEnd;
    if (!start_at_end(direction)) return;
    if (!at_end && n > 0 && count_first_at_position(direction, flags) && move_down(kDbDirectionAtPosition, 0)) {
        int32_t word = 0;
        if (read_integer(kTypeWordAttribute, word) && word == type && --n == 0) {
            found = true;
            return;
        }
        return_up();
    }
    // Reversing after the step above keeps a negative n from counting the member at the position:
    // next with -2 searches on as previous with 2.
    if (n < 0) {
        n = -n;
        direction = reversed(direction);
    }
    found = find_typed_member(type, direction, n);
}

void ELFIND(int32_t direction, int32_t n, int32_t flags, bool& found) {
    const Trace trace("krvdblib/ELFIND");
    found = false;
    // Unlike in ELFDTY, a negative n does not reverse the direction; it finds nothing.
    if (n <= 0) return;
    if (current_element_type() == kWorldType) {
        found = find_across_mdb(direction, n, 0);
        return;
    }
    if (count_first_at_position(direction, flags) && move_down(kDbDirectionAtPosition, 0)) {
        if (--n == 0) {
            found = true;
            return;
        }
        return_up();
    }
    // With this trace flag on, n counts members of whatever type, and move_down gets the direction
    // as it came in, first and last included.
    if (trace_flag<kNumberingValuesFlag>() != 0) {
        found = move_down(direction, n);
        return;
    }
    if (!start_at_end(direction)) return;
    found = find_counted_on(direction, n);
}

bool find_counted_on(int32_t direction, int32_t n) {
    while (move_down(direction, 1)) {
        // A member whose type is not counted leaves n alone: with n = 2 and members counted,
        // uncounted, counted, the third is found.
        if (counted_member() && --n == 0) return true;
        return_up();
    }
    return false;
}

}  // namespace krv
