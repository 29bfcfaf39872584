// The elements that differ between two sessions of a database, as the
// kernel's comparison of its element table gives them: of the catalogue
// databases by their types' kinds, of the map's own database every element
// that the map holds.
#include <array>
#include <string_view>
#include <vector>

#include "checks/clash/maplib/map_trace.h"
#include "checks/clash/maplib/map_walks.h"
#include "checks/clash/mapupdate/map_state_records.h"
#include "checks/clash/mapupdate/map_status.h"
#include "checks/clash/mapupdate/map_status_reads.h"
#include "checks/clash/mapupdate/map_update.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/tables/kernel_tables.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

// Turns the differences between two sessions into entries of the work lists. MULMME pairs the
// stored and current triples and calls MULCME for each database that moved on, while MUADME does
// the same work for the map's own database. Both hand a visit to each_difference, which runs the
// kernel's comparison and stops at the first status other than 0. The visit reads the element's
// type from whichever session is open, so MULCME must have the right one open at each read and
// must return to the later one before the walk goes on.
constexpr std::size_t kWords = 16;

// Whether switching the database to the session worked; the error is
// cleared either way.
bool switched_to_old(int32_t dbno, int32_t extract, int32_t session) {
    DSWOLD(dbno, extract, session);
    const bool done = db_last_error() == 0;
    db_clear_error();
    return done;
}

// Undoes switched_to_old. As there, the error state is read before it is cleared, since clearing
// first would make every switch look successful.
bool switched_back(int32_t dbno) {
    DSWBCK(dbno);
    const bool done = db_last_error() == 0;
    db_clear_error();
    return done;
}

// The type of the element in the state now open; 0 when it cannot be read.
int32_t type_of(const ElementRef& element) {
    DGOTO(element);
    const int32_t type = db_last_error() == 0 ? current_element_type() : 0;
    db_clear_error();
    return type;
}

// One step of the comparison. The kind starts as the end mark, so it means nothing unless failed
// is false.
struct Difference {
    ElementRef element{};
    int32_t kind = kDb3NoMoreDifferences;
    bool failed = false;
};

Difference next_difference() {
    std::array<int32_t, kWords> key{};
    std::array<int32_t, kWords> first{};
    std::array<int32_t, kWords> second{};
    // The sizes go in as the room of the three buffers, 16 words each.
    int32_t key_size = static_cast<int32_t>(kWords);
    int32_t first_size = static_cast<int32_t>(kWords);
    int32_t second_size = static_cast<int32_t>(kWords);
    Difference difference;
    DCMSNX(key, key_size, first, first_size, second, second_size, difference.kind);
    difference.failed = db_last_error() != 0;
    db_clear_error();
    // The first two words of the table key are the element's reference. The two records are
    // fetched but not used, as the kind alone tells what happened to the element.
    difference.element = {key[0], key[1]};
    return difference;
}

// Walks the differences of the database's element table between the
// session and the state open now, handing each to the visit; status 3 when
// the comparison cannot run, 6 on a kind it does not know, or the visit's.
template <typename Visit>
void each_difference(int32_t dbno, int32_t extract, int32_t session, std::string_view routine, Visit visit,
                     int32_t& status) {
    // The session given is the first side of the comparison and the state now open is the second,
    // so an element found only in the first has been deleted since. The status is not touched when
    // there are no differences, so callers set it to 0 beforehand.
    DCMSTS(dbno, kDbIndexTable, extract, session);
    if (db_last_error() != 0) {
        map_state_line(std::string(routine) + ": KERROR from DCMSTS ", db_last_error());
        db_clear_error();
        status = 3;
        // The comparison did not start, so this return skips the finishing call; every exit from
        // the loop below goes through it.
        return;
    }
    for (;;) {
        const Difference difference = next_difference();
        // Tested before the kind: a failed call may leave the kind at its initial end mark, and
        // the walk would then pass for complete.
        if (difference.failed) {
            map_state_line(std::string(routine) + ": KERROR from DCMSNX ", difference.kind);
            status = 3;
            break;
        }
        if (difference.kind == kDb3NoMoreDifferences) break;
        // The range test relies on the known kinds being numbered without a break from
        // kDb3DataDiffer to kDb3OnlyInFirst.
        if (difference.kind < kDb3DataDiffer || difference.kind > kDb3OnlyInFirst) {
            map_state_line(std::string(routine) + ": Unexpected mode from DCMSNX, ", difference.kind);
            status = 6;
            break;
        }
        status = visit(difference);
        if (status != 0) break;
    }
    // Reached after the normal end and after each error alike, so the comparison is closed before
    // the caller switches sessions.
    db_finish_table_compare();
    db_clear_error();
}

}  // namespace

