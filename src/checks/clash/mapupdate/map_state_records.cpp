// The map state records on "/**" (and their conversion from "/***"): read,
// written only when they change, and looked for in the older layout when
// absent. Database contents are outside input here: counts are never
// trusted beyond the words read.
#include "checks/clash/mapupdate/map_state_records.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/maplib/map_trace.h"
#include "checks/clash/maplib/map_walks.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/session_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/files/db_db.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

using clash_codes::kMapSession;
using clash_codes::kStoredSessions;

constexpr int32_t kVectorWords = 3 * kMostSessionTriples;
constexpr int32_t kTooSmall = 23;
// MUQMCE does not fail on this answer from DSWOLD: it reads on without having switched.
constexpr int32_t kOldSessionGone = 540;
constexpr std::string_view kStateName = "/**";
constexpr std::string_view kOlderStateName = "/***";
constexpr int32_t kNameAttribute = name_code("NAME");

void state_note(std::string_view text) {
    if (map_state_tracing()) MTRTXT(text, "", true);
}

// The database made current (0 keeps the current one); false with the
// kernel error cleared when it cannot be.
bool switch_to(int32_t dbno, std::string_view failure) {
    // MUSMCE and MUSMES rely on this: having switched already, they pass 0 to the query they call,
    // which then stays in the same database.
    if (dbno == 0) return true;
    DSWIT(dbno);
    const int32_t code = db_last_error();
    if (code == 0) return true;
    map_state_line(failure, code);
    db_clear_error();
    return false;
}

// A failed lookup leaves the kernel error set. GCSMAP passes it on so that MUQMCE can log it; the
// other callers clear it themselves.
bool go_to_named(std::string_view name) {
    std::array<int32_t, 2> element{};
    DNTGTS(0, kNameAttribute, name, static_cast<int32_t>(name.size()), element);
    if (db_last_error() != 0) return false;
    return go_to_reference(element);
}

// The words of an integer array of the current element; empty when it
// holds none. The error of the read is left in code.
std::vector<int32_t> read_words(int32_t attribute, int32_t& code) {
    std::vector<int32_t> words(kVectorWords);
    // Goes in as the room, 900 words, and comes back as the number of words read.
    int32_t count = kVectorWords;
    DGETIA(attribute, words, count);
    code = db_last_error();
    db_clear_error();
    if (code != 0) count = 0;
    // An attribute never set is no error: nothing is recorded.
    if (code == 18) code = 0;
    // The clamp comes before the cast because a count of -1 would turn into an enormous size. A
    // count of 1200 gives 900 words, a negative one gives none.
    words.resize(static_cast<std::size_t>(std::clamp(count, 0, kVectorWords)));
    return words;
}

// The kernel error is already cleared on return, so a caller must judge by the result or by code;
// db_last_error() no longer tells it anything.
bool write_words(int32_t attribute, std::span<const int32_t> words, int32_t& code) {
    DPUTIA(attribute, words, static_cast<int32_t>(words.size()));
    code = db_last_error();
    db_clear_error();
    return code == 0;
}

// "/**" made current, made below the world when the database has none.
bool go_to_state_element(bool make) {
    if (go_to_named(kStateName)) return true;
    // The error of the failed lookup has to go first, or the test after DCREAT could take it for a
    // failed creation.
    db_clear_error();
    if (!make) return false;
    if (!go_to_world_here()) return false;
    DCREAT(kDbDirectionFromEnd, clash_codes::kMapStateType);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    const std::vector<int32_t> name(kStateName.begin(), kStateName.end());
    int32_t length = static_cast<int32_t>(name.size());
    DPTNTA(kNameAttribute, name, length);
    if (db_last_error() == 0) return true;
    db_clear_error();
    // Without its name the new element could not be found by the next lookup, and every later
    // store would add another one, so it is removed again.
    DDELET();
    db_clear_error();
    return false;
}

// On entry count is the room in triples, on return the triples copied. The smallest of count, the
// span and the stored words decides, and an incomplete last triple is dropped: 8 stored words with
// room for 300 give 2 triples, 6 words. A negative count or an empty span copies nothing.
void vector_out(const std::vector<int32_t>& words, int32_t& count, std::span<int32_t> vector) {
    const std::size_t room = std::min(static_cast<std::size_t>(std::max(count, 0)), vector.size() / 3);
    const std::size_t triples = std::min(room, words.size() / 3);
    std::copy_n(words.begin(), 3 * triples, vector.begin());
    count = static_cast<int32_t>(triples);
}

// A missing word reads as 0, so an array of one word gives the extract and session 0.
void pair_out(const std::vector<int32_t>& words, int32_t& extract, int32_t& session) {
    extract = words.empty() ? 0 : words[0];
    session = words.size() < 2 ? 0 : words[1];
}

