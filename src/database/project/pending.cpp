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

// ---- The system and communication objects ----------------------------------------
// Before the system database is read there is no index of DB elements to drop
// and none to look in, and before the slots are read a slot is known only by
// its number.
#include "database/project/db_communication.h"
#include "database/project/db_extract_index.h"
#include "database/project/db_system.h"

#include <string>

void DB_ExtractIndex::reset() {}

DB_System* DB_System::instance() {
    static DB_System system;
    return &system;
}
DB_Element DB_System::findDBElement(int32_t /*number*/, int32_t /*extract*/) const { return DB_Element(); }

DB_Communication* DB_Communication::instance() {
    static DB_Communication communication;
    return &communication;
}
void DB_Communication::userDescription(int32_t slot, std::string& text) const {
    text = "User " + std::to_string(slot);
}

// ---- Read-only user ---------------------------------------------------------------
// No user has logged in before the session layer is built, so nobody works
// read-only.
#include "database/project/read_only_user.h"

namespace krv {

bool UQRONL() { return false; }

}  // namespace krv