void MULMME(std::span<const int32_t> stored_vector, std::span<const int32_t> current_vector, WorkLists& lists,
            int32_t& status) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MULMME");
    status = 0;
    const std::size_t current_triples = current_vector.size() / 3;
    for (std::size_t i = 0; i + 3 <= stored_vector.size(); i += 3) {
        const int32_t dbno = stored_vector[i];
        // One past the last index stands for not found.
        std::size_t at = current_triples;
        // The vectors usually need no search if their order agrees, so the same position is tried
        // first and the whole current vector only after that.
        if (i + 3 <= current_vector.size() && current_vector[i] == dbno) {
            at = i / 3;
        } else {
            for (std::size_t j = 0; j < current_triples; ++j) {
                if (current_vector[3 * j] == dbno) {
                    at = j;
                    break;
                }
            }
        }
        // A database that has left the current vector has no later session to compare with and is
        // passed over.
        if (at == current_triples) continue;
        const int32_t extract = current_vector[3 * at + 1];
        const int32_t session = current_vector[3 * at + 2];
        // Only a changed extract or session costs a comparison: stored (7001, 1, 12) against
        // current (7001, 1, 15) lists what changed between sessions 12 and 15.
        if (extract == stored_vector[i + 1] && session == stored_vector[i + 2]) continue;
        MULCME(dbno, stored_vector[i + 1], stored_vector[i + 2], extract, session, lists, status);
        if (status != 0) {
            map_state_line("MULMME: Error from MULCME, ", status);
            return;
        }
    }
}

void MULCME(int32_t dbno, int32_t earlier_extract, int32_t earlier_session, int32_t later_extract,
            int32_t later_session, WorkLists& lists, int32_t& status) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MULCME");
    status = 0;
    if (earlier_extract == later_extract && earlier_session == later_session) return;
    const DB_StackGuard kept;
    DSWIT(dbno);
    if (db_last_error() != 0) {
        db_clear_error();
        status = 1;
        return;
    }
    const DatabaseSessions now = database_sessions(dbno);
    // The comparison takes the open state as its later side. If the database is not at the wanted
    // extract and session, that session is opened first, and the flag remembers that it has to be
    // closed again.
    const bool old_opened = now.extract != later_extract || now.session != later_session;
    if (old_opened && !switched_to_old(dbno, later_extract, later_session)) {
        status = 1;
        return;
    }
    each_difference(
        dbno, earlier_extract, earlier_session, "MULCME",
        [&](const Difference& difference) {
            int32_t type = 0;
            if (difference.kind == kDb3OnlyInFirst) {
                // A deleted element is read as it was.
                if (!switched_to_old(dbno, earlier_extract, earlier_session)) return 5;
                type = type_of(difference.element);
                // The way back depends on how the later state was open: by a switch of its own,
                // which is made again, or as the database's present state. A failure stops the
                // walk, since further types would be read from the wrong session.
                const bool back = old_opened ? switched_to_old(dbno, later_extract, later_session)
                                             : switched_back(dbno);
                if (!back) return 6;
            } else {
                type = type_of(difference.element);
            }
            // The type's kind decides its list; a kind of 0 lists nothing.
            if (type == 0) return 0;
            if (!MUAEWL(difference.element, type, false, true, lists)) return 2;
            return 0;
        },
        status);
    // The switch back stands before the status test so that it is made after an error too. An
    // earlier error keeps its status.
    if (old_opened && !switched_back(dbno) && status == 0) status = 6;
}

void MUADME(int32_t dbno, WorkLists& lists, int32_t& status) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MUADME");
    status = 0;
    const DB_StackGuard kept;
    if (!go_to_world_of(dbno)) {
        db_clear_error();
        status = 1;
        return;
    }
    int32_t map_extract = 0;
    int32_t map_session = 0;
    MUQMES(dbno, map_extract, map_session, status);
    if (status != 0) return;
    const DatabaseSessions now = database_sessions(dbno);
    if (now.dbno == 0) {
        status = 7;
        return;
    }
    // Nothing is outstanding if the map was recorded in this extract at the session still being
    // modified, or at the one just before an unmodified session. For a map at session 12 that
    // means session 12 with modifications or session 13 without.
    if (now.extract == map_extract && ((now.modified && now.session == map_session) ||
                                       (!now.modified && now.session == map_session + 1))) {
        map_state_line("MUADME: No action; mods and MAPSES at current session = ", now.session);
        return;
    }
    // Used as it is when the map was recorded in another extract, for which the narrowing below is
    // not done.
    int32_t start = map_session;
    if (now.extract == map_extract) {
        std::vector<int32_t> stored(3 * kMostSessionTriples);
        int32_t stored_count = kMostSessionTriples;
        int32_t read = 0;
        MUQMCE(dbno, 0, 0, stored_count, stored, read);
        int32_t bad = 0;
        MUSQDS(dbno, now.extract, now.session, map_session, stored_count, stored, bad, read);
        if (bad == 0) return;
        // MUSQDS can move the start: a bad session of 15 makes the comparison run from session 14,
        // and 0 means there is nothing to compare.
        start = bad - 1;
    }
    map_state_line("MUADME: Looking for mods since extract/session ", start);
    each_difference(
        dbno, map_extract, start, "MUADME",
        [&](const Difference& difference) {
            // Only the present state is open here, so a deleted element's type could not be read;
            // it is logged and left out.
            if (difference.kind == kDb3OnlyInFirst) {
                map_state_line("MUADME: Ignoring deleted element ", difference.element[1]);
                return 0;
            }
            const int32_t type = type_of(difference.element);
            // Elements whose type cannot be read, worlds, and types without a map class are not
            // listed.
            if (type == 0 || type == kWorldType || map_class(type) == 0) return 0;
            map_state_line("MUADME: has added element =", difference.element[1]);
            return MUAEWL(difference.element, type, true, true, lists) ? 0 : 2;
        },
        status);
}

}  // namespace krv
