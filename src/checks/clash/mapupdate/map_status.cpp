// The status of one database's map, with the cache that every check and
// every save asks first, and the walks it needs: the elements that own
// entries, and the sessions since the map's own.
#include "checks/clash/mapupdate/map_status.h"

#include <algorithm>
#include <array>
#include <vector>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/maplib/map_trace.h"
#include "checks/clash/maplib/map_walks.h"
#include "checks/clash/mapupdate/map_state_records.h"
#include "checks/clash/mapupdate/map_status_reads.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/session_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/files/db_db.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

// Answers whether a database's map can be used, and remembers the answer under the extract and
// session it was worked out for. MUSQRY looks for a row that still matches and otherwise has
// status_of run its tests, from the reference tables through the stored session vector and pair to
// the walk over later sessions in MUSQDS. MUSSET enters a status found elsewhere under the same
// key. Both go through current_cache first, which drops all rows when the session vector of the
// catalogue databases has changed.
struct CachedStatus {
    int32_t dbno = 0;
    int32_t extract = 0;
    int32_t session = 0;
    int32_t status = 0;
};

// The rows hold only under the session vector kept beside them, so the two must be replaced
// together.
struct StatusCache {
    std::vector<int32_t> vector;
    std::vector<CachedStatus> rows;
};

StatusCache& status_cache() {
    static StatusCache cache;
    return cache;
}

// The cache made valid for the current session vector.
StatusCache& current_cache() {
    StatusCache& cache = status_cache();
    std::vector<int32_t> now(3 * kMostSessionTriples);
    int32_t count = kMostSessionTriples;
    int32_t status = 0;
    MUQCCE(count, now, status);
    // Cuts the array to the triples delivered, so that its size alone tells how many there are.
    now.resize(3 * static_cast<std::size_t>(count));
    int32_t result = 0;
    MUCCSV(static_cast<int32_t>(now.size() / 3), now, static_cast<int32_t>(cache.vector.size() / 3), cache.vector, 0,
           result);
    // Any difference counts, newer or older. Emptiness is compared separately, so going from no
    // triples to some, or back, also drops the rows.
    if (result != 0 || now.empty() != cache.vector.empty()) {
        cache.rows.clear();
        cache.vector = std::move(now);
    }
    return cache;
}

// The pointer leads into the rows and is good only until a row is added or the rows are cleared.
CachedStatus* row_of(StatusCache& cache, int32_t dbno) {
    const auto row = std::find_if(cache.rows.begin(), cache.rows.end(),
                                  [&](const CachedStatus& r) { return r.dbno == dbno; });
    return row == cache.rows.end() ? nullptr : &*row;
}

// A database beyond the cache's rows is answered afresh each time, never
// over another database's row.
void remember(StatusCache& cache, const CachedStatus& status) {
    if (CachedStatus* row = row_of(cache, status.dbno)) {
        *row = status;
    } else if (cache.rows.size() < kMostCachedStatuses) {
        // The limit bars new databases only; one that already has a row is updated even when the
        // cache is full.
        cache.rows.push_back(status);
    }
}

// The session kinds after which the map still holds. Any other kind makes MUSQDS name that session
// as the one that breaks it.
constexpr std::array<int32_t, 4> kKeepingReasons{0, 8, 11, 12};

bool keeps_map(int32_t reason) {
    return std::find(kKeepingReasons.begin(), kKeepingReasons.end(), reason) != kKeepingReasons.end();
}

// The kernel error is always cleared, so the result is the only sign of failure.
bool session_item(int32_t dbno, int32_t extract, int32_t session, int32_t item, int32_t& value) {
    DGETSI(dbno, extract, session, item, value);
    const bool read = db_last_error() == 0;
    db_clear_error();
    return read;
}

void qds_trace(int32_t session, std::string_view why, int32_t value) {
    if (!map_state_tracing()) return;
    MTRINT("MUSQDS: session ", session, false);
    MTRINT(why, value, true);
}

// The order of the tests matters: cheap reasons to answer come first, and the pair is looked at
// only once the vector agrees. Status 0 is returned only when the world cannot be reached.
int32_t status_of(int32_t dbno, const DatabaseSessions& now, const std::vector<int32_t>& current_vector) {
    const DB_StackGuard kept;
    if (!go_to_world_of(dbno)) {
        db_clear_error();
        return 0;
    }
    // Reads the world of the current element, so it depends on the move to this database's world
    // just made.
    const int32_t tables = world_integer(clash_codes::kReferenceTables);
    if (tables < 1) return catalogue_dated_after_map(dbno) ? 5 : 1;
    int32_t owners = 0;
    int32_t counted = 0;
    // With limit 0 the walk ends at the first owner found, which is enough to tell some from none.
    // None at all means there is nothing to map, hence status 1.
    MUMECN(dbno, 0, owners, counted);
    if (counted == 0 && owners == 0) return 1;
    std::vector<int32_t> stored(3 * kMostSessionTriples);
    int32_t stored_count = kMostSessionTriples;
    int32_t read = 0;
    MUQMCE(dbno, 0, 0, stored_count, stored, read);
    int32_t result = 0;
    // Mode 1 lets the stored vector name more databases than are current now, but each session
    // must be the same; a stored vector that is older or newer gives 5.
    MUCCSV(stored_count, stored, static_cast<int32_t>(current_vector.size() / 3), current_vector, 1, result);
    if (read != 0 || result != 0) return 5;
    int32_t map_extract = 0;
    int32_t map_session = 0;
    MUQMES(dbno, map_extract, map_session, read);
    if (read != 0 || map_extract != now.extract) return 6;
    // Map session 11 with an unchanged session 12 needs no walk, as no saved session lies between
    // them.
    if (now.session == map_session + 1 && !now.modified) return 1;
    int32_t bad = 0;
    MUSQDS(dbno, now.extract, now.session, map_session, stored_count, stored, bad, read);
    return bad != 0 ? 6 : 1;
}

}  // namespace

