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

// ---- The comparison session ---------------------------------------------------
// No command compares sessions yet, so no database is ever switched to one:
// there is nothing to forget and nothing to switch back.
#include "database/objects/db_comparison_session.h"

DB_ComparisonSession* DB_ComparisonSession::instance() {
    static DB_ComparisonSession session;
    return &session;
}

void DB_ComparisonSession::reset() {}

namespace krv {

void CSEBCK() {}

}  // namespace krv
