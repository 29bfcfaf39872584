#pragma once
// The table searches and the record cache's quick answer, inline for the
// property reads that make them on every call. ATFIND, ATCHOP and ATRDRC are
// these with their trace; the reads call the routines themselves while the
// dictionary is traced at the routines' level, so the trace still shows every
// search.
#include <algorithm>
#include <cstdint>
#include <span>

#include "database/dictionary/attlib_tables.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

// Whether the searches report to the trace (they name level 2).
inline bool attlib_searches_traced() { return trace_flag<kDictionaryFlag>() >= 2; }

// The position (from 1) of key among the first count values, 0 when absent.
inline int32_t attlib_find(int32_t key, std::span<const int32_t> table, int32_t count) {
    const auto n = std::min(table.size(), static_cast<std::size_t>(std::max(count, 0)));
    const auto end = table.begin() + static_cast<std::ptrdiff_t>(n);
    const auto found = std::find(table.begin(), end, key);
    return found == end ? 0 : static_cast<int32_t>(found - table.begin()) + 1;
}

// The same among values sorted ascending, by bisection.
inline int32_t attlib_chop(int32_t key, std::span<const int32_t> table, int32_t count) {
    count = static_cast<int32_t>(std::min(table.size(), static_cast<std::size_t>(std::max(count, 0))));
    if (count < 1) return 0;
    auto value = [&](int32_t at) { return table[static_cast<std::size_t>(at - 1)]; };
    if (key <= value(1)) return key == value(1) ? 1 : 0;
    if (key >= value(count)) return key == value(count) ? count : 0;
    int32_t low = 1;
    int32_t high = count;
    while (low + 1 < high) {
        const int32_t middle = (low + high) / 2;
        if (key > value(middle)) low = middle;
        else if (key < value(middle)) high = middle;
        else return middle;
    }
    return 0;
}

// The cache slot of the record when it is the one asked for last (counted as
// a use, as ATRDRC counts it), else 0 and the caller asks ATRDRC.
inline int32_t attlib_last_slot(int32_t record) {
    AttlibCache& cache = attlib_cache();
    if (record == 0 || cache.last <= 0 || cache.record[static_cast<std::size_t>(cache.last - 1)] != record) return 0;
    ++cache.clock;
    return cache.last;
}

}  // namespace krv
