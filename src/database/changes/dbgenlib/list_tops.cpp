#include "database/changes/list_tops.h"

#include <array>
#include <optional>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/type_roles.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

// The type whose top is its owner when that owner heads a list: no type of
// the dictionary plays the role yet.
constexpr int32_t kOwnerToppedType = type_roles::kUnboundRole;
constexpr int32_t kSectionType = name_code("SCTN");
constexpr int32_t kLineOwnerType = name_code("TMPL");
// The owners of the vertices at link ends, first to third.
constexpr std::array<int32_t, 3> kVertexOwners = {name_code("PLOO"), name_code("PALJ"), name_code("SELJ")};

void set(std::span<int32_t, 2> out, const ElementRef& value) {
    out[0] = value[0];
    out[1] = value[1];
}

// The nearest element at or above the current one that heads a list, made
// current; the null reference when the climb reaches a world or fails.
// by_type tells whether the element heads its list by its type, which it
// never does inside a line owner. The stack is kept from the first move on.
ElementRef climb_to_list_top(bool implied_tube, bool& by_type, std::optional<DB_StackGuard>& keep) {
    int32_t type = implied_tube ? kImpliedTubeType : current_element_type();
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        if (type == 0 || type == kWorldType) return {};
        by_type = LISTOP(type);
        if (by_type || (implied_tube && type == kBranchType)) return current_reference();
        if (!keep) keep.emplace();
        int32_t status = 0;
        CRETUR(status);
        if (status != 0) return {};
        type = current_element_type();
    }
    return {};
}

}  // namespace

void FNDTOP(bool implied_tube, std::span<int32_t, 2> top) {
    const Trace trace("dbgenlib/FNDTOP");
    // Only a branch reached as the top of an implied tube may lie in a line
    // owner: one that heads its list by its type is not owned by one, so its
    // owner is not looked at while ownership answers may be kept, and a list
    // top found where the climb starts keeps no stack; an owner whose type is
    // kept is not gone to.
    const bool kept = owner_steps_kept();
    std::optional<DB_StackGuard> keep;
    if (!kept) keep.emplace();
    bool by_type = false;
    ElementRef reached = climb_to_list_top(implied_tube, by_type, keep);
    if (!is_null_reference(reached) && !(by_type && kept)) {
        const ElementRef owner = current_owner();
        std::optional<int32_t> owner_type;
        if (!is_null_reference(owner) && !keep) owner_type = kept_hard_type_of(owner);
        if (owner_type) {
            if (*owner_type == kLineOwnerType) reached = owner;
        } else if (!is_null_reference(owner)) {
            if (!keep) keep.emplace();
            if (go_to_reference(owner) && current_element_type() == kLineOwnerType) reached = owner;
        }
    }
    db_clear_error();
    set(top, reached);
}

bool LTOPLE(int32_t type, std::span<int32_t, 2> top) {
    const Trace trace("dbgenlib/LTOPLE");
    set(top, {});
    if (LISTOP(type)) {
        set(top, current_reference());
        return !is_null_reference(top);
    }
    if (LPRMTV(type) || LPOINT(type)) {
        FNDTOP(type == kImpliedTubeType, top);
        return !is_null_reference(top);
    }
    if (!type_roles::is(kOwnerToppedType, type)) return false;
    const DB_StackGuard keep;
    const ElementRef owner = current_owner();
    if (is_null_reference(owner) || !go_to_reference(owner) || !LISTOP(current_element_type())) return false;
    set(top, owner);
    return true;
}

void GTEDTP(std::span<const int32_t, 2> reference, int32_t& kind) {
    const Trace trace("dbgenlib/GTEDTP");
    const DB_StackGuard keep;
    if (!go_to_reference(reference)) {
        kind = 4;
        return;
    }
    const ElementRef owner = current_owner();
    if (is_null_reference(owner) || !go_to_reference(owner)) return;
    const int32_t owner_type = current_element_type();
    if (owner_type == kVertexOwners[0]) {
        kind = 1;
    } else if (owner_type == kVertexOwners[1] || owner_type == kVertexOwners[2]) {
        kind = 2;
    } else if (owner_type == kSectionType) {
        kind = 3;
    } else {
        kind = 4;
    }
}

}  // namespace krv
