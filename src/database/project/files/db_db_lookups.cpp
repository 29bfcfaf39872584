// The static lookups by number, extract, file token, name and type.
#include <set>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/schema_calls.h"
#include "database/project/files/db_db.h"

// Finds databases that are already registered and opens none itself. DBLookup_ answers by number
// and tokenLookup_ by file token, while searches by name or type scan DBLookup_ in its order and
// return the first match. A parent extract is reached by climbing parentExtract_ from the
// registered object, as findDBAny and the overload with an extract do. A miss gives nullptr, and
// the overloads taking an MR_Message also fill it.
DB_DB* DB_DB::findDB(int32_t number) {
    const auto found = DBLookup_.find(number);
    return found == DBLookup_.end() ? nullptr : found->second;
}

DB_DB* DB_DB::findDB(int32_t number, MR_Message& error) {
    DB_DB* database = findDB(number);
    if (database == nullptr) {
        error.Reset(43, 62);
        error.Int(1, number);
    }
    return database;
}

// Extract 0 stands for whichever object is registered under the number. With extract 5 registered
// and 2 as its parent, asking for 2 returns the parent and asking for 9 climbs off the top to
// nullptr.
DB_DB* DB_DB::findDB(int32_t number, int32_t extract) {
    DB_DB* database = findDB(number);
    if (extract == 0) return database;
    for (; database != nullptr; database = database->parentExtract_) {
        if (database->extractNumber_ == extract) return database;
    }
    return nullptr;
}

DB_DB* DB_DB::findDBFromToken(int32_t token, MR_Message& error) {
    const auto found = tokenLookup_.find(token);
    if (found != tokenLookup_.end()) return found->second;
    error.Reset(43, 61);
    error.Int(1, token);
    return nullptr;
}

DB_DB* DB_DB::findDB(std::string_view name) {
    for (const auto& [number, database] : DBLookup_) {
        if (database->printName() == name) return database;
    }
    return nullptr;
}

DB_DB* DB_DB::findDBAny(std::string_view name) {
    for (const auto& [number, registered] : DBLookup_) {
        for (DB_DB* database = registered; database != nullptr; database = database->parentExtract_) {
            if (database->printName() == name) return database;
        }
    }
    return nullptr;
}

void DB_DB::findDB(const std::vector<DB_Element>& elements, std::vector<DB_DB*>& result) {
    std::set<int32_t> numbers;
    for (const DB_Element& element : elements) {
        if (!element.isNull()) numbers.insert(element->dbno());
    }
    // The set gives each database once, in ascending number. Unregistered numbers are skipped, and
    // what result already held stays in front.
    for (const int32_t number : numbers) {
        if (DB_DB* database = findDB(number)) result.push_back(database);
    }
}

DB_DB* DB_DB::findType(int32_t type) {
    for (const auto& [number, database] : DBLookup_) {
        if (database->type_ == type) return database;
    }
    return nullptr;
}

DB_DB* DB_DB::currentDB() {
    int32_t number = 0;
    if (krv::db_get_current_dbno(number) == 0) {
        krv::db_clear_error();
        return nullptr;
    }
    return findDB(number);
}

// A refusal stays pending in the kernel's error for the caller's next check.
void DB_DB::makeCurrent() const { static_cast<void>(krv::db_switch_db(number_)); }
