// The claim lists of one database or of the whole MDB, as memory-area lists
// for the routine layer.
#include "database/project/bridges/claim_list_bridges.h"

#include <vector>

#include "database/objects/db_utils.h"
#include "database/project/bridges/database_bridge_support.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_mdb.h"

namespace krv {
namespace {

// Each list bridge gathers elements into local vectors through over(), which asks either the whole
// MDB or one file object, and then passes them to deliver(), which sets the count and writes the
// memory-area list. A number that names no database gathers nothing, so the count becomes 0 and
// the list word stays as it came in. The one state that outlives a call here is the bridge
// message, where a failed lookup leaves its reason.
constexpr int32_t kWholeMdb = 0;

void deliver(const std::vector<DB_Element>& elements, int32_t& list, int32_t& count) {
    // The count goes out for an empty result too, while list then keeps the caller's value, so
    // only the count tells whether there is anything to read.
    count = static_cast<int32_t>(elements.size());
    if (!elements.empty()) DB_Utils::vectorToKestro(elements, list, true);
}

void deliver(const std::vector<DB_Element>& elements, const std::vector<int32_t>& holders, bool with_holders,
             int32_t& list, int32_t& count) {
    // The holder words have been gathered in either case; without with_holders they are dropped
    // here and the plain layout is written.
    if (!with_holders) {
        deliver(elements, list, count);
        return;
    }
    count = static_cast<int32_t>(elements.size());
    if (!elements.empty()) DB_Utils::vectorToKestro(elements, holders, list);
}

// The answer of the whole MDB for number 0, else of the file of the number
// (nothing for a number no database has).
template <typename OfMdb, typename OfFile>
void over(int32_t database, OfMdb of_mdb, OfFile of_file) {
    // At most one of the two callables runs. Number 0 is caught before the lookup and runs of_mdb;
    // 7 runs of_file when a file object has that number, and otherwise nothing runs and 43/62
    // stays in the bridge message.
    if (database == kWholeMdb) {
        of_mdb(*DB_MDB::instance());
    } else if (const DB_DB* file = bridges::checked_file(database)) {
        of_file(*file);
    }
}

}  // namespace

void MYCLMS(int32_t database, int32_t& list, int32_t& count) {
    std::vector<DB_Element> elements;
    over(database, [&](const DB_MDB& mdb) { mdb.myClaims(elements); },
         [&](const DB_DB& file) { file.myClaims(elements); });
    deliver(elements, list, count);
}

void CTLCLM(int32_t database, int32_t& list, int32_t& count) {
    std::vector<DB_Element> elements;
    over(database, [&](const DB_MDB& mdb) { mdb.myClaims(elements); },
         [&](const DB_DB& file) { file.claimsControl(elements); });
    deliver(elements, list, count);
}

void OTHCLM(int32_t database, bool holders, int32_t& list, int32_t& count) {
    std::vector<DB_Element> elements;
    std::vector<int32_t> words;
    over(
        database,
        [&](const DB_MDB& mdb) {
            mdb.claimsOther(elements, words);
            mdb.claimsLatest();
        },
        [&](const DB_DB& file) {
            file.claimsLatest();
            file.claimsOther(elements, words);
        });
    deliver(elements, words, holders, list, count);
}

void TOCLMS(int32_t database, int32_t& list, int32_t& count) {
    std::vector<DB_Element> elements;
    over(
        database,
        [&](const DB_MDB& mdb) {
            // The update comes before the read, because claimsTo would otherwise list the claims
            // as they were known before this call.
            mdb.claimsLatest();
            mdb.claimsTo(elements);
        },
        [&](const DB_DB& file) {
            file.claimsLatest();
            file.claimsTo(elements);
        });
    deliver(elements, list, count);
}

void FRMCLM(int32_t database, bool holders, int32_t& list, int32_t& count) {
    std::vector<DB_Element> elements;
    std::vector<int32_t> words;
    over(
        database,
        [&](const DB_MDB& mdb) {
            mdb.claimsLatest();
            mdb.claimsFrom(elements, words);
        },
        [&](const DB_DB& file) {
            file.claimsLatest();
            file.claimsFrom(elements, words);
        });
    deliver(elements, words, holders, list, count);
}

void FRECLM(int32_t database, int32_t& list, int32_t& count) {
    std::vector<DB_Element> claimed;
    std::vector<DB_Element> from;
    std::vector<int32_t> words;
    over(
        database,
        [&](const DB_MDB& mdb) {
            // One update serves both reads, so the two lists that are compared below rest on the
            // same claim information.
            mdb.claimsLatest();
            mdb.claimsTo(claimed);
            mdb.claimsFrom(from, words);
        },
        [&](const DB_DB& file) {
            file.claimsLatest();
            file.claimsTo(claimed);
            file.claimsFrom(from, words);
        });
    std::vector<DB_Element> free;
    // The order of the arguments matters: claimed {A, B, C} and from {B} give free {A, C} and a
    // count of 2. The holder words are filled by claimsFrom but play no part in the result.
    DB_Utils::difference(claimed, from, free);
    deliver(free, list, count);
}

void LATCLM(int32_t database) {
    // There is no count to hand back, so an unknown number shows only in the bridge message.
    over(database, [](const DB_MDB& mdb) { mdb.claimsLatest(); }, [](const DB_DB& file) { file.claimsLatest(); });
}

}  // namespace krv