// The session in which a database's map agrees now: the current one when
// the database was changed in it, else the one before.
int32_t agreeing_session(int32_t dbno, int32_t current) {
    int32_t changed = 0;
    DQMOD(dbno, changed);
    db_clear_error();
    // Bit 0 of the answer marks a change. With current session 12, a changed database gives 12 and
    // an unchanged one 11, since its contents are still those of the session before.
    return (changed & 1) != 0 ? current : current - 1;
}

}  // namespace

void GCSMAP(int32_t& status) {
    // On success the error is cleared here; on failure it stays for the caller.
    status = go_to_named(kStateName) ? 0 : 1;
    if (status == 0) db_clear_error();
}

void MUCNSM(int32_t& count, std::span<int32_t> vector, int32_t& extract, int32_t& session) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MUCNSM");
    const DB_StackGuard kept;
    int32_t code = 0;
    std::vector<int32_t> sessions;
    std::vector<int32_t> pair;
    const bool have_state = go_to_named(kStateName);
    db_clear_error();
    if (have_state) {
        sessions = read_words(kStoredSessions, code);
        pair = read_words(kMapSession, code);
    }
    if (go_to_named(kOlderStateName)) {
        state_note("MUCNSM - A SMAP element has been found");
        // Kept because go_to_state_element moves the current element, and the older one must be
        // found again for the deletion.
        const std::array<int32_t, 2> older = current_reference();
        std::vector<int32_t> old_sessions = read_words(kStoredSessions, code);
        if (!old_sessions.empty()) state_note("MUCNSM - MAPCSV has been read from the SMAP");
        std::vector<int32_t> old_pair = read_words(kMapSession, code);
        if (!old_pair.empty()) state_note("MUCNSM - MAPEXS has been read from the SMAP ");
        // The older element goes only once everything it had to give is on
        // "/**"; otherwise both stay and the next read tries again.
        bool moved = true;
        const bool give_sessions = sessions.empty() && !old_sessions.empty();
        const bool give_pair = pair.empty() && !old_pair.empty();
        if (give_sessions || give_pair) {
            moved = go_to_state_element(true);
            if (moved && give_sessions) {
                moved = write_words(kStoredSessions, old_sessions, code);
                if (moved) state_note("MUCNSM - MAPCSV has been written to the MNUM");
            }
            if (moved && give_pair) moved = write_words(kMapSession, old_pair, code);
        }
        // Done even when the write failed, so the caller still gets the older values while both
        // elements stay in place.
        if (give_sessions) sessions = old_sessions;
        if (give_pair) pair = old_pair;
        if (moved && go_to_reference(older)) {
            DDELET();
            code = db_last_error();
            if (code == 0) {
                state_note("MUCNSM - Attempt to delete SMAP successful");
            } else {
                map_state_line("MUCNSM - Attempt to delete SMAP failed - KERROR ", code);
            }
        }
    }
    db_clear_error();
    vector_out(sessions, count, vector);
    pair_out(pair, extract, session);
}

void MUQMCE(int32_t dbno, int32_t extract, int32_t session, int32_t& count, std::span<int32_t> vector,
            int32_t& status) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MUQMCE");
    const DB_StackGuard kept;
    // The room is saved because count is zeroed at once, so that every failing return reports no
    // triples.
    const int32_t room = count;
    count = 0;
    status = 0;
    if (!switch_to(dbno, "MUQMCE: KERROR from DSWIT/DSWOLD ")) {
        status = 5;
        return;
    }
    bool old = false;
    if (extract != 0 || session != 0) {
        DSWOLD(0, extract, session);
        const int32_t code = db_last_error();
        db_clear_error();
        // Remembers whether a switch back is owed at the end. The return just below owes none, as
        // the old session was not opened.
        old = code == 0;
        if (code != 0 && code != kOldSessionGone) {
            map_state_line("MUQMCE: KERROR from DSWIT/DSWOLD ", code);
            status = 5;
            return;
        }
    }
    int32_t found = 0;
    GCSMAP(found);
    if (found != 0) {
        // The error must be logged before it is cleared; GCSMAP left it set for this.
        map_state_line("MUQMCE: KERROR from GCSMAP ", db_last_error());
        db_clear_error();
        status = 3;
    } else {
        int32_t code = 0;
        const std::vector<int32_t> words = read_words(kStoredSessions, code);
        if (code != 0) {
            map_state_line("MUQMCE: KERROR from DGETIA ", code);
            status = code == kTooSmall ? 1 : 4;
        } else if (words.empty()) {
            int32_t ignored_extract = 0;
            int32_t ignored_session = 0;
            // MUCNSM takes count as room too, so the zero set at the start has to be replaced
            // first.
            count = room;
            MUCNSM(count, vector, ignored_extract, ignored_session);
        } else {
            count = room;
            vector_out(words, count, vector);
            // A vector cut short is still handed out: with room for 2 triples and 5 stored, count
            // is 2 and status 1.
            if (static_cast<std::size_t>(count) < words.size() / 3) status = 1;
        }
    }
    // Every path after a successful DSWOLD must come through here, or the caller would be left in
    // the old session.
    if (old) DSWBCK(0);
    db_clear_error();
}

