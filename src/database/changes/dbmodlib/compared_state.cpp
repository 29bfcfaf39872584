/*
 * Works out which session and extract of an element's database a comparison is made against.
 * DTLSES tries a stamp first, then the base of an extract when neither date nor session is given,
 * and last a session of the chosen extract. For that last case session_back_to walks back through
 * the extract's sessions by number or by date. Both answers start at 0 and stay so when the
 * database is not found.
 */
#include "database/changes/compared_state.h"

#include <array>

#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/session_calls.h"
#include "database/project/files/db_db.h"
#include "database/project/sysdblib/stamps.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/dates/dates.h"

namespace krv {
namespace {

// The session of the extract not after the given session or, with a date,
// whose moment is not after the date; the first when none is.
int32_t session_back_to(int32_t database, int32_t extract, int32_t latest, std::span<const int32_t, 4> date,
                        int32_t session, bool date_given) {
    int32_t examined = latest;
    // With a latest session of 12, a wanted session of 9 and earlier sessions 10 and 7, the walk
    // passes 12 and 10 and answers 7.
    while (examined >= 1) {
        if (!date_given && examined <= session) return examined;
        if (date_given) {
            std::array<int32_t, 4> stamp{};
            int32_t count = static_cast<int32_t>(stamp.size());
            DGETSA(database, extract, examined, kDbDateItem, stamp, count);
            const bool dated = db_last_error() == 0;
            db_clear_error();
            // A session whose date cannot be read is passed over, not compared as a stamp of
            // zeros.
            if (dated && CMPDTM(date, stamp)) return examined;
        }
        int32_t previous = 0;
        DGETSI(database, extract, examined, kDbPreviousSessionItem, previous);
        db_clear_error();
        // The number has to fall at each step, which is what guarantees that the loop ends.
        if (previous < 1 || previous >= examined) return 1;
        examined = previous;
    }
    return 1;
}

}  // namespace

void DTLSES(std::span<const int32_t, 2> element, std::span<const int32_t, 4> date, int32_t session,
            std::span<const int32_t, 2> stamp, int32_t extract, bool date_given, int32_t& compared_session,
            int32_t& compared_extract) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/DTLSES");
    compared_session = 0;
    compared_extract = 0;
    int32_t number = 0;
    DFTONO(element, number);
    db_clear_error();
    if (stamp[0] != 0 || stamp[1] != 0) {
        int32_t from_stamp = 0, stamp_extract = 0, status = 0;
        STMPDB(stamp, number, from_stamp, stamp_extract, status);
        if (status == kStampFound && from_stamp != 0) {
            compared_session = from_stamp;
            compared_extract = stamp_extract;
            return;
        }
    }
    const DB_DB* own = DB_DB::findDB(number);
    if (own == nullptr) return;
    // -1 asks for the parent extract and must be replaced before the tests on extract below.
    if (extract == -1) extract = own->extractParentNumber();
    if (extract != 0 && !date_given && session == 0) {
        const DB_DB* given = DB_DB::findDB(number, extract);
        const DB_DB* child = given == nullptr ? nullptr : DB_DB::findDB(number, given->extractChildNumber());
        int32_t base_extract = 0, base_session = 0;
        // The answers are written only when a base is found; otherwise both stay 0.
        if (child != nullptr && child->extractBase(base_extract, base_session)) {
            compared_extract = base_extract;
            compared_session = base_session;
        }
        return;
    }
    if (extract == 0) extract = own->extractNumber();
    const DB_DB* database = DB_DB::findDB(number, extract);
    if (database == nullptr) return;
    compared_extract = extract;
    // -1 asks for the latest session and wins even over a date.
    if (session == -1) {
        compared_session = database->latestSession();
    } else if (!date_given && session == 0) {
        compared_session = database->currentSession();
    } else {
        // When a date is given it decides alone, and the session number is ignored.
        compared_session = session_back_to(number, extract, database->latestSession(), date, session, date_given);
    }
}

}  // namespace krv