int32_t cached_map_statuses() { return static_cast<int32_t>(status_cache().rows.size()); }

void MUSQRY(int32_t dbno, int32_t& status) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MUSQRY");
    const DatabaseSessions now = database_sessions(dbno);
    StatusCache& cache = current_cache();
    // Extract and session must both match, so a row goes stale by itself when the database moves
    // to another session.
    if (const CachedStatus* row = row_of(cache, now.dbno);
        row != nullptr && row->extract == now.extract && row->session == now.session) {
        status = row->status;
        return;
    }
    // The cache reference stays in use across this call, so nothing that status_of calls may alter
    // the cache. A database that is not known gets 0 and no row.
    status = now.dbno == 0 ? 0 : status_of(now.dbno, now, cache.vector);
    if (now.dbno != 0) remember(cache, {now.dbno, now.extract, now.session, status});
}

void MUSSET(int32_t dbno, int32_t status) {
    const DatabaseSessions now = database_sessions(dbno);
    if (now.dbno == 0) return;
    // The cache is brought up to date before the row goes in; otherwise the next query could drop
    // the new row along with the old ones.
    remember(current_cache(), {now.dbno, now.extract, now.session, status});
}

void MUMECN(int32_t dbno, int32_t limit, int32_t& count, int32_t& status) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MUMECN");
    const DB_StackGuard kept;
    count = 0;
    status = 0;
    if (!go_to_world_of(dbno)) {
        db_clear_error();
        status = 5;
        return;
    }
    walk_members([&](int32_t type) {
        const int32_t c = map_class(type);
        if (c == 0) return WalkStep::skip;
        // Class 5 is counted and also entered, while classes 1 and 7 are counted and passed over
        // with their members. A class 5 element with one class 7 member thus counts 2.
        if (c == 7 || c == 1 || c == 5) ++count;
        // The count can end one above the limit, which is how a caller sees that there are more.
        if (count > limit) return WalkStep::stop;
        return c == 3 || c == 1 || c == 7 ? WalkStep::skip : WalkStep::descend;
    });
}

void MUSQDS(int32_t dbno, int32_t extract, int32_t current_session, int32_t map_session, int32_t stored_count,
            std::span<const int32_t> stored, int32_t& bad_session, int32_t& status) {
    const RoutineTrace<kClashDetectionFlag> trace("mapupdate/MUSQDS");
    bad_session = 0;
    status = 0;
    if (map_state_tracing()) MTRINT("MUSQDS: Looking from session ", map_session, true);
    // The lowest session reached so far through a base. Sessions from here up to the map's have
    // been examined already.
    int32_t lowest_base = map_session;
    // The session being worked in is not saved yet: its changes are the
    // user's own, which the change list follows.
    for (int32_t s = map_session + 1; s < current_session && bad_session == 0; ++s) {
        int32_t reason = 0;
        int32_t base = 0;
        if (!session_item(dbno, extract, s, kDbSessionKindItem, reason)) {
            qds_trace(s, " selected as doesnt exist ", 0);
            bad_session = s;
        } else if (!keeps_map(reason)) {
            qds_trace(s, " selected as REASON = ", reason);
            bad_session = s;
        } else if (!session_item(dbno, extract, s, kDbBaseSessionItem, base) || base == 0) {
            qds_trace(s, " selected as BASESN = ", base);
            bad_session = s;
        } else if (base != s - 1) {
            // The session was not built on the one just before it, so its base may reach back
            // behind the map's session and needs checks of its own.
            std::vector<int32_t> then(3 * kMostSessionTriples);
            int32_t then_count = kMostSessionTriples;
            int32_t read = 0;
            MUQMCE(dbno, extract, base, then_count, then, read);
            int32_t result = 0;
            MUCCSV(stored_count, stored, then_count, then, 2, result);
            // Mode 2 lets the stored vector name fewer databases. Equal or older passes; a stored
            // vector newer than the one at the base breaks the map.
            if (result != 0 && result != 2) {
                qds_trace(s, " selected as csv earlier in base session = ", base);
                bad_session = s;
                break;
            }
            // With map session 20, a session 23 based on 17 has 17, 18 and 19 examined, and
            // lowest_base becomes 17. A later one based on 15 adds only 15 and 16, and a base of
            // 21 adds none.
            for (int32_t earlier = base; earlier < lowest_base && bad_session == 0; ++earlier) {
                int32_t earlier_reason = 0;
                if (!session_item(dbno, extract, earlier, kDbSessionKindItem, earlier_reason) ||
                    !keeps_map(earlier_reason)) {
                    qds_trace(s, " transcended since base session = ", base);
                    bad_session = s;
                }
            }
            lowest_base = std::min(lowest_base, base);
        }
    }
    if (map_state_tracing()) MTRINT("MUSQDS: Returning IDSES = ", bad_session, true);
}

}  // namespace krv
