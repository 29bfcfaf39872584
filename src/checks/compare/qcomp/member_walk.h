#pragma once
// The member walk of query_lines.h: from each member the kernel returns to
// the owner, which keeps its place among the members, and looks on from
// there; the stack at a member is kept across its visit.
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"

namespace krv::comparison_query {

template <class Visit>
int32_t visit_members(int32_t type, Visit visit) {
    int32_t count = 0;
    DFINDI(kDbDirectionFromStart, kTypeAttribute, type, type);
    while (db_last_error() == 0) {
        const ElementRef member = current_reference();
        ++count;
        int32_t at_member = 0;
        DSAVE(at_member);
        visit(member);
        DRESTO(at_member);
        DRETUR();
        if (db_last_error() != 0) break;
        DFINDI(kDbDirectionForward, kTypeAttribute, type, type);
    }
    db_clear_error();
    return count;
}

}  // namespace krv::comparison_query
