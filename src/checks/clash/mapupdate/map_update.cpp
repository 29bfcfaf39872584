// The update of a set of maps: those up to date are told so, those that
// cannot be updated are built or checked instead, and the rest are updated
// from the session differences, databases of one stored session vector
// sharing one listing of the catalogue changes.
#include "checks/clash/mapupdate/map_update.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "checks/clash/mapboxlib/map_boxes.h"
#include "checks/clash/maplib/map_entries.h"
#include "checks/clash/maplib/map_trace.h"
#include "checks/clash/maplist/change_list.h"
#include "checks/clash/mapupdate/map_state_records.h"
#include "checks/clash/mapupdate/map_status.h"
#include "checks/clash/mapupdate/map_status_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Brings maps into line with the sessions their databases are at now. MAPUPD passes over the
// databases several times with one done flag for each: first the up to date ones, then those that
// repaired() handles, then the rest in groups whose stored vectors agree. The first database of a
// group goes through MUUDEN with reuse off, which fills the shared WorkLists, and the others
// follow with reuse on, so that order must stay. MUUDEN counts the elements found, lets MUPLDE
// hand them to the change list, and then records the result as the map's state.
constexpr int32_t kWorkEntryWords = 3;

// The count goes in as the room in triples and comes back as the number written, so the vector is
// cut to what was filled: two databases leave 6 words.
std::vector<int32_t> current_session_vector() {
    std::vector<int32_t> vector(3 * kMostSessionTriples);
    int32_t count = kMostSessionTriples;
    int32_t status = 0;
    MUQCCE(count, vector, status);
    vector.resize(3 * static_cast<std::size_t>(std::clamp<int32_t>(count, 0, kMostSessionTriples)));
    return vector;
}

// Built like the current vector, but from what the database's map recorded. The clamp keeps the
// resize within the words allotted, and a negative count gives an empty vector.
std::vector<int32_t> stored_session_vector(int32_t dbno) {
    std::vector<int32_t> vector(3 * kMostSessionTriples);
    int32_t count = kMostSessionTriples;
    int32_t status = 0;
    MUQMCE(dbno, 0, 0, count, vector, status);
    vector.resize(3 * static_cast<std::size_t>(std::clamp<int32_t>(count, 0, kMostSessionTriples)));
    return vector;
}

// Adds up one row of the work lists over all its columns. Entries that MUPLDE later cannot reach
// are counted as well.
int32_t found_elements(const WorkLists& lists) {
    int32_t count = 0;
    for (const int32_t n : lists.counts[static_cast<std::size_t>(kFoundUsersRow - 1)]) count += n;
    return count;
}

// The repair a database's map needs before it can be updated; true when it
// is handled by it (nothing to do, or built or checked instead).
bool repaired(int32_t dbno, int32_t mode) {
    // A code of 0 sends the database on to the update. Every other code ends here with true, so
    // MAPUPD does not update that database in the same run.
    int32_t code = 0;
    if (mode == kMapUpdateMode) {
        MUCDDU(dbno, true, code);
    } else {
        MUCDDE(dbno, true, code);
    }
    switch (code) {
        case 0: return false;
        case 97: map_state_line("MAPUPD: No write access; ignoring ", dbno); return true;
        case 99: map_state_line("MAPUPD: No ref tables; ignoring ", dbno); return true;
        default: break;
    }
    // Codes 105 and 117 build and any code still left checks; the inner tests only choose the
    // wording. So 117 runs MAPDB(1) and 106 runs MAPDB(2).
    const bool build = code == 105 || code == 117;
    map_state_line(build ? (code == 105 ? "MAPUPD: Doing BUILD on db " : "MAPUPD: Doing BUILD (due to compact) on db ")
                     : (code == 106 ? "MAPUPD: Doing CHECK on db " : "MAPUPD: Doing CHECK (due to compact) on db "),
               dbno);
    const DB_StackGuard kept;
    // A world that cannot be reached still counts as handled: the error is cleared and the
    // database is left alone for this run.
    if (!go_to_world_of(dbno)) {
        db_clear_error();
        return true;
    }
    MAPDB(build ? 1 : 2);
    return true;
}

}  // namespace

