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
// current; the null reference when the climb reaches a world or fails. The
// stack is kept from the first step up, which is where the climb first moves.
ElementRef climb_to_list_top(bool implied_tube, std::optional<DB_StackGuard>& keep) {
    int32_t type = implied_tube ? kImpliedTubeType : current_element_type();
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        if (type == 0 || type == kWorldType) return {};
        if (LISTOP(type) || (implied_tube && type == kBranchType)) return current_reference();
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
    // While the owners' types are kept, a list top that is the element itself
    // is found without moving, and the stack is kept only once the climb
    // moves; otherwise, as a trace shows it, from the start.
    std::optional<DB_StackGuard> keep;
    if (!owner_types_kept()) keep.emplace();
    ElementRef reached = climb_to_list_top(implied_tube, keep);
    if (!is_null_reference(reached)) {
        const ElementRef owner = current_owner();
        std::optional<int32_t> kept;
        if (!is_null_reference(owner) && !keep) kept = kept_hard_type_of(owner);
        if (kept) {
            if (*kept == kLineOwnerType) reached = owner;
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
