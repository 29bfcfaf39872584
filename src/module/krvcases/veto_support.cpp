/*
 * Reads elements by making them current for a moment: a stack guard is taken, the walk moves over
 * owners or members, and the guard puts the old current element back when the function returns.
 * Walks up and down are bounded in depth by kMaxOwnerSteps, so a damaged hierarchy cannot lead
 * them on without end. Attribute lookups print the message of a failing status.
 */
#include "module/krvcases/veto_support.h"

#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/modification_checks.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kProtectedTypeProperty = name_code("PRTCTN");
constexpr int32_t kLiftingFlag = 41;

bool scan_for(int32_t type, int32_t depth) {
    if (depth > kMaxOwnerSteps) return false;
    for (int32_t number = 1; move_down(kDbDirectionFromStart, number); ++number) {
        const bool found = current_element_type() == type || scan_for(type, depth + 1);
        // return_up runs before found is tested, so a find also climbs back one level in every
        // caller on its way out.
        if (!return_up() || found) return found;
    }
    return false;
}

}  // namespace

bool nesting_rules_lifted() { return trace_flag(kLiftingFlag) == 1; }

int32_t type_of(std::span<const int32_t, 2> element) {
    const DB_StackGuard keep;
    const int32_t type = go_to_reference(element) ? current_element_type() : 0;
    db_clear_error();
    return type;
}

bool integer_of(std::span<const int32_t, 2> element, int32_t attribute, int32_t& value) {
    int32_t status = 0;
    GATIN1(element, type_of(element), attribute, value, status);
    db_clear_error();
    if (status == 0) return true;
    MOLMES(status);
    return false;
}

bool protected_now(int32_t type) {
    bool value = false;
    int32_t status = 0;
    ATNLOG(type, kProtectedTypeProperty, value, status);
    if (status != 0) MOLMES(status);
    // Only a type read as unprotected is answered here; a failed lookup goes on to the protection
    // state, which then decides alone.
    if (status == 0 && !value) return false;
    int32_t state = 0;
    GTPROT(state);
    return state == 1;
}

int32_t levels_up(std::span<const int32_t, 2> element, int32_t type) {
    const DB_StackGuard keep;
    int32_t count = 0;
    if (!go_to_reference(element)) return 0;
    // Stops at the first other type: from the innermost A of A in A in B in A the count is 2, the
    // outermost A being left out.
    for (int32_t step = 0; step < kMaxOwnerSteps && current_element_type() == type; ++step) {
        ++count;
        const ElementRef owner = current_owner();
        if (is_null_reference(owner) || !go_to_reference(owner)) break;
    }
    db_clear_error();
    return count;
}

int32_t levels_down(std::span<const int32_t, 2> element, int32_t type) {
    const DB_StackGuard keep;
    int32_t count = 0;
    if (!go_to_reference(element)) return 0;
    while (count < kMaxOwnerSteps && current_element_type() == type) {
        ++count;
        // Only first members are followed, so an element of the type whose first member is of
        // another type gives 1, whatever its second member holds.
        if (!move_down(kDbDirectionFromStart, 1)) break;
    }
    db_clear_error();
    return count;
}

bool type_at_or_above(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t, 2> found) {
    const DB_StackGuard keep;
    // Cleared first, since the return line takes a null reference here as not found.
    found[0] = found[1] = 0;
    bool reached = go_to_reference(element);
    for (int32_t step = 0; reached && step < kMaxOwnerSteps; ++step) {
        if (current_element_type() == type) {
            const ElementRef here = current_reference();
            found[0] = here[0];
            found[1] = here[1];
            break;
        }
        const ElementRef owner = current_owner();
        reached = !is_null_reference(owner) && go_to_reference(owner);
    }
    db_clear_error();
    return !is_null_reference(found);
}

bool type_in_hierarchy(std::span<const int32_t, 2> element, int32_t type) {
    const DB_StackGuard keep;
    // scan_for looks at members only, so the element's own type is tested before it.
    const bool found = go_to_reference(element) && (current_element_type() == type || scan_for(type, 0));
    db_clear_error();
    return found;
}

int32_t refuse(int32_t number) {
    ERROR(kVetoMessages, number, true);
    return 0;
}

}  // namespace krv
