/*
 * Steps through the element tree depth first, with the kernel's current element and stack as the
 * only record of where the scan stands. XTREEG and XTREE take single steps through scan_step, and
 * the walks repeat XTREE on a cut stack until it runs out, a visit stops it or a kernel error
 * appears.
 */
#include "database/changes/krvdblib/tree_scans.h"

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/schema_calls.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kQueryLibrariesFlag>;

constexpr int32_t kScanOver = 1;

// A failed read of the indicator counts as no, so the scan passes that type's members by.
bool may_descend(int32_t type) {
    int32_t indicator = 0;
    const bool read = db_get_element_info(0, type, kDbSettingOwnedMembers, indicator);
    db_clear_error();
    return read && indicator == 1;
}

// With A owning B and C, and B owning D, steps from a stack that starts at A reach B, D and C; the
// next one returns to A and gives status 1.
void scan_step(bool descend_all, int32_t& type, int32_t& status) {
    status = 0;
    const int32_t here = current_element_type();
    if ((descend_all || may_descend(here)) && move_down(kDbDirectionForward, 1)) {
        type = current_element_type();
        return;
    }
    for (;;) {
        if (!return_up()) {
            type = current_element_type();
            status = kScanOver;
            return;
        }
        if (move_down(kDbDirectionForward, 1)) {
            type = current_element_type();
            return;
        }
    }
}

}  // namespace

void XTREEG(int32_t& type, int32_t& status) {
    const Trace trace("krvdblib/XTREEG");
    scan_step(false, type, status);
}

void XTREE(int32_t& type, int32_t& status) {
    const Trace trace("krvdblib/XTREE");
    scan_step(true, type, status);
}

void visit_tree_below(const std::function<void(int32_t type)>& visit) {
    walk_tree_below([&](int32_t type) {
        visit(type);
        return TreeStep::kGoOn;
    });
}

bool walk_tree_below(const std::function<TreeStep(int32_t type)>& visit) {
    const ppoint_reads::StackKeeper keep;
    // A stack that starts here ends the scan at this element.
    DDEST(-1);
    // The loop below ends on a kernel error, so an earlier one must not be left standing.
    db_clear_error();
    bool finished = true;
    for (;;) {
        int32_t type = 0;
        int32_t over = 0;
        XTREE(type, over);
        if (db_last_error() != 0 || over != 0) break;
        const TreeStep step = visit(type);
        if (step == TreeStep::kStop) {
            finished = false;
            break;
        }
        // Back at the owner, the next step down lands on the member after the one passed, so visit
        // must leave its element current.
        if (step == TreeStep::kPassMembers) DRETUR();
    }
    db_clear_error();
    return finished;
}

}  // namespace krv
