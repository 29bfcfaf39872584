#pragma once
// Whether a database's spatial map may be trusted. Statuses: 0 unknown; 1 it
// agrees with the current sessions (or there is nothing to map); 2 a check
// found nothing wrong although sessions moved on; 3 a check found only
// entries larger than needed; 4 a check found discrepancies; 5 out of date
// against the catalogue databases; 6 its own database moved on in a way that
// cannot be confirmed. 1, 2, 3 and 6 may be used.
//
// The statuses live in a cache for the run, valid for one current session
// vector; the repairs are the codes (and message numbers of module 69) 0
// nothing, 97 no write access, 99 no reference tables, 105 build, 106 check,
// 117 build and 118 check because the sessions the map relies on are gone.
// MAPSTA, the report of all maps, and MUSVMP, the save handler's step, are
// declared in clash_start.h.
// Implemented in map_status.cpp, map_repairs.cpp and map_status_report.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kMostCachedStatuses = 300;

void MUSQRY(int32_t dbno, int32_t& status);
void MUSSET(int32_t dbno, int32_t status);
// The elements that own entries (classes 7, 1 and 5), counted until the
// count passes the limit.
void MUMECN(int32_t dbno, int32_t limit, int32_t& count, int32_t& status);
// The first session since the map's that breaks it, 0 when none does.
void MUSQDS(int32_t dbno, int32_t extract, int32_t current_session, int32_t map_session, int32_t stored_count,
            std::span<const int32_t> stored, int32_t& bad_session, int32_t& status);
// 0 when every session the map's records name can still be opened.
void MUQEXS(int32_t dbno, int32_t& result);
void MUCCDU(bool report, bool& any_with, bool& any_without);
void MUCDDU(int32_t dbno, bool report, int32_t& code);
void MUCDDE(int32_t dbno, bool report, int32_t& code);

// The status cache, for the tests: the rows held.
int32_t cached_map_statuses();

}  // namespace krv
