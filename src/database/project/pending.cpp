// Stand-ins for the project layer until it is built: the abandoning of a
// command action.
#include "database/project/command_abort.h"
#include "module/sp/input_processor.h"

namespace krv {

// Until the session layer keeps pending input and macro blocks, abandoning a
// command is the input processor's: the rest of the line and of its
// delivered list are dropped.
void LABORT() { CISKIP(); }

}  // namespace krv

// ---- Databases of the MDB ---------------------------------------------------
// No MDB is open before the project layer is built: no database of any type.
#include "database/project/db_db.h"

const DB_DB* DB_DB::findType(int32_t /*type*/) { return nullptr; }
const DB_DB* DB_DB::findDB(int32_t /*dbno*/) { return nullptr; }
bool DB_DB::isOpen() const { return false; }
int32_t DB_DB::number() const { return 0; }
int32_t DB_DB::type() const { return 0; }
DB_Element DB_DB::getWorld() const { return DB_Element(); }
bool DB_DB::isWrite() const { return false; }
bool DB_DB::switchToOldSession(int32_t /*extract*/, int32_t /*session*/) const { return false; }
bool DB_DB::switchBackSession() const { return false; }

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

// ---- Read-only user ---------------------------------------------------------------
// No user has logged in before the session layer is built, so nobody works
// read-only.
#include "database/project/read_only_user.h"

namespace krv {

bool UQRONL() { return false; }

}  // namespace krv
