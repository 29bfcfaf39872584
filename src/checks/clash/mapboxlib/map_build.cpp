// The build and the check of one database's map, from its world's top-level
// elements down, and the records a build leaves.
#include <array>
#include <vector>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/mapboxlib/map_boxes.h"
#include "checks/clash/maplib/map_entries.h"
#include "checks/clash/maplib/map_walks.h"
#include "checks/clash/mapupdate/map_state_records.h"
#include "checks/clash/mapupdate/map_status.h"
#include "checks/clash/mapupdate/map_status_reads.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/files/db_db.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/dates/dates.h"

namespace krv {
namespace {

using ElementAndType = std::pair<ElementRef, int32_t>;

// Whether the current database already holds its map state element.
bool go_to_state_record() {
    // The guard undoes the move GCSMAP makes, so callers get the answer only and keep their
    // current element.
    const DB_StackGuard kept;
    int32_t status = 0;
    GCSMAP(status);
    db_clear_error();
    return status == 0;
}

// Members of the world with other types are passed over by a build or check, together with
// everything below them.
bool top_level(int32_t type) {
    return type == clash_codes::kSiteType || type == clash_codes::kGroupWorldType ||
           type == clash_codes::kSpecWorldType;
}

// The members are gathered before any is filed, because MPBOX moves the current element and would
// disturb a walk still under way. The list is empty when no world can be reached.
std::vector<ElementAndType> top_level_members() {
    std::vector<ElementAndType> members;
    const DB_StackGuard kept;
    GCWORL();
    if (db_last_error() != 0 || current_element_type() != clash_codes::kWorldType) {
        db_clear_error();
        return members;
    }
    DBEFOR();
    while (db_last_error() == 0 && move_down(kDbDirectionForward, 1)) {
        const int32_t type = current_element_type();
        if (top_level(type)) members.emplace_back(current_reference(), type);
        if (!return_up()) break;
    }
    db_clear_error();
    return members;
}

// What a build records at the world and on "/**": the date, the sessions of
// the catalogue databases given and the database's own.
void record_build(int32_t dbno, std::span<const int32_t> catalogue_vector) {
    {
        // The guard ends with this block, so the counting and session records below start from the
        // caller's current element and not from the world.
        const DB_StackGuard kept;
        db_clear_error();
        if (go_to_world_here()) {
            db_clear_error();
            DateStamp now{};
            MAKDTM(now, 1);
            if (map_may_change(clash_codes::kMapDate, false)) DPUTIA(clash_codes::kMapDate, now, 4);
            db_clear_error();
            // Only the value 1 is advanced, to 2; other values stay as they are.
            if (world_integer(clash_codes::kReferenceTables) == 1 && map_may_change(clash_codes::kReferenceTables, false)) {
                DPUTI(clash_codes::kReferenceTables, 2);
            }
        }
        db_clear_error();
    }
    // A database with nothing to map agrees with any sessions: it is given
    // no state element to hold them, which would stand among its world's
    // members for nothing.
    int32_t mapped = 0;
    int32_t status = 0;
    MUMECN(dbno, 0, mapped, status);
    // Both conditions are needed: a database with nothing mapped that already has a state element
    // still gets its sessions brought up to date.
    if (mapped == 0 && !go_to_state_record()) return;
    // Three words make one triple, so a vector of 6 words is passed with a count of 2.
    MUSMCE(dbno, static_cast<int32_t>(catalogue_vector.size() / 3), catalogue_vector, status);
    MUSMES(dbno, status);
}

void build_from_world() {
    for (const ElementAndType& member : top_level_members()) MPBOX(member.first, member.second);
    db_clear_error();
}

// Discrepancies outrank enclosed entries: 2 and 3 of them report a total of 5 and set status 4,
// while 0 and 3 set status 3. With neither, only a status of 5 is changed, to 2.
void record_check(int32_t dbno) {
    int32_t discrepancies = 0;
    int32_t enclosed = 0;
    MAPGET(discrepancies, enclosed);
    MRSINT(1, discrepancies + enclosed);
    MSSAGE(69, 77, true);
    MSSAGE(69, 110, true);
    MSSAGE(69, 110, true);
    if (discrepancies > 0) return MUSSET(dbno, 4);
    if (enclosed > 0) return MUSSET(dbno, 3);
    int32_t status = 0;
    MUSQRY(dbno, status);
    if (status == 5) MUSSET(dbno, 2);
}

}  // namespace

// One walk serves both modes, and MAPSET is told before it which of them runs. A build needs a
// writable database; a check goes ahead on a read-only one. The closing MAPSET puts the mode back,
// so a return added in between would leave it set.
void MAPDB(int32_t mode) {
    const RoutineTrace<kClashDetectionFlag> trace("mapboxlib/MAPDB");
    int32_t dbno = 0;
    DGETNO(dbno);
    db_clear_error();
    const DB_DB* database = DB_DB::findDB(dbno);
    if (database == nullptr) return;
    name_database(dbno);
    if (mode == 1 && !database->isWrite()) return ERROR(69, 97, true);
    // Gives message 91 for a build and 92 for a check.
    MSSAGE(69, 90 + mode, true);
    MAPSET(mode == 2, true);
    build_from_world();
    if (mode == 1) {
        std::vector<int32_t> vector(3 * kMostSessionTriples);
        // The count goes in as the room for triples and comes back as the number filled; with 2
        // filled the vector is cut to 6 words, which record_build divides by 3 again.
        int32_t count = kMostSessionTriples;
        int32_t status = 0;
        MUQCCE(count, vector, status);
        vector.resize(3 * static_cast<std::size_t>(count));
        record_build(dbno, vector);
        MUSSET(dbno, 1);
    }
    if (mode == 2) record_check(dbno);
    MAPSET(false, false);
}

}  // namespace krv

namespace krv {

void build_new_map(int32_t dbno, std::span<const int32_t> catalogue_vector) {
    // Taken before DSWIT changes the database, so that the position held before the call comes
    // back at the end.
    const DB_StackGuard kept;
    DSWIT(dbno);
    if (db_last_error() != 0) return db_clear_error();
    MAPSET(false, false);
    // This mode is shared state and covers both the filing and the records. Nothing returns
    // between here and its reset, and a new early exit would have to reset it too.
    spatial_map_mode().untested = true;
    build_from_world();
    record_build(dbno, catalogue_vector);
    spatial_map_mode().untested = false;
}

}  // namespace krv
