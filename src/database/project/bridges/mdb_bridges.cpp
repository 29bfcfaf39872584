#include "database/project/bridges/mdb_bridges.h"

#include <algorithm>
#include <string>

#include "database/project/files/db_db.h"
#include "database/project/session/db_mdb.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

namespace {

constexpr int32_t kReadMode = 1;
constexpr int32_t kWriteMode = 3;
// MDOPEX: the MDB has no database of its default type.
constexpr int32_t kNoDefaultTypeFlag = 2;

bool is_true(int32_t logical) { return (logical & 1) != 0; }

const DB_DB* at_index(int32_t index) { return DB_MDB::instance()->getDB(index - 1); }

}  // namespace

void MDOPEX(int32_t read_only, int32_t need_default_type, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "MDOPEX");
    DB_MDB* mdb = DB_MDB::instance();
    flag = 0;
    if (!mdb->openMDB(is_true(read_only), is_true(need_default_type))) {
        const MR_Message& error = mdb->returnError();
        flag = error.ModuleNumber() == 41 && error.MessageNumber() == 56 ? kNoDefaultTypeFlag : 1;
        error.OutputError();
    }
}

void MDADMN(int32_t read_only) {
    const MTR_Entry trace(kDatabaseAccessFlag, "MDADMN");
    DB_MDB* mdb = DB_MDB::instance();
    if (!mdb->openAdmin(is_true(read_only))) mdb->returnError().OutputError();
}

int32_t MDBITK(int32_t index) {
    const DB_DB* database = at_index(index);
    return database == nullptr ? 0 : database->fileToken();
}

int32_t MDBINO(int32_t index) {
    const DB_DB* database = at_index(index);
    return database == nullptr ? 0 : database->number();
}

int32_t MDBIAC(int32_t index) {
    const DB_DB* database = at_index(index);
    return database == nullptr ? 0 : database->access();
}

int32_t MDBIMO(int32_t index) {
    const DB_DB* database = at_index(index);
    if (database == nullptr) return 0;
    if (database->isRead()) return kReadMode;
    if (database->isWrite()) return kWriteMode;
    return 0;
}

int32_t MDBITY(int32_t index) {
    const DB_DB* database = at_index(index);
    return database == nullptr ? 0 : database->type();
}

int32_t MDBDFT() { return DB_MDB::instance()->defaultType(); }

int32_t MDBNDB() { return DB_MDB::instance()->ndbs(); }

void MDBCML(int32_t& length) { length = static_cast<int32_t>(DB_MDB::instance()->getSessionComment().size()); }

void MDBCMT(std::span<char> text) {
    const std::string& comment = DB_MDB::instance()->getSessionComment();
    std::copy_n(comment.begin(), std::min(comment.size(), text.size()), text.begin());
}

void MDBSCM(std::string_view text, int32_t length) {
    const auto count = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(text.size())));
    DB_MDB::instance()->setSessionComment(text.substr(0, count));
}

}  // namespace krv
