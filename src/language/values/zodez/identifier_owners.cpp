// Owners of the current element as the identifiers climb to them. Each test
// starts at the current element itself, so that a type already current stays
// where it is.
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_search.h"
#include "language/values/element_identifiers.h"
#include "language/values/zodez/identifier_block.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

void owner_failure(int32_t wanted, int32_t number, int32_t& status) {
    const ElementRef here = current_reference();
    MRSREF(1, here);
    MRSHSH(1, wanted);
    MRSHSH(2, current_element_type());
    status = number;
}

// Climbs owner by owner until the test passes. A corrupt database whose
// owners form a cycle would climb for ever, so the walk ends, as an owner
// that cannot be reached, after kMaxOwnerSteps.
template <typename Test>
void climb_to(int32_t wanted, Test passes, int32_t& status) {
    status = 0;
    for (int32_t step = 0; step <= kMaxOwnerSteps; ++step) {
        if (passes()) return;
        if (current_element_type() == kWorldType) {
            owner_failure(wanted, identifier_status::kNoOwnerOfType, status);
            return;
        }
        int32_t returned = 0;
        CRETUR(returned);
        db_clear_error();
        if (returned != 0) break;
    }
    owner_failure(wanted, identifier_status::kOwnerUnreachable, status);
}

}  // namespace

void IDUN(int32_t type, int32_t& status) {
    const Trace trace("zodez/IDUN");
    climb_to(type, [type] { return current_element_type() == type; }, status);
}

void IDUPNO(int32_t type, int32_t& status) {
    const Trace trace("zodez/IDUPNO");
    climb_to(
        type,
        [type] {
            if (type == kImpliedTubeType && current_element_type() == kBranchType) return true;
            return CANOWN(type);
        },
        status);
}

void IDUP(int32_t& status) {
    const Trace trace("zodez/IDUP");
    status = 0;
    const int32_t type = current_element_type();
    if (type == kWorldType) {
        MRSREF(1, current_reference());
        status = identifier_status::kAboveWorld;
        return;
    }
    int32_t returned = 0;
    CRETUR(returned);
    db_clear_error();
    if (returned != 0) owner_failure(type, identifier_status::kOwnerUnreachable, status);
}

void IDBEGL() {
    const Trace trace("zodez/IDBEGL");
    if (IDQFOR()) {
        MDBEFO();
    } else {
        MDAFTE();
    }
    db_clear_error();
}

}  // namespace krv
