// QCLM: the claim lists of one database, or of every database of the MDB,
// listed element by element, those held by others with their holder.
#include <cstdint>

#include "database/changes/claims.h"
#include "database/project/bridges/claim_list_bridges.h"
#include "database/project/command_abort.h"
#include "database/project/mdbact/named_database.h"
#include "query/query_actions.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// A command's steps build up one session-long record and then print from it: steps 1 to 6 pick the
// kind of list, step 8 narrows it to a named database, and step 7 gathers the list and prints it.
// The numbers here are those step numbers, so reordering the kinds changes what a command lists.
enum class ClaimListKind : int32_t { others = 1, mine, extract, extract_others, extract_free, controlled };

struct ClaimListQuery {
    ClaimListKind kind = ClaimListKind::mine;
    int32_t database = 0;  // 0: every database of the MDB
};

ClaimListQuery& claim_list_query() {
    static ClaimListQuery record;
    return record;
}

void list_claims(const ClaimListQuery& q) {
    int32_t list = 0;
    int32_t count = 0;
    bool holders = false;
    switch (q.kind) {
        case ClaimListKind::others:
            LATCLM(q.database);
            OTHCLM(q.database, false, list, count);
            holders = true;
            break;
        case ClaimListKind::mine: MYCLMS(q.database, list, count); break;
        case ClaimListKind::extract: TOCLMS(q.database, list, count); break;
        case ClaimListKind::extract_others:
            FRMCLM(q.database, false, list, count);
            holders = true;
            break;
        case ClaimListKind::extract_free: FRECLM(q.database, list, count); break;
        case ClaimListKind::controlled: CTLCLM(q.database, list, count); break;
    }
    CLQOUT(list, count, holders);
    // The handle starts at 0 and is passed on only if a gathering call has set it.
    if (list != 0) HDLTEL(list);
}

}  // namespace

void QCLM(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("queryact/QCLM");
    ClaimListQuery& q = claim_list_query();
    if (step >= 1 && step <= 6) {
        q.kind = static_cast<ClaimListKind>(step);
        // Picking a kind clears the database, so step 8 must follow it: steps 4, 8, 7 list
        // extract_others for the named database, steps 8, 4, 7 for every one.
        q.database = 0;
        return;
    }
    if (step == 8) {
        int32_t number = 0;
        if (!database_named(number)) {
            LABORT();
            return;
        }
        // Stored only after the name was resolved, so a failure leaves the record unchanged.
        q.database = number;
        return;
    }
    if (step == 7) list_claims(q);
}

}  // namespace krv
