/*
 * Turns kernel moves, which work on a hidden current element, into functions that take an element
 * and return one. Each step runs under a stack guard, goes to the given element, moves, and reads
 * back what has become current. Sibling steps first go up to the owner and find the element's
 * place in its list; member steps move straight down from the element. Failed kernel calls return
 * 0, and their errors are cleared.
 */
#include "database/objects/stored_steps.h"

#include <array>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/current_element_reference.h"
#include "database/objects/stack_guard.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

using Words = std::array<int32_t, 2>;

DB_Element current_element() { return DB_Element(current_element_reference()); }

// From the current element to its owner, the list position on the element it
// came from.
bool return_to_owner() {
    Words self{};
    Words owner{};
    // The order matters: both references are read while the element is still current. The search
    // in the owner's list then sets the position from which a relative move can count, and the
    // return makes the owner current again.
    if (krv::db_get_reference(ATT_REF->hashValue(), self) == 0 ||
        krv::db_get_reference(ATT_OWNER->hashValue(), owner) == 0 || krv::db_go_to_element(owner) == 0 ||
        krv::db_find_reference(krv::kDbDirectionForward, ATT_REF->hashValue(), self) == 0 ||
        krv::db_return() == 0) {
        krv::db_clear_error();
        return false;
    }
    return true;
}

// The kernel's errors for a step past the end of a list, shown as a warning.
bool past_the_end(int32_t error) { return error == 10 || error == 38 || error == 41; }

// The member n places from the element in its owner's list.
DB_Element stored_find(const DB_Element& element, int32_t direction, int32_t n) {
    // Destroyed after the return value is built, so current_element() still reads the element
    // reached and only then is the stack put back.
    DB_StackGuard guard;
    if (!element->elGoto() || !return_to_owner()) return DB_Element();
    if (krv::db_move_down(direction, n) != 0) return current_element();
    // Read before clearing, because the code decides between a shown warning and a silent null
    // element.
    const int32_t error = krv::db_last_error();
    krv::db_clear_error();
    if (!past_the_end(error)) return DB_Element();
    MR_Message warning(2, 134);
    warning.Refno(1, element);
    warning.Output();
    if (krv::db_return() == 0) {
        krv::db_clear_error();
        return DB_Element();
    }
    return current_element();
}

}  // namespace

DB_Element stored_next(const DB_Element& element) { return stored_find(element, krv::kDbDirectionForward, 1); }
DB_Element stored_prev(const DB_Element& element) { return stored_find(element, krv::kDbDirectionBackward, 1); }

DB_Element stored_member(const DB_Element& element, int32_t direction, int32_t n) {
    DB_StackGuard guard;
    if (!element->elGoto()) return DB_Element();
    // No warning here, unlike the sibling steps: an empty list or too large an n just gives the
    // null element.
    if (krv::db_move_down(direction, n) == 0) {
        krv::db_clear_error();
        return DB_Element();
    }
    return current_element();
}

DB_Element stored_first_member(const DB_Element& element) {
    return stored_member(element, krv::kDbDirectionForward, 1);
}

DB_Element stored_last_member(const DB_Element& element) {
    // Counts from the end of the list, so 1 is the last member and the list's length need not be
    // known.
    return stored_member(element, krv::kDbDirectionFromEnd, 1);
}

DB_Element stored_owner(const DB_Element& element) {
    DB_StackGuard guard;
    if (!element->elGoto()) return DB_Element();
    Words owner{};
    if (krv::db_get_reference(ATT_OWNER->hashValue(), owner) == 0 || krv::db_go_to_element(owner) == 0) {
        krv::db_clear_error();
        return DB_Element();
    }
    return current_element();
}
