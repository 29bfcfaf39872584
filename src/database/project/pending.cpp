// Stand-ins for the project layer until it is built: the character-set words
// (the default single-byte language is in force until something sets them) and
// the abandoning of a command action.
#include "database/project/character_set.h"
#include "database/project/command_abort.h"

#include <utility>

namespace krv {

CharacterSetRecord& character_set_settings() {
    static CharacterSetRecord record;
    return record;
}

namespace {
template <class T>
T replace(T& word, T value) {
    return std::exchange(word, value);
}
}  // namespace

int32_t UQSBYT() { return character_set_settings().single_byte_mode; }
int32_t USSBYT(int32_t mode) { return replace(character_set_settings().single_byte_mode, mode); }
bool UQFSBH() { return character_set_settings().hungarian; }
bool USFSBH(bool on) { return replace(character_set_settings().hungarian, on); }
bool UQFSBR() { return character_set_settings().russian; }
bool USFSBR(bool on) { return replace(character_set_settings().russian, on); }
bool UQFMBJ() { return character_set_settings().japanese; }
bool USFMBJ(bool on) { return replace(character_set_settings().japanese, on); }
bool UQFMBC() { return character_set_settings().chinese; }
bool USFMBC(bool on) { return replace(character_set_settings().chinese, on); }
bool UQFMBK() { return character_set_settings().korean; }
bool USFMBK(bool on) { return replace(character_set_settings().korean, on); }
bool UQFMBT() { return character_set_settings().taiwanese; }
bool USFMBT(bool on) { return replace(character_set_settings().taiwanese, on); }
int32_t UQCSET() { return character_set_settings().character_set; }
int32_t USCSET(int32_t character_set) {
    return replace(character_set_settings().character_set, character_set);
}

// There is no pending input, macro block or abort callback yet, so nothing is
// left to undo once the caller has stopped its own work.
void LABORT() {}

}  // namespace krv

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
