// The element layer claims and releases element lists and asks when an
// element was claimed through these entries, installed when the library loads.
#include "database/objects/db_claim_entries.h"
#include "database/objects/db_element.h"
#include "database/project/files/db_db.h"
#include "runtime/messages/mr_message.h"

namespace {

bool claimed(int32_t dbno, const std::vector<DB_Element>& elements, MR_Message& error) {
    const DB_DB* database = DB_DB::findDB(dbno, error);
    if (database == nullptr) return false;
    // The element layer always asks for a plain claim.
    if (database->claim(elements, false)) return true;
    error = database->returnError();
    return false;
}

bool released(int32_t dbno, const std::vector<DB_Element>& elements, MR_Message& error) {
    const DB_DB* database = DB_DB::findDB(dbno, error);
    if (database == nullptr) return false;
    if (database->release(elements)) return true;
    error = database->returnError();
    return false;
}

int32_t claimed_session(int32_t dbno, const DB_Element& element) {
    const DB_DB* database = DB_DB::findDB(dbno);
    return database == nullptr ? 0 : database->getClaimedSession(element);
}

const bool kClaimEntriesInstalled = [] {
    DB_ClaimEntries::install(DB_ClaimEntries{&claimed, &released, &claimed_session});
    return true;
}();

}  // namespace
