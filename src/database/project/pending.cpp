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

// ---- The MDB ------------------------------------------------------------------
// An MDB without databases until the project layer opens them.
#include "database/project/session/db_mdb.h"
#include "runtime/messages/mr_message.h"

const DB_MDB& DB_MDB::instance() {
    static const DB_MDB mdb;
    return mdb;
}
int32_t DB_MDB::ndbs() const { return 0; }
const DB_DB* DB_MDB::first(int32_t /*type*/) const { return nullptr; }
const DB_DB* DB_MDB::next(const DB_DB* /*database*/, int32_t /*type*/) const { return nullptr; }
const DB_DB* DB_MDB::prev(const DB_DB* /*database*/, int32_t /*type*/) const { return nullptr; }
int32_t DB_MDB::getIndex(const DB_DB* /*database*/) const { return -1; }
// The comment the MDB sets when it opens.
std::string DB_MDB::getSessionComment() const { return "Default session comment"; }
// Work over the whole MDB waits for the MDB's databases.
bool DB_MDB::getWork() const { return false; }
bool DB_MDB::quitWork() const { return false; }
bool DB_MDB::saveWork() const { return false; }
bool DB_MDB::saveWork(const std::string& /*comment*/) const { return false; }
const MR_Message& DB_MDB::returnError() const {
    static const MR_Message none;
    return none;
}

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

// ---- Worlds of the MDB ------------------------------------------------------------
// An MDB without databases has no world of its own: both go to the world of
// the current database.
#include <array>

#include "database/kernel/interface/current_element_calls.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "database/project/muvo_mrb/kernel_error_word.h"

namespace krv {

void GCWORL() {
    constexpr std::array<int32_t, 3> kWorldName{2, '/', '*'};
    std::array<int32_t, 2> world{};
    DENCOD(world, kWorldName, 2);
    if (KERGET() == 0) DGOTO(world);
}

void GEWORL() { GCWORL(); }

}  // namespace krv
