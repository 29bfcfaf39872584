// ---- The MDB ------------------------------------------------------------------
// An MDB without databases until the project layer opens them.
#include "database/project/db_mdb.h"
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

// ---- The system object ------------------------------------------------------------
// Before the system database is read there is no index of DB elements to drop
// and none to look in.
#include "database/project/session/db_extract_index.h"
#include "database/project/session/db_system.h"

void DB_ExtractIndex::reset() {}

DB_System* DB_System::instance() {
    static DB_System system;
    return &system;
}
DB_Element DB_System::findDBElement(int32_t /*number*/, int32_t /*extract*/) const { return DB_Element(); }

// Until the system object is built: the administration databases by number,
// the module from the slot, no transaction database and no working extracts.
#include "database/dictionary/attribute_definitions.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_communication.h"

DB_DB* DB_System::systemDB() const { return DB_DB::findDB(8191); }
DB_DB* DB_System::plurionDB() const {
    DB_DB* plurion = DB_DB::findDB(8188);
    return plurion != nullptr ? plurion : systemDB();
}
DB_Element DB_System::getModule() const {
    const DB_Element slot = DB_Communication::instance()->slotElement();
    return slot.isNull() ? DB_Element() : slot->getElement(*ATT_MODF);
}
DB_Element DB_System::transactionDB() { return DB_Element(); }
void DB_System::substituteExtracts(const DB_Element& /*user*/, std::vector<DB_Element>& /*databases*/) const {}

// ---- Bridges not built yet ------------------------------------------------------
// The slot number of the user object, until the bridges are built.
#include "database/project/bridges/system_bridges.h"

namespace krv {

void USERNO(int32_t slot) { DB_Communication::instance()->setSlot(slot); }

}  // namespace krv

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
