// Stand-ins for the project layer until it is built: the abandoning of a
// command action.
#include "database/project/command_abort.h"

namespace krv {

// There is no pending input, macro block or abort callback yet, so nothing is
// left to undo once the caller has stopped its own work.
void LABORT() {}

}  // namespace krv

// ---- Database files ------------------------------------------------------------
// Until the file operations are built: no file can be opened, so an object
// never leaves "CLOSED", shows no session and has no work to save.
#include "database/project/files/db_db.h"

bool DB_DB::openFileRead() {
    error_.Reset(43, 41);
    return false;
}
bool DB_DB::close() { return closeFile(); }
bool DB_DB::closeRestore() { return restoreMode_ == "CLOSED" && close(); }
bool DB_DB::closeFile() {
    openMode_ = "CLOSED";
    return true;
}
int32_t DB_DB::currentSession() const { return 0; }
DB_Element DB_DB::getWorld() const { return DB_Element(); }
bool DB_DB::switchToOldSession(int32_t /*extract*/, int32_t /*session*/) const { return false; }
bool DB_DB::switchBackSession() const { return false; }
bool DB_DB::saveWork(const std::string& /*comment*/) { return false; }
void DB_DB::specialCaseSavework() {}
void DB_DB::specialCaseGetwork() {}

// ---- The MDB ------------------------------------------------------------------
// An MDB without databases until the project layer opens them.
#include "database/project/db_mdb.h"

const DB_MDB& DB_MDB::instance() {
    static const DB_MDB mdb;
    return mdb;
}
int32_t DB_MDB::ndbs() const { return 0; }
const DB_DB* DB_MDB::first(int32_t /*type*/) const { return nullptr; }
const DB_DB* DB_MDB::next(const DB_DB* /*database*/, int32_t /*type*/) const { return nullptr; }
const DB_DB* DB_MDB::prev(const DB_DB* /*database*/, int32_t /*type*/) const { return nullptr; }

// ---- Index-table comparisons ----------------------------------------------------
// Without the project layer's databases there are no states to compare: every
// comparison is finished at once.
#include "database/project/db_index_table_compare.h"

DB_IndexTableCompare::DB_IndexTableCompare(const DB_DB* /*database*/) {}
DB_IndexTableCompare::DB_IndexTableCompare(const DB_DB* /*database*/, int32_t /*extract*/, int32_t /*session*/) {}
bool DB_IndexTableCompare::next(DB_Element& /*element*/, Difference& /*difference*/) { return false; }
