// Session vectors: the current one of the catalogue databases, their
// comparison and copy. A vector's triples are (database number, extract
// number, session number); a count is never trusted beyond the words given.
#include <algorithm>

#include "checks/clash/mapupdate/map_state_records.h"
#include "checks/clash/maplib/map_walks.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/session_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/files/db_db.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Keeps every count within the whole triples its span holds, so a count of 5 with 12 words gives 4
// and a negative one gives 0. The routines that fill, compare and copy vectors all take their
// limits from this helper and can therefore index by triple without further tests.
std::size_t triples_in(int32_t count, std::span<const int32_t> vector) {
    return std::min(static_cast<std::size_t>(std::max(count, 0)), vector.size() / 3);
}

}  // namespace

// The count is the room on entry and the number of triples written on return.
void MUQCCE(int32_t& count, std::span<int32_t> vector, int32_t& status) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MUQCCE");
    const DB_StackGuard kept;
    const std::size_t room = triples_in(count, vector);
    status = 0;
    count = 0;
    for (const int32_t dbno : mdb_databases_of_type(kCatalogueDatabaseType)) {
        // Status 1 means that a further database had no room; the triples written before it stay
        // in the vector.
        if (static_cast<std::size_t>(count) == room) {
            status = 1;
            break;
        }
        const DB_DB* database = DB_DB::findDB(dbno);
        int32_t session = 0;
        DGETCS(dbno, session);
        db_clear_error();
        const std::size_t at = 3 * static_cast<std::size_t>(count);
        vector[at] = dbno;
        vector[at + 1] = database == nullptr ? 0 : database->extractNumber();
        vector[at + 2] = session;
        ++count;
    }
}

// Result 0 is agreement, 1 means a has later sessions, 2 that b has, 3 that each has some, 4 that
// an extract differs and 5 that a database is missing. Mode 1 lets a hold extra databases and mode
// 2 lets b. The order of the triples does not matter.
void MUCCSV(int32_t count_a, std::span<const int32_t> vector_a, int32_t count_b, std::span<const int32_t> vector_b,
            int32_t mode, int32_t& result) {
    const std::size_t a = triples_in(count_a, vector_a);
    const std::size_t b = triples_in(count_b, vector_b);
    result = 0;
    if ((a > b && mode != 1) || (a < b && mode != 2)) {
        result = 5;
        return;
    }
    for (std::size_t i = 0; i < a; ++i) {
        const int32_t dbno = vector_a[3 * i];
        std::size_t j = 0;
        while (j < b && vector_b[3 * j] != dbno) ++j;
        if (j == b) {
            if (mode == 1) continue;
            result = 5;
            return;
        }
        // A differing extract outranks the sessions, but the loop goes on because a missing
        // database must still give 5.
        if (result == 4) continue;
        if (vector_a[3 * i + 1] != vector_b[3 * j + 1]) {
            result = 4;
        } else if (vector_a[3 * i + 2] < vector_b[3 * j + 2]) {
            // Opposite findings join into 3: sessions 12 against 15 give 2, and 9 against 8 in the
            // next triple turn that into 3.
            result = result == 1 || result == 3 ? 3 : 2;
        } else if (vector_a[3 * i + 2] > vector_b[3 * j + 2]) {
            result = result == 2 || result == 3 ? 3 : 1;
        }
    }
}

// Copies no more than the target holds, and count_out tells how many triples arrived.
void MUCOPC(int32_t count, std::span<const int32_t> source, int32_t& count_out, std::span<int32_t> target) {
    const std::size_t triples = std::min(triples_in(count, source), target.size() / 3);
    std::copy_n(source.begin(), 3 * triples, target.begin());
    count_out = static_cast<int32_t>(triples);
}

}  // namespace krv
