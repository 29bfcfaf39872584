// Get, save and quit work, old sessions, temporary files and clones.
#include "database/changes/dbscroutines/work_notifications.h"
#include "database/objects/db_db_plugger.h"
#include "database/project/bridges/database_bridge_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_mdb.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

using bridges::checked_file;
using bridges::outcome;

// The first of the administration databases, whose saves are no commits.
constexpr int32_t kFirstAdministrationNumber = 8188;

// A failure copies the MDB's own error into the bridge message before the result becomes the
// routine layer's logical; on success the message keeps whatever it held.
int32_t mdb_outcome(bool succeeded) {
    if (!succeeded) bridges::bridge_message() = DB_MDB::instance()->returnError();
    return bridges::logical(succeeded);
}

// The shared tail of SAVDB and SAVDBC for a single database. A number for which checked_file gives
// null returns 0 at once, so neither SCOMMT nor the save runs. Otherwise SCOMMT comes ahead of the
// save for numbers below the administration range: 8187 calls it, 8188 goes straight to saveWork.
int32_t save(int32_t number, const std::string& comment) {
    DB_DB* database = checked_file(number);
    if (database == nullptr) return 0;
    if (number < kFirstAdministrationNumber) SCOMMT();
    return outcome(*database, database->saveWork(comment));
}

}  // namespace

int32_t GETDB(int32_t number) {
    const MTR_Entry trace(kDatabaseAccessFlag, "GETDB");
    // Number 0 stands for the whole MDB and must branch off before checked_file, which deals with
    // one database.
    if (number == 0) return mdb_outcome(DB_MDB::instance()->getWork());
    DB_DB* database = checked_file(number);
    return database == nullptr ? 0 : outcome(*database, database->getWork());
}

int32_t QUITDB(int32_t number) {
    const MTR_Entry trace(kDatabaseAccessFlag, "QUITDB");
    if (number == 0) return mdb_outcome(DB_MDB::instance()->quitWork());
    DB_DB* database = checked_file(number);
    if (database == nullptr) return 0;
    // Runs after the null check and ahead of quitWork, so a number that yields no database leaves
    // the plugger's pending state as it was.
    DB_DBPlugger::instance().clearPending();
    return outcome(*database, database->quitWork());
}

int32_t SAVDB(int32_t number) {
    const MTR_Entry trace(kDatabaseAccessFlag, "SAVDB");
    if (number == 0) return mdb_outcome(DB_MDB::instance()->saveWork());
    // A single database gets the same session comment that the MDB's saveWork without an argument
    // gives.
    return save(number, DB_MDB::instance()->getSessionComment());
}

int32_t SAVDBC(int32_t number, std::string_view comment, int32_t length) {
    const MTR_Entry trace(kDatabaseAccessFlag, "SAVDBC");
    const std::string text = bridges::text_of(comment, length);
    if (number == 0) return mdb_outcome(DB_MDB::instance()->saveWork(text));
    return save(number, text);
}

// There is no whole-MDB branch here, nor in the routines below: 0 goes to checked_file like any
// other number.
int32_t MDBSWT(int32_t number, int32_t extract, int32_t session) {
    const MTR_Entry trace(kDatabaseAccessFlag, "MDBSWT");
    const DB_DB* database = checked_file(number);
    return database == nullptr ? 0 : outcome(*database, database->switchToOldSession(extract, session));
}

int32_t TMPCRE(int32_t number, int32_t session) {
    DB_DB* database = checked_file(number);
    return database == nullptr ? 0 : outcome(*database, database->createTemporaryFile(session));
}

int32_t TMPDEL(int32_t number) {
    DB_DB* database = checked_file(number);
    return database == nullptr ? 0 : outcome(*database, database->deleteTemporaryFile());
}

int32_t TMPREP(int32_t number) {
    DB_DB* database = checked_file(number);
    return database == nullptr ? 0 : outcome(*database, database->replaceWithTemporaryFile());
}

int32_t SETCMP(int32_t number, int32_t count) {
    DB_DB* database = checked_file(number);
    return database == nullptr ? 0 : outcome(*database, database->setCompactNumber(count));
}

int32_t CLNSES(int32_t number, int32_t session, std::string_view comment, int32_t length) {
    DB_DB* database = checked_file(number);
    // The comment is cut to its length only once a database has been found.
    return database == nullptr ? 0
                               : outcome(*database, database->cloneSession(session, bridges::text_of(comment, length)));
}

}  // namespace krv