void MUSMCE(int32_t dbno, int32_t count, std::span<const int32_t> vector, int32_t& status) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MUSMCE");
    const DB_StackGuard kept;
    status = 0;
    if (!switch_to(dbno, "MUSMCE: KERROR from DSWIT ")) {
        status = 5;
        return;
    }
    std::array<int32_t, kVectorWords> stored{};
    int32_t stored_count = kMostSessionTriples;
    int32_t found = 0;
    MUQMCE(0, 0, 0, stored_count, stored, found);
    // Starts as a mismatch, so that a stored vector that is absent, empty or unreadable leads to a
    // write without any comparison.
    int32_t result = 5;
    // Mode 0 asks for equal sets of databases. Only result 0 skips the write, which spares the
    // database a change that carries nothing new.
    if (found == 0 && stored_count > 0) MUCCSV(stored_count, stored, count, vector, 0, result);
    if (result == 0) return;
    if (!go_to_state_element(true)) {
        map_state_line("MUSMCE: KERROR from GCSMAP ", db_last_error());
        db_clear_error();
        status = 3;
        return;
    }
    // Bounds the count by the span, since first() requires that many words to exist: count 5 with
    // 12 words stores 4 triples.
    const std::size_t triples = std::min(static_cast<std::size_t>(std::max(count, 0)), vector.size() / 3);
    int32_t code = 0;
    if (!write_words(kStoredSessions, vector.first(3 * triples), code)) {
        map_state_line("MUSMCE: KERROR from DPUTIA ", code);
        status = code == kTooSmall ? 1 : 4;
    }
}

void MUQMES(int32_t dbno, int32_t& extract, int32_t& session, int32_t& status) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MUQMES");
    const DB_StackGuard kept;
    extract = session = 0;
    status = 0;
    if (!switch_to(dbno, "MUQMES: KERROR from DSWIT ")) {
        status = 5;
        return;
    }
    int32_t found = 0;
    GCSMAP(found);
    db_clear_error();
    int32_t code = 0;
    const std::vector<int32_t> pair = found == 0 ? read_words(kMapSession, code) : std::vector<int32_t>{};
    if (code != 0) {
        map_state_line("MUQMES: KERROR from DGETIA ", code);
        status = 4;
        return;
    }
    if (!pair.empty()) return pair_out(pair, extract, session);
    int32_t count = 0;
    // Only the pair is wanted. Room 0 with an empty span makes vector_out copy nothing.
    MUCNSM(count, {}, extract, session);
}

void MUSMES(int32_t dbno, int32_t& status) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MUSMES");
    const DB_StackGuard kept;
    status = 0;
    if (!switch_to(dbno, "MUSMES: KERROR from DSWIT ")) {
        status = 5;
        return;
    }
    int32_t here = 0;
    // The real number is needed for findDB and DGETCS, and dbno may be 0.
    DGETNO(here);
    db_clear_error();
    const DB_DB* database = DB_DB::findDB(here);
    if (database == nullptr) {
        map_state_line("MUSMES: KERROR from MQDB ", 0);
        status = 6;
        return;
    }
    const int32_t extract = database->extractNumber();
    int32_t current = 0;
    DGETCS(here, current);
    if (const int32_t code = db_last_error(); code != 0) {
        map_state_line("MUSMES: KERROR from DGETCS ", code);
        db_clear_error();
        status = 7;
        return;
    }
    int32_t stored_extract = 0;
    int32_t stored_session = 0;
    int32_t found = 0;
    MUQMES(0, stored_extract, stored_session, found);
    // In session 12 with no change made, a stored session 11 is left alone; once the database has
    // been changed, 12 is required and the pair is rewritten. A failed query also leads to a
    // write.
    if (found == 0 && stored_extract == extract && stored_session == agreeing_session(here, current)) return;
    if (!go_to_state_element(true)) {
        map_state_line("MUSMES: KERROR from GCSMAP ", db_last_error());
        db_clear_error();
        status = 3;
        return;
    }
    // Writing the record changes the database in this session, so this is
    // the session the map now agrees with.
    const std::array<int32_t, 2> pair{extract, current};
    int32_t code = 0;
    if (!write_words(kMapSession, pair, code)) status = code == kTooSmall ? 1 : 4;
}

}  // namespace krv
