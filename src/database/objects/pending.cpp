// Stand-ins for what this layer keeps of the project layer's state until that
// part of it is built.
#include "database/objects/write_override.h"
#include "database/project/files/db_db.h"

namespace krv {

// Until overrides are recorded on their own, the overwrite database open for
// writing is the one an override opened.
void DBOVER(int32_t& number) {
    const DB_DB* database = DB_DB::writeableOverwriteDB();
    number = database == nullptr ? 0 : database->number();
}

}  // namespace krv

// ---- The comparison session ------------------------------------------------------
// No comparison can be started before the comparison commands exist, so
// there is nothing to switch back.
#include "database/objects/db_comparison_session.h"

void DB_ComparisonSession::reset() {}
