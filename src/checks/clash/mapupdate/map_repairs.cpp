// Which repair a database's map needs, and whether the sessions its records
// name still exist.
#include <array>
#include <vector>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/maplib/map_walks.h"
#include "checks/clash/mapupdate/map_state_records.h"
#include "checks/clash/mapupdate/map_status.h"
#include "checks/clash/mapupdate/map_status_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/files/db_db.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Opens the old session of the database and comes back; false when either
// fails.
bool old_session_opens(int32_t dbno, int32_t extract, int32_t session) {
    // The outcome is read from the error state, which is cleared after each switch so that a
    // failed attempt reaches the caller as false and not as a pending error. The switch back is
    // made only when the old session opened.
    DSWOLD(dbno, extract, session);
    bool opened = db_last_error() == 0;
    db_clear_error();
    if (opened) {
        DSWBCK(dbno);
        opened = db_last_error() == 0;
        db_clear_error();
    }
    return opened;
}

void tell_repair(int32_t dbno, int32_t code) {
    name_database(dbno);
    // Codes 105 and 106 go out as messages, the others as errors.
    if (code == 105 || code == 106) {
        MSSAGE(69, code, true);
    } else {
        ERROR(69, code, true);
    }
}

// The repair before an update (which writes) or before a check of one.
int32_t repair_code(int32_t dbno, bool update, bool report) {
    // The checks run in order and the first that fails decides the code; 0 means no repair. The
    // cheaper tests come before MUQEXS, and missing sessions take precedence over a table count of
    // 1. An update with one table and its sessions present gives 105, a check 106.
    const DB_StackGuard kept;
    int32_t code = 0;
    const DB_DB* database = DB_DB::findDB(dbno);
    if (database == nullptr || !go_to_world_of(dbno)) {
        db_clear_error();
        code = 99;
    } else if (update && !database->isWrite()) {
        code = 97;
    } else if (const int32_t tables = world_integer(clash_codes::kReferenceTables); tables < 1) {
        code = 99;
    } else {
        int32_t missing = 0;
        MUQEXS(dbno, missing);
        if (missing != 0) {
            code = update ? 117 : 118;
        } else if (tables < 2) {
            code = update ? 105 : 106;
        }
    }
    if (report && code != 0) tell_repair(dbno, code);
    return code;
}

}  // namespace

void MUQEXS(int32_t dbno, int32_t& result) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MUQEXS");
    const DB_StackGuard kept;
    // Failure is assumed from the start, so each early return reports 1; the result becomes 0 only
    // at the end.
    result = 1;
    int32_t map_extract = 0;
    int32_t map_session = 0;
    int32_t status = 0;
    MUQMES(dbno, map_extract, map_session, status);
    if (status != 0) return;
    const DatabaseSessions now = database_sessions(dbno);
    if (now.dbno == 0) return;
    // For a map recorded at session 12 of the same extract, the database agrees if it is at 12 and
    // modified, or at 13 and not modified. At 12 unmodified or at 14 the old session has to be
    // opened.
    const bool agrees = now.extract == map_extract && ((now.session == map_session && now.modified) ||
                                                       (now.session == map_session + 1 && !now.modified));
    std::vector<int32_t> stored(3 * kMostSessionTriples);
    int32_t stored_count = kMostSessionTriples;
    if (!agrees) {
        MUQMCE(dbno, 0, 0, stored_count, stored, status);
        if (now.extract == map_extract) {
            int32_t bad = 0;
            MUSQDS(dbno, now.extract, now.session, map_session, stored_count, stored, bad, status);
            // The session just before the bad one is tried instead of the map's own: a bad session
            // of 9 means 8 is opened.
            if (bad != 0) map_session = bad - 1;
        }
        if (!old_session_opens(dbno, map_extract, map_session)) return;
    }
    // The count was handed to the first read when the sessions disagreed, so it is set back to the
    // full capacity before reading again.
    stored_count = kMostSessionTriples;
    MUQMCE(dbno, 0, 0, stored_count, stored, status);
    for (int32_t i = 0; i < stored_count; ++i) {
        const std::size_t at = 3 * static_cast<std::size_t>(i);
        const DatabaseSessions other = database_sessions(stored[at]);
        // Stored triples hold database, extract and session. A database without current session
        // data is passed over and does not count as missing; one still at the stored extract and
        // session needs no opening.
        if (other.dbno == 0) continue;
        if (other.extract == stored[at + 1] && other.session == stored[at + 2]) continue;
        if (!old_session_opens(other.dbno, stored[at + 1], stored[at + 2])) return;
    }
    result = 0;
}

void MUCCDU(bool report, bool& any_with, bool& any_without) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MUCCDU");
    const DB_StackGuard kept;
    any_with = any_without = false;
    const std::vector<int32_t> catalogues = mdb_databases_of_type(kCatalogueDatabaseType);
    // With no catalogue databases there is none lacking tables, so the answer is the same as when
    // one has them.
    if (catalogues.empty()) any_with = true;
    for (const int32_t dbno : catalogues) {
        // Without reporting, the loop can stop once both answers are known. With it, the loop
        // continues so that each catalogue lacking tables is named.
        if (!report && any_with && any_without) break;
        if (!go_to_world_of(dbno)) {
            db_clear_error();
            // A catalogue whose world cannot be reached affects neither answer.
            continue;
        }
        if (world_integer(clash_codes::kReferenceTables) > 0) {
            any_with = true;
            continue;
        }
        any_without = true;
        if (report) {
            name_database(dbno);
            ERROR(69, 98, true);
        }
    }
}

void MUCDDU(int32_t dbno, bool report, int32_t& code) { code = repair_code(dbno, true, report); }

// A check does not need write access, so code 97 cannot come from this call.
void MUCDDE(int32_t dbno, bool report, int32_t& code) { code = repair_code(dbno, false, report); }

}  // namespace krv
