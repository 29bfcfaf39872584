// The cache of the attribute data file's records: 50 slots, the slot asked
// for last answered without a search, the least recently used one replaced.
#include "database/dictionary/attlib.h"
#include "database/dictionary/attlib_listings.h"
#include "database/dictionary/attlib_tables.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace krv {

AttlibCache& attlib_cache() {
    static constinit AttlibCache record{};
    return record;
}

std::span<const int32_t, 512> attlib_slot(int32_t slot) {
    return attlib_cache().records[static_cast<std::size_t>(slot - 1)];
}

void ATRDRC(int32_t record, int32_t& slot) {
    const RoutineTrace<kDictionaryFlag, 2> trace("attlib/ATRDRC");
    AttlibCache& cache = attlib_cache();
    if (record == 0) {
        cache.clock = 0;
        cache.in_use = 0;
        cache.last = 0;
        slot = 0;
        return;
    }
    ++cache.clock;
    if (cache.last > 0 && cache.record[static_cast<std::size_t>(cache.last - 1)] == record) {
        slot = cache.last;
        return;
    }
    int32_t oldest = 1;
    for (int32_t i = 1; i <= cache.in_use; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        if (cache.record[at] == record) {
            cache.time[at] = cache.clock;
            cache.last = i;
            slot = i;
            return;
        }
        if (cache.time[at] < cache.time[static_cast<std::size_t>(oldest - 1)]) oldest = i;
    }
    slot = cache.in_use < kAttlibCacheSlots ? ++cache.in_use : oldest;
    const auto at = static_cast<std::size_t>(slot - 1);
    if (!FHRREC(attlib_tables().token, record, cache.records[at], kAttlibRecordWords)) {
        OCMES(FLSTXT().substr(0, 32));
        cache.record[at] = 0;
        cache.time[at] = 0;
        slot = 0;
        return;
    }
    cache.record[at] = record;
    cache.time[at] = cache.clock;
    cache.last = slot;
    if (trace_flag<kDictionaryFlag>() >= 3) ATDUMP();
}

}  // namespace krv
