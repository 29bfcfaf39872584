// Get work, save work and quit work on one database, and the steps that tell
// the database-change listeners what arrived.
#include "database/project/files/db_db.h"

#include <algorithm>

#include "database/changes/dbscroutines/work_notifications.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/current_element_memo.h"
#include "database/objects/db_db_plugger.h"
#include "database/objects/db_raw_changes.h"
#include "database/objects/db_undo.h"
#include "runtime/trace/mtr_entry.h"

namespace {

void clear_undo_marks() {
    if (DB_Undo* undo = DB_Undo::instance()) undo->clearAllMarks();
}

}  // namespace

bool DB_DB::getWork() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::getWork");
    const DB_CurrentElementKept kept;
    if (!checkDBOpen()) return false;
    if (access_ == 2) {
        if (openMode_ == "READ") {
            close();
            openRead(0);
        }
    } else if (openMode_ == "READ" || (access_ == 1 && openMode_ == "WRITE")) {
        trace.Trace("Db ");
        trace.Trace(number_);
        clear_undo_marks();
        if (krv::db_refresh_work(number_) == 0) {
            error_.Reset(43, 363);
            addErrors();
            error_.Name(1, printName());
            return false;
        }
    } else {
        return true;
    }
    DB_DBPlugger::instance().clearCache();
    specialCaseGetwork();
    trace.Trace(" got");
    trace.Trace();
    return true;
}

bool DB_DB::saveWork(const std::string& comment) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::saveWork");
    const DB_CurrentElementKept kept;
    if (openMode_ != "WRITE" && openMode_ != "SHARE") return true;
    if (access_ != 2) clear_undo_marks();
    trace.Trace("Db ");
    trace.Trace(number_);
    int32_t modified = 0;
    krv::db_db_modified(number_, modified);
    if (modified != 0 || access_ == 2) {
        if (krv::db_save_work(number_, comment, 1) == 0) {
            error_.Reset(43, 360);
            addErrors();
            error_.Name(1, printName());
            trace.Trace();
            return false;
        }
        trace.Trace(" saved");
        DB_DBPlugger::instance().clearCache();
    } else {
        trace.Trace(" has not been changed");
    }
    trace.Trace();
    specialCaseSavework();
    return true;
}

bool DB_DB::quitWork() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::quitChanges");
    const DB_CurrentElementKept kept;
    if (!checkDBOpen()) return false;
    if (access_ != 2) clear_undo_marks();
    if (krv::db_quit(number_) == 0) {
        error_.Reset(43, 365);
        error_.Int(1, krv::db_last_error());
        krv::db_clear_error();
        error_.Name(1, printName());
        return false;
    }
    DB_DBPlugger::instance().clearCache();
    return true;
}

// Tells the listeners of the sessions from..to of this extract: first while the
// database shows the session they last saw, then on the current one. When the
// old session cannot be shown they would take the new state for the old, so
// they only drop their caches then.
void DB_DB::reportSessions(int32_t from, int32_t to) {
    const DB_DBPlugger& plugger = DB_DBPlugger::instance();
    plugger.clearCache();
    DB_RawChanges changes;
    changes.createListBetweenSessions(this, extractNumber_, from, extractNumber_, to);
    if (!switchToOldSession(extractNumber_, from)) return;
    plugger.preGetWork(this, changes, from, to);
    switchBackSession();
    plugger.postGetWork(this, changes, from, to);
}

// The view only moves forward: a session that cannot be read (0) leaves it.
int32_t DB_DB::advanceView() {
    const int32_t viewed = viewSession_;
    viewSession_ = std::max(viewed, currentSession());
    return viewed;
}

void DB_DB::specialCaseGetwork() {
    const int32_t viewed = advanceView();
    if (viewed != viewSession_) reportSessions(viewed, viewSession_);
    krv::SCGET(number_);
}

void DB_DB::specialCaseSavework() {
    const int32_t viewed = advanceView();
    // The user's own new session is not reported: the listeners hold its
    // changes already.
    if (viewed + 1 < viewSession_) reportSessions(viewed, viewSession_ - 1);
}
