// Closing the MDB and asking whether it holds unsaved work.
#include "database/project/bridges/database_bridge_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/session/db_mdb.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

int32_t MDCLOS() {
    const MTR_Entry trace(kDatabaseAccessFlag, "MDCLOS");
    DB_MDB* mdb = DB_MDB::instance();
    if (mdb->closeMDB()) return bridges::logical(true);
    bridges::bridge_message() = mdb->returnError();
    return bridges::logical(false);
}

int32_t MDQMOD() {
    const MTR_Entry trace(kDatabaseAccessFlag, "MDQMOD");
    return bridges::logical(DB_MDB::instance()->hasBeenModified());
}

}  // namespace krv
