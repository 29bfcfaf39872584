// Reads of databases and worlds for the map's status.
#include "checks/clash/mapupdate/map_status_reads.h"

#include <algorithm>
#include <array>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/maplib/map_walks.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/session_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/files/db_db.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "runtime/messages/message_routines.h"

namespace krv {

// Gathers what the status tests need to know of a database without moving the caller's current
// element. An unknown database comes back with number 0, which MUSQRY and MUSSET take as the sign
// to keep no row. The readers clear the kernel error behind them, so failure shows only in the
// value returned.
DatabaseSessions database_sessions(int32_t dbno) {
    DatabaseSessions now;
    int32_t number = dbno;
    if (number == 0) DGETNO(number);
    db_clear_error();
    const DB_DB* database = number > 0 ? DB_DB::findDB(number) : nullptr;
    if (database == nullptr) return now;
    now.dbno = number;
    now.extract = database->extractNumber();
    DGETCS(number, now.session);
    int32_t changed = 0;
    DQMOD(number, changed);
    db_clear_error();
    now.modified = (changed & 1) != 0;
    return now;
}

int32_t world_integer(int32_t attribute) {
    const DB_StackGuard kept;
    int32_t value = 0;
    if (go_to_world_here()) DGETI(attribute, value);
    // One test covers both the move to the world and the read.
    if (db_last_error() != 0) value = 0;
    db_clear_error();
    return value;
}

bool catalogue_dated_after_map(int32_t dbno) {
    std::array<int32_t, 4> built{};
    {
        // The inner block ends the guard's life before the catalogue databases are looked at.
        const DB_StackGuard kept;
        if (!go_to_world_of(dbno)) {
            db_clear_error();
            return false;
        }
        int32_t count = 4;
        DGETIA(clash_codes::kMapDate, built, count);
        // An incomplete date becomes all zeros, the earliest value for dates that are not
        // negative, so that a dated catalogue then counts as later than the map.
        if (db_last_error() != 0 || count < 4) built = {};
        db_clear_error();
    }
    for (const int32_t catalogue : mdb_databases_of_type(kCatalogueDatabaseType)) {
        const DB_DB* database = DB_DB::findDB(catalogue);
        std::vector<int32_t> dated;
        if (database == nullptr ||
            !database->sessionInfo(database->extractNumber(), database->currentSession(), kDbDateItem, dated)) {
            continue;
        }
        dated.resize(4, 0);
        // Words are compared from the first on, and equality counts as later: {5, 2, 0, 0} against
        // the same four words answers true.
        if (!std::lexicographical_compare(dated.begin(), dated.end(), built.begin(), built.end())) return true;
    }
    return false;
}

std::string database_name(int32_t dbno) {
    const DB_DB* database = DB_DB::findDB(dbno);
    return database == nullptr ? std::to_string(dbno) : database->printName();
}

void name_database(int32_t dbno) {
    // Longer names are cut to 120 characters.
    const std::string name = database_name(dbno).substr(0, 120);
    MRSNCH(1, name, static_cast<int32_t>(name.size()));
}

}  // namespace krv
