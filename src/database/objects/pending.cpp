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
