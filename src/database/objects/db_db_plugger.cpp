/*
 * Passes database and MDB events on to the registered managers. Each notification of the two
 * process-wide pluggers hands broadcast a small function that calls the manager method of the same
 * name with unchanged arguments. Opening and closing the MDB also run a work notification before
 * the managers hear of it. The MDB plugger further looks up two databases by their fixed numbers.
 */
#include "database/objects/db_db_plugger.h"

#include "database/changes/dbscroutines/work_notifications.h"
#include "database/project/files/db_db.h"

namespace {
constexpr int32_t kSystemDbno = 8191;
constexpr int32_t kPlurionDbno = 8188;
}  // namespace

DB_DBPlugger& DB_DBPlugger::instance() {
    static DB_DBPlugger plugger;
    return plugger;
}

void DB_DBPlugger::flushed(const DB_Element& element) const {
    // The function holds a reference to this call's argument, as do the other notifications that
    // take arguments, so it must not be kept beyond the call.
    broadcast([&](DB_DBMngr& l) { l.flushed(element); });
}
void DB_DBPlugger::refreshed(const DB_Element& element) const {
    broadcast([&](DB_DBMngr& l) { l.refreshed(element); });
}
void DB_DBPlugger::dropped(const DB_Element& element) const {
    broadcast([&](DB_DBMngr& l) { l.dropped(element); });
}
void DB_DBPlugger::released(const DB_Element& element) const {
    broadcast([&](DB_DBMngr& l) { l.released(element); });
}
void DB_DBPlugger::claimed(const DB_Element& element) const {
    broadcast([&](DB_DBMngr& l) { l.claimed(element); });
}
void DB_DBPlugger::clearCache() const {
    broadcast([](DB_DBMngr& l) { l.clearCache(); });
}
void DB_DBPlugger::clearPending() const {
    broadcast([](DB_DBMngr& l) { l.clearPending(); });
}
void DB_DBPlugger::switchSession(const DB_DB* database) const {
    broadcast([&](DB_DBMngr& l) { l.switchSession(database); });
}
void DB_DBPlugger::preGetWork(DB_DB* database, const DB_RawChanges& changes, int oldSession,
                              int newSession) const {
    broadcast([&](DB_DBMngr& l) { l.preGetWork(database, changes, oldSession, newSession); });
}
void DB_DBPlugger::postGetWork(DB_DB* database, const DB_RawChanges& changes, int oldSession,
                               int newSession) const {
    broadcast([&](DB_DBMngr& l) { l.postGetWork(database, changes, oldSession, newSession); });
}
void DB_DBPlugger::handleUserChanges(const DB_UserChanges& changes) const {
    broadcast([&](DB_DBMngr& l) { l.handleUserChanges(changes); });
}
void DB_DBPlugger::preUndo(const DB_RawChanges& changes, int markNumber) const {
    broadcast([&](DB_DBMngr& l) { l.preUndo(changes, markNumber); });
}
void DB_DBPlugger::postUndo(const DB_RawChanges& changes, int markNumber) const {
    broadcast([&](DB_DBMngr& l) { l.postUndo(changes, markNumber); });
}
void DB_DBPlugger::preRedo(const DB_RawChanges& changes, int markNumber) const {
    broadcast([&](DB_DBMngr& l) { l.preRedo(changes, markNumber); });
}
void DB_DBPlugger::postRedo(const DB_RawChanges& changes, int markNumber) const {
    broadcast([&](DB_DBMngr& l) { l.postRedo(changes, markNumber); });
}
void DB_DBPlugger::setMark(int markNumber) const {
    broadcast([&](DB_DBMngr& l) { l.setMark(markNumber); });
}
void DB_DBPlugger::invalidateRedo() const {
    broadcast([](DB_DBMngr& l) { l.invalidateRedo(); });
}
void DB_DBPlugger::clearMark(int markNumber) const {
    broadcast([&](DB_DBMngr& l) { l.clearMark(markNumber); });
}
void DB_DBPlugger::clearAllMarks() const {
    broadcast([](DB_DBMngr& l) { l.clearAllMarks(); });
}
void DB_DBPlugger::clearFirstMark(int markNumber) const {
    broadcast([&](DB_DBMngr& l) { l.clearFirstMark(markNumber); });
}

DB_MDBPlugger& DB_MDBPlugger::instance() {
    static DB_MDBPlugger plugger;
    return plugger;
}

void DB_MDBPlugger::postOpenMDB() const {
    // SMDBIN runs before the broadcast, so the managers are told of the open MDB only after it has
    // finished.
    krv::SMDBIN();
    broadcast([](DB_MDBMngr& l) { l.postOpenMDB(); });
}
void DB_MDBPlugger::preCloseMDB() const {
    // The order is the same as on opening, not reversed: SMDBEX has already run when the managers
    // receive preCloseMDB.
    krv::SMDBEX();
    broadcast([](DB_MDBMngr& l) { l.preCloseMDB(); });
}
void DB_MDBPlugger::postCloseMDB() const {
    broadcast([](DB_MDBMngr& l) { l.postCloseMDB(); });
}

// The database is looked up on each call and not remembered, so the answer follows what findDB
// knows at that moment.
const DB_DB* DB_MDBPlugger::systemDB() const { return DB_DB::findDB(kSystemDbno); }

const DB_DB* DB_MDBPlugger::plurionOrSystemDB() const {
    // Number 8188 is preferred and 8191 is the fallback. If neither is found the result is null,
    // so callers have to test it.
    if (const DB_DB* plurion = DB_DB::findDB(kPlurionDbno)) return plurion;
    return systemDB();
}
