/*
 * Runs the walks behind the claim tests: down a hierarchy, across the members of one element, and
 * up a chain of extracts. The first two make each element current before they call back, while the
 * third switches the session being read and passes on what it finds. Callbacks must leave the
 * current element as they found it, because the scans continue from there.
 */
#include "database/changes/claim/claim_walks.h"

#include <array>

#include "database/changes/claim/claim_database.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/session_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"

namespace krv {
namespace {

// The extract number the walk starts from stands for "none" before it.
constexpr int32_t kNoExtractYet = 8192;

}  // namespace

bool test_primary_hierarchy(std::span<const int32_t, 2> element, const std::function<bool(bool start)>& test) {
    const DB_StackGuard guard;
    if (!go_to_reference(element)) return false;
    if (!test(true)) return false;
    DDEST(-1);
    DBEFOR();
    db_clear_error();
    for (;;) {
        int32_t type = 0;
        int32_t status = 0;
        XTREEG(type, status);
        db_clear_error();
        // Status 1 marks the end of the scan. It is reached only when no test has failed, so a
        // hierarchy without primary elements below the start also gives true.
        if (status == 1) return true;
        if (primary_type(type) && !test(false)) return false;
    }
}

bool each_member(const std::function<bool()>& visit) {
    DBEFOR();
    db_clear_error();
    for (;;) {
        DFIND(kDbDirectionForward, 1);
        if (db_last_error() != 0) {
            db_clear_error();
            return true;
        }
        const bool go_on = visit();
        // The return to the owner comes before the answer is examined, so a walk that stops early
        // also ends on the owner. An element without members gives true.
        DRETUR();
        db_clear_error();
        if (!go_on) return false;
    }
}

void walk_extract_claims(std::span<const int32_t, 2> element,
                         const std::function<bool(int32_t holder, int32_t extract, int32_t came_from)>& visit) {
    const int32_t dbno = current_database();
    if (dbno == 0) return;
    int32_t extract = database_property(kDbExtractProperty);
    int32_t session = 0;
    DGETHI(dbno, extract, kDbNewestSessionItem, session);
    int32_t came_from = kNoExtractYet;
    while (db_last_error() == 0) {
        DSWOLD(dbno, extract, session);
        if (db_last_error() != 0) break;
        int32_t holder = 0;
        // An extract without an entry does not end the walk; its parent is tried next.
        if (claim_table_entry(element, holder)) {
            if (visit(holder, extract, came_from)) break;
        }
        bool found = false;
        const int32_t parent = extract_property(dbno, extract, kDbParentProperty, found);
        if (!found || parent <= 0) break;
        // The child's number has to be saved before extract is overwritten: moving from 5 to its
        // parent 2 passes 5 as came_from, which CLMPOS compares with the holder.
        came_from = extract;
        extract = parent;
        session = extract_property(dbno, extract, kDbLatestSessionProperty, found);
        if (!found) break;
    }
    db_clear_error();
    // Every way out of the loop comes through here, so the database goes back to its own session
    // even after a failed switch or an early answer.
    DSWBCK(dbno);
    db_clear_error();
}

}  // namespace krv
