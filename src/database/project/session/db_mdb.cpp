// The MDB's list of databases and the questions answered from it.
#include <algorithm>
#include <memory>

#include "database/project/files/db_db.h"
#include "database/project/files/db_element_fields.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_mdb.h"
#include "support/lasting_record.h"
#include "system/text/name_codes.h"

namespace {

bool of_type(const DB_DB* database, int32_t type) { return type == 0 || database->type() == type; }

// DBTypeMode() returns this by reference for a type out of range, so it has to outlive the call.
const std::string kNotOpened = "N";

}  // namespace

DB_MDB* DB_MDB::instance() {
    static krv::LastingRecord<DB_MDB> mdb;
    return &mdb.get();
}

// Until getTypeMode() has read the module, each type counts as not opened, and internalOpenDB()
// passes over its databases.
DB_MDB::DB_MDB() { typeModes_.fill(kNotOpened); }

DB_DB* DB_MDB::getDB(int32_t index) const {
    if (index < 0 || index >= ndbs()) return nullptr;
    return dbs_[static_cast<std::size_t>(index)];
}

int32_t DB_MDB::getIndex(const DB_DB* database) const {
    // Objects are compared by address, so another object with the same database number does not
    // match.
    const auto found = std::find(dbs_.begin(), dbs_.end(), database);
    return found == dbs_.end() ? -1 : static_cast<int32_t>(found - dbs_.begin());
}

DB_DB* DB_MDB::first(int32_t type) const {
    const auto found = std::find_if(dbs_.begin(), dbs_.end(), [type](const DB_DB* db) { return of_type(db, type); });
    return found == dbs_.end() ? nullptr : *found;
}

DB_DB* DB_MDB::last(int32_t type) const {
    const auto found = std::find_if(dbs_.rbegin(), dbs_.rend(), [type](const DB_DB* db) { return of_type(db, type); });
    return found == dbs_.rend() ? nullptr : *found;
}

DB_DB* DB_MDB::next(const DB_DB* database, int32_t type) const {
    const int32_t index = getIndex(database);
    // Without this test the -1 of an unlisted database would start the search at position 0 and
    // give the first match of the list.
    if (index < 0) return nullptr;
    for (auto it = dbs_.begin() + index + 1; it != dbs_.end(); ++it) {
        if (of_type(*it, type)) return *it;
    }
    return nullptr;
}

DB_DB* DB_MDB::prev(const DB_DB* database, int32_t type) const {
    // An unlisted database gives -1 and the first entry gives 0, so the loop starts at -2 or -1
    // and ends at once with null.
    for (int32_t index = getIndex(database) - 1; index >= 0; --index) {
        DB_DB* candidate = dbs_[static_cast<std::size_t>(index)];
        if (of_type(candidate, type)) return candidate;
    }
    return nullptr;
}

const std::string& DB_MDB::DBTypeMode(int32_t type) const {
    if (type < 1 || type > static_cast<int32_t>(kTypes)) return kNotOpened;
    // Types count from 1 and the array from 0: type 13 reads entry 12.
    return typeModes_[static_cast<std::size_t>(type - 1)];
}

void DB_MDB::removeDB(const DB_DB* database) {
    const auto found = std::find(dbs_.begin(), dbs_.end(), database);
    // Only the pointer leaves the list; the database is neither closed nor deleted here, and
    // closeTransDB() deletes it itself afterwards.
    if (found != dbs_.end()) dbs_.erase(found);
}

DB_Element DB_MDB::findElement(const std::string& name) const {
    for (const DB_DB* database : dbs_) {
        DB_Element element = database->findElement(name);
        if (!element.isNull()) return element;
    }
    return DB_Element();
}

DB_Element DB_MDB::mdbElement() const {
    // The reference is read from the slot at each call, so the answer follows a change of slot.
    const DB_Element slot = DB_Communication::instance()->slotElement();
    if (slot.isNull()) return DB_Element();
    return krv::dbele_reference(slot, krv::name_code("MDBF"));
}
