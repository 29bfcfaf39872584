// The extract operations and the release of claims over every database of
// the MDB that can take them; each database's failure is embedded and the
// next one goes on.
#include <functional>
#include <string>

#include "database/project/files/db_db.h"
#include "database/project/session/db_mdb.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

// Runs one operation on each database that passes checkExtractWrite(), in list order. The error is
// reset first, so returnError() afterwards speaks of this run alone. When no database qualifies,
// nothing runs and the result is true.
bool DB_MDB::eachExtract(const std::function<bool(DB_DB&)>& operation) {
    error_.Reset(0, 0);
    bool all = true;
    for (DB_DB* database : dbs_) {
        if (!database->checkExtractWrite()) continue;
        if (!operation(*database)) {
            error_.EmbedMessage(database->returnError());
            // The result stays false even if later databases succeed, and work already done is not
            // undone: if the second of three extracts fails to flush, the first and third are
            // flushed all the same.
            all = false;
        }
    }
    return all;
}

bool DB_MDB::flush(const std::string& comment) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDB::flush");
    // The comment is captured by reference, which holds because eachExtract() runs the operation
    // before it returns.
    return eachExtract([&](DB_DB& database) { return database.flush(comment); });
}

bool DB_MDB::flushWithoutRefresh(const std::string& comment) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDB::flushWithoutRefresh");
    return eachExtract([&](DB_DB& database) { return database.flushWithoutRefresh(comment); });
}

bool DB_MDB::issue(const std::string& comment) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDB::issue");
    return eachExtract([&](DB_DB& database) { return database.issue(comment); });
}

bool DB_MDB::drop(const std::string& comment) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDB::drop");
    return eachExtract([&](DB_DB& database) { return database.drop(comment); });
}

bool DB_MDB::refresh(const std::string& comment) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDB::refresh");
    return eachExtract([&](DB_DB& database) { return database.refresh(comment); });
}

bool DB_MDB::fullRefresh(const std::string& comment) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDB::fullRefresh");
    return eachExtract([&](DB_DB& database) { return database.fullRefresh(comment); });
}

bool DB_MDB::extractRelease() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDB::extractRelease");
    return eachExtract([](DB_DB& database) { return database.extractRelease(); });
}

// Has a loop of its own because its test is wider than that of eachExtract(): a database need not
// be an extract to hold claims.
bool DB_MDB::release() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDB::release");
    error_.Reset(0, 0);
    bool all = true;
    for (DB_DB* database : dbs_) {
        if (!database->checkWrite()) continue;
        // Either condition is enough: multiwrite access, or controled() with another kind of
        // access. A database is passed over only when both are missing.
        if (database->access() != DB_DB::kMultiwriteAccess && !database->controled()) continue;
        if (!database->release()) {
            error_.EmbedMessage(database->returnError());
            all = false;
        }
    }
    return all;
}
