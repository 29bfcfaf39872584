// Stand-ins for the parts of the project layer not built yet.
// ---- Index-table comparisons ----------------------------------------------------
// Without the project layer's databases there are no states to compare: every
// comparison is finished at once.
#include "database/project/db_index_table_compare.h"

DB_IndexTableCompare::DB_IndexTableCompare(const DB_DB* /*database*/) {}
DB_IndexTableCompare::DB_IndexTableCompare(const DB_DB* /*database*/, int32_t /*extract*/, int32_t /*session*/) {}
bool DB_IndexTableCompare::next(DB_Element& /*element*/, Difference& /*difference*/) { return false; }

// ---- Opening the project -----------------------------------------------------------
// The project object does not open projects yet: the project-open bridge
// refuses with the message that no project can be opened.
#include "database/project/bridges/project_bridges.h"
#include "runtime/messages/message_routines.h"

namespace krv {

void PRJOPN(std::string_view /*project*/, int32_t& flag) {
    PRMESS(43, 251);
    flag = 1;
}

}  // namespace krv
