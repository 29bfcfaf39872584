// Whether a described database is open in the MDB, and the pending message.
#include "database/project/bridges/database_state_bridges.h"

#include "database/project/bridges/database_bridge_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_element_fields.h"
#include "database/project/session/db_mdb.h"
#include "system/text/name_codes.h"

namespace krv {

// Tells whether the database a DB element describes is open in the current MDB, and writes the
// pending bridge message out on request.
int32_t DBSOPN(std::span<const int32_t, 2> reference) {
    const DB_Element element = bridges::element_of(reference);
    if (element.isNull()) return bridges::logical(false);
    const int32_t extract = dbele_integer(element, name_code("EXTNO"));
    // EXTNO 0 is looked up as extract 1, so DBNO 12 with EXTNO 0 or 1 finds the same object.
    const DB_DB* database = DB_DB::findDB(dbele_integer(element, name_code("DBNO")), extract == 0 ? 1 : extract);
    // The null test must come first; an open file still counts as false when the MDB does not list
    // it.
    return bridges::logical(database != nullptr && database->isOpen() && DB_MDB::instance()->getIndex(database) >= 0);
}

void DBOUTE() { MDBERR(); }

}  // namespace krv