// Moves the found elements from the work lists to the change list, column by column, and then runs
// VDEMPR. The mode has no effect here, as the caller has already passed it to MAPSET.
void MUPLDE(int32_t /*mode*/, WorkLists& lists, int32_t& status) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MUPLDE");
    status = 0;
    const auto row = static_cast<std::size_t>(kFoundUsersRow - 1);
    {
        const DB_StackGuard kept;
        for (std::size_t c = 0; c < static_cast<std::size_t>(kWorkColumns); ++c) {
            for (int32_t n = 0; n < lists.counts[row][c]; ++n) {
                std::array<int32_t, kWorkEntryWords> entry{};
                // Positions start at 1 and an entry takes three words, so entry n = 2 begins at
                // word 7. The first two words are the element's reference and the third goes to
                // MLSADD as it is.
                HGETIA(lists.handles[row][c], n * kWorkEntryWords + 1, entry, kWorkEntryWords);
                const ElementRef element{entry[0], entry[1]};
                DGOTO(element);
                // An element that cannot be reached is passed over. The error must be cleared, or
                // the test for the next element would see it again.
                if (db_last_error() != 0) {
                    db_clear_error();
                    continue;
                }
                MLSADD(element, entry[2], true);
            }
        }
    }
    VDEMPR();
}

// Lists the changes, refiles or checks what they touch, and records the outcome. An error while
// listing returns before any state or session is written here, so the map keeps its old record and
// a later run starts from the same sessions.
void MUUDEN(int32_t dbno, int32_t mode, bool reuse, bool report, bool expand, WorkLists& lists,
            std::span<const int32_t> stored_vector, std::span<const int32_t> current_vector, int32_t& status) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MUUDEN");
    status = 0;
    if (!reuse) {
        MUINWL(false, lists);
        MULMME(stored_vector, current_vector, lists, status);
        if (status != 0) return map_state_line("MUUDEN: Error from MULMME ", status);
        int32_t expanded = 0;
        if (expand && lists.counter > 0) MUPCME(dbno, false, lists, expanded);
    } else {
        // The true tells MUINWL that the catalogue changes are to serve again, so MULMME is not
        // called and only the expansion is done for this database.
        MUINWL(true, lists);
        int32_t expanded = 0;
        if (expand && lists.counter > 0) MUPCME(dbno, true, lists, expanded);
    }
    // The database's own changes come after the catalogue ones on both paths, so the count below
    // covers the two together.
    MUADME(dbno, lists, status);
    if (status != 0) return map_state_line("MUUDEN: Error from MUADME ", status);
    const int32_t listed = found_elements(lists);
    map_state_line("MUUDEN: Elements listed for refiling ", listed);
    const auto current_count = static_cast<int32_t>(current_vector.size() / 3);
    int32_t discrepancies = 0;
    int32_t enclosed = 0;
    if (listed == 0) {
        // With nothing to refile the map already fits. Both modes set state 1, but the session
        // records are written in update mode only.
        MUSSET(dbno, 1);
        if (mode == kMapUpdateMode) {
            MUSMCE(dbno, current_count, current_vector, status);
            if (status != 0) return map_state_line("MUUDEN: Error from MUSMCE ", status);
            // The map agrees with its own database's session too, which a
            // later session must find recorded to trust it.
            MUSMES(dbno, status);
            if (status != 0) return map_state_line("MUUDEN: Error from MUSMES ", status);
        }
    } else {
        // The flags must be set before MUPLDE runs, and each way out of this branch puts them back
        // to false.
        MAPSET(mode == kMapCheckUpdateMode, true);
        MUPLDE(mode, lists, status);
        if (status != 0) {
            MAPSET(false, false);
            return map_state_line("MUUDEN: Error from MUPLDE ", status);
        }
        if (mode == kMapUpdateMode) {
            MAPSET(false, false);
            // The current sessions are recorded only after the refiling has succeeded. Recorded
            // earlier, a failed refiling would leave the map claiming sessions it does not match.
            MUSMCE(dbno, current_count, current_vector, status);
            if (status != 0) return map_state_line("MUUDEN: Error from MUSMCE ", status);
            MUSMES(dbno, status);
            if (status != 0) return map_state_line("MUUDEN: Error from MUSMES ", status);
            // State 1 comes last, so an error from either record above leaves the state unset.
            MUSSET(dbno, 1);
        } else {
            MAPGET(discrepancies, enclosed);
            // Discrepancies outweigh enclosed boxes: 2 and 5 give state 4, 0 and 5 give state 3,
            // and 0 and 0 give state 1. The counts are read before the flags are put back.
            MUSSET(dbno, discrepancies > 0 ? 4 : (enclosed > 0 ? 3 : 1));
            MAPSET(false, false);
        }
    }
    if (mode == kMapCheckUpdateMode && report) {
        MRSINT(1, discrepancies + enclosed);
        MSSAGE(69, 77, true);
        MSSAGE(69, 110, true);
        MSSAGE(69, 110, true);
    }
}

