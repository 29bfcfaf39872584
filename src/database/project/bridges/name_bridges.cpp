// Finding file objects by name, and their names, file names and projects.
#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/project/bridges/database_bridge_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_system.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

void MNAMDB(std::span<const int32_t> name, int32_t length, int32_t& number, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "MNAMDB");
    const DB_DB* database = DB_DB::findDB(bridges::text_of(name, length));
    flag = database == nullptr ? bridges::kUnknownFile : bridges::kFound;
    if (database != nullptr) number = database->number();
}

void MNAMEX(std::span<const int32_t> name, int32_t length, int32_t& number, int32_t& extract, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "MNAMEX");
    const DB_DB* database = DB_DB::findDBAny(bridges::text_of(name, length));
    flag = database == nullptr ? bridges::kUnknownFile : bridges::kFound;
    if (database == nullptr) return;
    number = database->number();
    extract = database->extractNumber();
}

void MDBPNM(int32_t number, std::span<int32_t> name, int32_t& length, int32_t& flag) {
    const DB_DB* database = bridges::checked_file(number);
    flag = database == nullptr ? bridges::kUnknownFile : bridges::kFound;
    if (database != nullptr) bridges::put_words(database->printName(), name, length);
}

void MDBPNX(int32_t number, int32_t extract, std::span<int32_t> name, int32_t& length, int32_t& flag) {
    flag = bridges::kFound;
    const DB_Element element = DB_System::instance()->findDBElement(number, extract);
    std::string text;
    if (!element.isNull() && element->getAtt(*ATT_NAMN, text)) {
        bridges::put_words(std::string_view(text).substr(text.empty() ? 0 : 1), name, length);
        return;
    }
    if (const DB_DB* database = DB_DB::findDB(number, extract)) {
        bridges::put_words(database->printName(), name, length);
        return;
    }
    bridges::not_in_use(number);
    flag = bridges::kUnknownFile;
}

void MDBFNM(int32_t number, std::span<int32_t> name, int32_t& length, int32_t& flag) {
    const DB_DB* database = bridges::checked_file(number);
    flag = database == nullptr ? bridges::kUnknownFile : bridges::kFound;
    if (database != nullptr) bridges::put_words(database->getFileName(), name, length);
}

void MDBPRJ(int32_t number, std::span<int32_t> project, int32_t& flag) {
    const DB_DB* database = bridges::checked_file(number);
    flag = database == nullptr ? bridges::kUnknownFile : bridges::kFound;
    int32_t length = 0;
    if (database != nullptr) bridges::put_words(database->project(), project, length);
}

}  // namespace krv
