#pragma once
// The search of one band of a database's map (an axis and a size level)
// over a range of minima, entry by entry in key order, which the volume walk
// and the dump share.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/maplib/spatial_map_keys.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"

namespace krv {

inline constexpr int32_t kMapEntryWords = 7;

// How a band's search ended: past its last minimum, at the end of the whole
// table (no later band holds entries either), or not started at all.
enum class BandEnd { passed, table_ended, not_started };

// Hands each entry of the band whose minimum lies from..to to the visit:
// its key, element, entry number (2 a tube entry) and its words.
template <typename Visit>
BandEnd walk_map_band(int32_t dbno, int32_t axis, int32_t level, int32_t from, int32_t to, Visit&& visit) {
    std::array<int32_t, 1> low{};
    int32_t high = 0;
    MAPKY2(axis, level, from, low[0]);
    MAPKY2(axis, level, to, high);
    int32_t token = 0;
    DITSRC(dbno, clash_codes::kMapTable, low, 1, token);
    if (db_last_error() != 0) {
        db_clear_error();
        return BandEnd::not_started;
    }
    for (;;) {
        std::array<int32_t, 1> key{};
        int32_t key_count = 1;
        std::array<int32_t, 2> element{};
        int32_t number = 0;
        std::array<int32_t, kMapEntryWords> entry{};
        int32_t entry_count = kMapEntryWords;
        DITNXT(token, key, key_count, element, number, entry, entry_count);
        // An error here is the end of the table, which ends the search.
        if (db_last_error() != 0) {
            db_clear_error();
            return BandEnd::table_ended;
        }
        if (key[0] > high) {
            DSREND(token);
            return BandEnd::passed;
        }
        const auto words = static_cast<std::size_t>(entry_count < 0 ? 0 : std::min(entry_count, kMapEntryWords));
        visit(key[0], std::span<const int32_t, 2>(element), number, std::span<const int32_t>(entry).first(words));
    }
}

}  // namespace krv
