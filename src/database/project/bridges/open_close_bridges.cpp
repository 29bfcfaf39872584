// Opening and closing file objects by number or file token.
#include <memory>

#include "database/project/bridges/database_bridge_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_mdb.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

using bridges::checked_file;
using bridges::outcome;

}  // namespace

void CLOSDB(int32_t number, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "CLOSDB");
    flag = 1;
    DB_DB* database = checked_file(number);
    if (database == nullptr) return;
    if (!database->closeRestore()) {
        bridges::keep_error(*database);
        return;
    }
    flag = 0;
    // Still open in its restore mode, it is kept for whoever holds it open.
    if (database->openMode() == "CLOSED") {
        const std::unique_ptr<DB_DB> closed(database);
    }
}

void CLOSRM(int32_t number, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "CLOSDB");
    flag = 1;
    DB_DB* database = checked_file(number);
    if (database == nullptr) return;
    if (!database->close()) {
        bridges::keep_error(*database);
        return;
    }
    flag = 0;
    DB_MDB::instance()->removeDB(database);
    const std::unique_ptr<DB_DB> closed(database);
}

int32_t CLSDB(int32_t number) {
    const MTR_Entry trace(kDatabaseAccessFlag, "CLSDB");
    DB_DB* database = checked_file(number);
    return database == nullptr ? 0 : outcome(*database, database->close());
}

int32_t CLSDBT(int32_t token) {
    const MTR_Entry trace(kDatabaseAccessFlag, "CLSDBT");
    std::unique_ptr<DB_DB> database{DB_DB::findDBFromToken(token, bridges::bridge_message())};
    return database == nullptr ? 0 : outcome(*database, database->close());
}

int32_t OPNRDB(int32_t number) {
    const MTR_Entry trace(kDatabaseAccessFlag, "OPNRDB");
    DB_DB* database = checked_file(number);
    return database == nullptr ? 0 : outcome(*database, database->openRead(0));
}

int32_t OPMRDB(int32_t number) {
    const MTR_Entry trace(kDatabaseAccessFlag, "OPMRDB");
    DB_DB* database = checked_file(number);
    if (database == nullptr) return 0;
    if (database->isRead() || database->isWrite()) return -1;
    return outcome(*database, database->openRead(0));
}

int32_t OPNWDB(int32_t number) {
    const MTR_Entry trace(kDatabaseAccessFlag, "OPNWDB");
    DB_DB* database = checked_file(number);
    return database == nullptr ? 0 : outcome(*database, database->openWrite());
}

int32_t OPNSDB(int32_t number) {
    const MTR_Entry trace(kDatabaseAccessFlag, "OPNSDB");
    DB_DB* database = checked_file(number);
    return database == nullptr ? 0 : outcome(*database, database->openShare());
}

int32_t OPNFDB(int32_t number) {
    const MTR_Entry trace(kDatabaseAccessFlag, "OPNFDB");
    DB_DB* database = checked_file(number);
    return database == nullptr ? 0 : outcome(*database, database->openFileWrite());
}

void OPNQDB(int32_t number, std::string& mode, int32_t& length) {
    const MTR_Entry trace(kDatabaseAccessFlag, "OPNQDB");
    const DB_DB* database = checked_file(number);
    mode = database == nullptr ? "CLOSED" : database->openMode();
    length = static_cast<int32_t>(mode.size());
}

}  // namespace krv