void MAPUPD(int32_t mode, std::span<const int32_t> databases, int32_t& status) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MAPUPD");
    status = 0;
    VDEMPR();
    const DB_StackGuard kept;
    std::vector<bool> done(databases.size(), false);
    for (std::size_t i = 0; i < databases.size(); ++i) {
        int32_t now = 0;
        MUSQRY(databases[i], now);
        // State 1 is the one MUUDEN sets for a map that agrees; such a database gets its message
        // and takes no further part.
        if (now != 1) continue;
        name_database(databases[i]);
        MSSAGE(69, 102, true);
        done[i] = true;
    }
    bool any_with = false;
    bool any_without = false;
    MUCCDU(true, any_with, any_without);
    if (!any_with) return;
    for (std::size_t i = 0; i < databases.size(); ++i) {
        if (!done[i]) done[i] = repaired(databases[i], mode);
    }
    const int32_t message = mode == kMapUpdateMode ? 94 : 95;
    // Read once, after the repairs, so all the databases below are compared with the same current
    // sessions.
    const std::vector<int32_t> current = current_session_vector();
    WorkLists lists;
    // Each turn takes the first database not yet done and marks it done whatever its status, so
    // the loop must end.
    for (auto first = std::find(done.begin(), done.end(), false); first != done.end();
         first = std::find(done.begin(), done.end(), false)) {
        const auto at = static_cast<std::size_t>(first - done.begin());
        const std::vector<int32_t> stored = stored_session_vector(databases[at]);
        name_database(databases[at]);
        MSSAGE(69, message, true);
        // The work area is made when the first database needs it and then kept for the later
        // groups; it is deleted once, after the loop.
        if (lists.area == 0) {
            HCRTAR(" ", lists.area);
            if (lists.area == 0) {
                status = 2;
                break;
            }
            HTAGAR(lists.area, "Map update");
        }
        MUUDEN(databases[at], mode, false, true, true, lists, stored, current, status);
        done[at] = true;
        // Everything before the first undone database is done already, so the search for partners
        // starts just after it.
        for (std::size_t j = at + 1; j < databases.size(); ++j) {
            if (done[j]) continue;
            const std::vector<int32_t> other = stored_session_vector(databases[j]);
            int32_t result = 0;
            MUCCSV(static_cast<int32_t>(stored.size() / 3), stored, static_cast<int32_t>(other.size() / 3), other, 0,
                   result);
            // Only result 0, the same databases at the same extracts and sessions, may share the
            // listing. Stored triples (7001, 1, 12) and (7001, 1, 13) give 2, so the second
            // database waits for a turn of its own.
            if (result != 0) continue;
            name_database(databases[j]);
            MSSAGE(69, message, true);
            MUUDEN(databases[j], mode, true, true, true, lists, other, current, status);
            done[j] = true;
        }
    }
    if (lists.area != 0) HDLTAR(lists.area);
    MAPSET(false, false);
    db_clear_error();
}

}  // namespace krv
