/*
 * Keeps one process-wide set of claim functions, which refuse every claim and release until
 * install replaces all three together.
 */
#include "database/objects/db_claim_entries.h"

#include "runtime/messages/mr_message.h"

namespace {

bool no_claims_database(int32_t dbno, const std::vector<DB_Element>& /*elements*/, MR_Message& error) {
    error.Reset(43, 62);
    error.Int(1, dbno);
    return false;
}

int32_t no_claim_session(int32_t /*dbno*/, const DB_Element& /*element*/) { return 0; }

DB_ClaimEntries& installed_claims() {
    // Made on first use, so an install during static initialisation finds it ready.
    static DB_ClaimEntries entries{&no_claims_database, &no_claims_database, &no_claim_session};
    return entries;
}

}  // namespace

const DB_ClaimEntries& DB_ClaimEntries::entries() { return installed_claims(); }

void DB_ClaimEntries::install(const DB_ClaimEntries& entries) { installed_claims() = entries; }
