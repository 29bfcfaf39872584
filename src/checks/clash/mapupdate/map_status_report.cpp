// The report of every model database's map, and the save handler's refresh
// of the records of the maps that agree.
#include <array>
#include <string_view>
#include <vector>

#include "checks/clash/clash_start.h"
#include "checks/clash/maplib/map_walks.h"
#include "checks/clash/mapupdate/map_state_records.h"
#include "checks/clash/mapupdate/map_status.h"
#include "checks/clash/mapupdate/map_status_reads.h"
#include "database/project/files/db_db.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

// Reports on the maps of the model databases and, for the save handler, brings the records of
// agreeing maps up to date. Both routines take each status from MUSQRY. MAPSTA answers -1 while
// every map looked at can be used and 0 once one cannot; MUSVMP writes through MUSMCE and MUSMES.
constexpr int32_t kTrue = -1;

void tell_on(std::string_view channel, int32_t number) {
    // The push and pop around the selection give the caller its own channels back.
    OCPUSH();
    OCSEL(channel);
    MSSAGE(69, number, true);
    OCPOP();
}

// A warning about one map, on "MESSAGE" and in graphics mode on "DEBUG".
void warn(int32_t dbno, int32_t number) {
    name_database(dbno);
    tell_on("MESSAGE", number);
    if (in_graphics_mode()) {
        name_database(dbno);
        tell_on("DEBUG", number);
    }
}

// Status 6 is not among these: MAPSTA warns about it but leaves usable as it is.
bool unusable(int32_t status) { return status == 0 || status == 4 || status == 5; }

}  // namespace

void MAPSTA(int32_t mode, int32_t& usable) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MAPSTA");
    usable = kTrue;
    for (const int32_t dbno : mdb_databases_of_type(kModelDatabaseType)) {
        int32_t status = 0;
        MUSQRY(dbno, status);
        if (unusable(status)) usable = 0;
        // Modes 0 and 3 only want the overall answer and stop at the first unusable map; mode 3
        // also sends one message, without naming the database.
        if (mode == 0 || mode == 3) {
            if (!unusable(status)) continue;
            if (mode == 3) tell_on("MESSAGE", 120);
            return;
        }
        if (status == 4) {
            warn(dbno, 114);
        } else if (status == 5 || status == 0) {
            warn(dbno, 115);
        } else if (status == 3) {
            warn(dbno, 116);
        } else if (status == 6) {
            warn(dbno, 121);
        } else if (mode == 2) {
            name_database(dbno);
            MSSAGE(69, 102, true);
        }
    }
}

void MUSVMP() {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MUSVMP");
    std::vector<int32_t> vector(3 * kMostSessionTriples);
    int32_t count = kMostSessionTriples;
    int32_t status = 0;
    MUQCCE(count, vector, status);
    for (const int32_t dbno : mdb_databases_of_type(kModelDatabaseType)) {
        const DB_DB* database = DB_DB::findDB(dbno);
        if (database == nullptr || !database->isWrite()) continue;
        MUSQRY(dbno, status);
        // Storing the current sessions declares that the map agrees with them, so a map of any
        // other status must keep its old records.
        if (status != 1) continue;
        // The vector goes first. If it is written, the database counts as changed and MUSMES then
        // records the current session; the other way round, a pair left at session 11 could be
        // overtaken by a change in 12.
        MUSMCE(dbno, count, vector, status);
        MUSMES(dbno, status);
    }
}

}  // namespace krv
