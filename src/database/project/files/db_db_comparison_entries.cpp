// The comparison session of the element layer reaches the database objects
// and the MDB's list through these entries, installed when the library loads.
#include "database/objects/db_comparison_entries.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_mdb.h"

namespace {

const bool kComparisonEntriesInstalled = [] {
    DB_ComparisonEntries entries;
    entries.number = [](const DB_DB& database) { return database.number(); };
    entries.type = [](const DB_DB& database) { return database.type(); };
    entries.isSwitched = [](const DB_DB& database) { return database.isSwitched(); };
    entries.find = [](int32_t number) { return DB_DB::findDB(number); };
    entries.findInExtract = [](int32_t number, int32_t extract) { return DB_DB::findDB(number, extract); };
    entries.sessionBeforeDate = [](const DB_DB& database, const std::array<int32_t, 4>& when, int32_t& session) {
        return database.sessionBeforeDate(when, session);
    };
    entries.openDatabases = [](std::vector<DB_DB*>& databases) {
        const DB_MDB* mdb = DB_MDB::instance();
        for (int32_t index = 0; index < mdb->ndbs(); ++index)
            if (DB_DB* database = mdb->getDB(index)) databases.push_back(database);
    };
    DB_ComparisonEntries::install(entries);
    return true;
}();

}  // namespace
