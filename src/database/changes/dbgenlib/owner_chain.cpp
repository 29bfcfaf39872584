#include "database/changes/dbgenlib/owner_chain.h"

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

// Whether r is one of e's owners, walking up by owner references from e
// made current.
bool owned_by(std::span<const int32_t, 2> e, std::span<const int32_t, 2> r) {
    if (!go_to_reference(e)) return false;
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        const ElementRef owner = current_owner();
        if (is_null_reference(owner) || !go_to_reference(owner)) return false;
        if (current_reference() == ElementRef{r[0], r[1]}) return true;
    }
    return false;
}

bool at_or_above(std::span<const int32_t, 2> e, std::span<const int32_t, 2> r) {
    return (e[0] == r[0] && e[1] == r[1]) || owned_by(e, r);
}

}  // namespace

void CRETUR(int32_t& status) {
    const Trace trace("dbgenlib/CRETUR");
    status = 0;
    if (return_up()) return;
    ElementRef self{};
    ElementRef owner{};
    if (!read_reference(kOwnAttribute, self) || !read_reference(kDbOwnerAttribute, owner)) {
        status = kOwnerChainDatabaseError;
        return;
    }
    if (is_null_reference(owner)) {
        status = kOwnerChainNoOwner;
        return;
    }
    if (!go_to_reference(owner)) {
        status = kOwnerChainDatabaseError;
        return;
    }
    DFINDF(kDbDirectionFromStart, kOwnAttribute, self);
    if (db_last_error() != 0 || !return_up()) {
        db_clear_error();
        status = kOwnerChainDatabaseError;
    }
}

bool BRETUR(int32_t& status) {
    const Trace trace("dbgenlib/BRETUR");
    const ElementRef owner = current_owner();
    status = !is_null_reference(owner) && go_to_reference(owner) ? 0 : kOwnerChainDatabaseError;
    return status != 0;
}

bool ISANCE(std::span<const int32_t, 2> p, std::span<const int32_t, 2> q) {
    const Trace trace("dbgenlib/ISANCE");
    const DB_StackGuard guard;
    return owned_by(q, p);
}

bool COMOWN(std::span<const int32_t, 2> p, std::span<const int32_t, 2> q, std::span<const int32_t, 2> r) {
    const Trace trace("dbgenlib/COMOWN");
    const DB_StackGuard guard;
    return at_or_above(p, r) && at_or_above(q, r);
}

}  // namespace krv
