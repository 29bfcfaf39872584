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
