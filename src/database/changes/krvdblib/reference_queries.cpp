#include "database/changes/krvdblib/reference_queries.h"

#include <algorithm>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/attributes/definition_checks.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/element_attributes/attribute_access.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kQueryLibrariesFlag>;

constexpr int32_t kNoSuchElement = 111;
constexpr int32_t kDatabaseError = 1;
constexpr int32_t kNoAttribute = 18;  // kernel: the element has no such attribute
constexpr int32_t kPositionAttribute = name_code("POS");
// An element of the first type owned by one of the second is positioned in
// the frame of its owner's owner.
constexpr int32_t kPassThroughType = name_code("SBFI");
constexpr int32_t kPassThroughOwnerType = name_code("CMPF");

// The frame owner of the element made current; false on a database error.
bool frame_owner(std::span<const int32_t, 2> reference, int32_t type, ElementRef& owner, int32_t& owner_type) {
    if (!go_to_reference(reference)) return false;
    DGETF(kDbOwnerAttribute, owner);
    const int32_t error = db_last_error();
    db_clear_error();
    if (error == kNoAttribute || (error == 0 && is_null_reference(owner))) {
        owner = {reference[0], reference[1]};
        owner_type = type;
        return true;
    }
    if (error != 0 || !go_to_reference(owner)) return false;
    if (IFCOMP(type) > 0) {
        int32_t status = 0;
        CLIMBA(kPositionAttribute, status);
        if (status != 0) return false;
        owner = current_reference();
        if (is_null_reference(owner)) return false;
    }
    owner_type = current_element_type();
    if (owner_type == 0) return false;
    if (type == kPassThroughType && owner_type == kPassThroughOwnerType) {
        const ElementRef above = current_owner();
        if (is_null_reference(above) || !go_to_reference(above)) return false;
        owner = above;
        owner_type = current_element_type();
        if (owner_type == 0) return false;
    }
    return true;
}

bool& owner_reference_climbs() {
    static bool on = true;
    return on;
}

// The climb to the nearest element of the type at or above the current one
// by the owner reference each element holds. The stack comes back at the
// end, so the list position on the element left that a return to the owner
// keeps is never wanted: finding it would search the owner's members.
bool climb_by_owners(int32_t type) {
    for (int32_t step = 0;; ++step) {
        if (current_element_type() == type) return true;
        if (step == kMaxOwnerSteps) return false;
        const ElementRef owner = current_owner();
        if (is_null_reference(owner) || !go_to_reference(owner)) return false;
    }
}

}  // namespace

void set_owner_reference_climbs(bool on) { owner_reference_climbs() = on; }

void CGETEL(int32_t type, int32_t& status, std::span<int32_t, 2> reference) {
    const Trace trace("krvdblib/CGETEL");
    const DB_StackGuard guard;
    status = 0;
    if (type == kWorldType) {
        GEWORL();
        if (KERGET() != 0 || db_last_error() != 0) status = kNoSuchElement;
        db_clear_error();
    } else if (owner_reference_climbs() && !db_memos_hidden_by_trace()) {
        // A trace shows the climb's own steps, which the long way takes.
        if (!climb_by_owners(type)) status = kNoSuchElement;
        db_clear_error();
    } else {
        CLIMB(type, status);
        if (status != 0) status = kNoSuchElement;
    }
    const ElementRef reached = status == 0 ? current_reference() : ElementRef{};
    if (status == 0 && is_null_reference(reached)) status = kNoSuchElement;
    std::copy(reached.begin(), reached.end(), reference.begin());
}

int32_t CGETTY(std::span<const int32_t, 2> reference) {
    const Trace trace("krvdblib/CGETTY");
    if (is_null_reference(reference)) return 0;
    const DB_StackGuard guard;
    return go_to_reference(reference) ? current_element_type() : 0;
}

HeldReference held_reference(std::span<const int32_t, 2> reference, int32_t attribute) {
    const bool exists = CGETTY(reference) != 0;
    db_clear_error();
    if (!exists) return HeldReference::nowhere;
    // An attribute that lists no target types (OWNER) is never put by
    // reference, and its value's type is not the kernel's to check.
    Db4Descriptor descriptor;
    const bool listed = db4_descriptor(attribute, descriptor) &&
                        !(descriptor.words.size() > static_cast<std::size_t>(kDescTargetCount) &&
                          descriptor.words[kDescTargetCount] == 0);
    db_clear_error();
    if (!listed) return HeldReference::fits;
    const bool fits = db4_check_el_type_against_ref_att(reference, attribute);
    db_clear_error();
    return fits ? HeldReference::fits : HeldReference::wrong_type;
}

void CGETF(int32_t attribute, std::span<int32_t, 2> reference, int32_t& type) {
    const Trace trace("krvdblib/CGETF");
    const DB_StackGuard guard;
    type = 0;
    if (!read_reference(attribute, reference)) {
        reference[0] = 0;
        reference[1] = 0;
        return;
    }
    if (!is_null_reference(reference) && go_to_reference(reference)) type = current_element_type();
}

void DBOWNR(std::span<const int32_t, 2> reference, int32_t type, std::span<int32_t, 2> owner, int32_t& owner_type,
            int32_t& status) {
    const Trace trace("krvdblib/DBOWNR");
    const DB_StackGuard guard;
    ElementRef found{};
    status = frame_owner(reference, type, found, owner_type) ? 0 : kDatabaseError;
    db_clear_error();
    if (status != 0) {
        found = {};
        owner_type = 0;
    }
    std::copy(found.begin(), found.end(), owner.begin());
}

}  // namespace krv
