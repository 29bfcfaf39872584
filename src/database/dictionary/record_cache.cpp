// The cache of the attribute data file's records: 50 slots, the slot asked
// for last answered without a search, the least recently used one replaced.
#include <algorithm>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attlib_listings.h"
#include "database/dictionary/attlib_tables.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace krv {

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
    const auto used = static_cast<std::ptrdiff_t>(cache.in_use);
    if (const auto hit = std::find(cache.record.begin(), cache.record.begin() + used, record);
        hit != cache.record.begin() + used) {
        const auto at = static_cast<std::size_t>(hit - cache.record.begin());
        cache.time[at] = cache.clock;
        cache.last = static_cast<int32_t>(at) + 1;
        slot = cache.last;
        return;
    }
    // The least recently used slot, the first of equals.
    const int32_t oldest =
        used == 0 ? 1 : static_cast<int32_t>(std::min_element(cache.time.begin(), cache.time.begin() + used) - cache.time.begin()) + 1;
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
