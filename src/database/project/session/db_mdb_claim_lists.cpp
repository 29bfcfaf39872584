/*
 * Collects claims by asking the listed databases in list order, passing over those not open for
 * writing or, in claimsTo(), those whose extract may not be written.
 */
#include <vector>

#include "database/project/files/db_db.h"
#include "database/project/session/db_mdb.h"

void DB_MDB::myClaims(std::vector<DB_Element>& elements) const {
    elements.clear();
    for (const DB_DB* database : dbs_) {
        if (!database->isWrite()) continue;
        // Each database fills a list of its own, so the joined result does not depend on what its
        // call does with earlier entries.
        std::vector<DB_Element> own;
        database->myClaims(own);
        elements.insert(elements.end(), own.begin(), own.end());
    }
}

void DB_MDB::claimsFrom(std::vector<DB_Element>& elements, std::vector<int32_t>& holders) const {
    for (const DB_DB* database : dbs_) {
        // Nothing is cleared here, unlike in myClaims(): both lists pass as they stand from one
        // database to the next.
        if (database->isWrite()) database->claimsFrom(elements, holders);
    }
}

void DB_MDB::claimsOther(std::vector<DB_Element>& elements, std::vector<int32_t>& holders) const {
    for (const DB_DB* database : dbs_) {
        if (database->isWrite()) database->claimsOther(elements, holders);
    }
}

void DB_MDB::claimsLatest() const {
    for (const DB_DB* database : dbs_) {
        if (database->isWrite()) database->claimsLatest();
    }
}

void DB_MDB::claimsTo(std::vector<DB_Element>& elements) const {
    elements.clear();
    for (const DB_DB* database : dbs_) {
        if (!database->checkExtractWrite()) continue;
        std::vector<DB_Element> own;
        database->claimsTo(own);
        elements.insert(elements.end(), own.begin(), own.end());
    }
}
