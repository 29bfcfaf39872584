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

// ---- Databases of the MDB ---------------------------------------------------
// No MDB is open before the project layer is built: no database of any type.
#include "database/project/db_db.h"

const DB_DB* DB_DB::findType(int32_t /*type*/) { return nullptr; }
const DB_DB* DB_DB::findDB(int32_t /*dbno*/) { return nullptr; }
bool DB_DB::isOpen() const { return false; }
int32_t DB_DB::number() const { return 0; }
int32_t DB_DB::type() const { return 0; }
DB_Element DB_DB::getWorld() const { return DB_Element(); }
bool DB_DB::isWrite() const { return false; }
bool DB_DB::switchToOldSession(int32_t /*extract*/, int32_t /*session*/) const { return false; }
bool DB_DB::switchBackSession() const { return false; }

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

// ---- Read-only user ---------------------------------------------------------------
// No user has logged in before the session layer is built, so nobody works
// read-only.
#include "database/project/read_only_user.h"

namespace krv {

bool UQRONL() { return false; }

}  // namespace krv
