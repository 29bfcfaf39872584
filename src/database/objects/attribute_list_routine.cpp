// The dictionary's sorted attribute codes handed to the routine layer a
// slice at a time: the pseudo-attribute queries page through them.
#include <algorithm>

#include "database/dictionary/attlib_tables.h"
#include "database/objects/element_layer_bridges.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

void ATALIS(int32_t start, std::span<int32_t> values, int32_t& available, int32_t& status) {
    const RoutineTrace<kDictionaryFlag, 2> trace("attlib/ATALIS");
    const AttlibFamily& attributes = attlib_tables().attributes;
    const int32_t count = attributes.index_count;
    available = count - start + 1;
    // Positions count from 1: a start before the first names no code, and
    // reading there would read before the list.
    if (available <= 0 || start < 1) {
        status = 1;
        return;
    }
    const int32_t n = std::min(available, static_cast<int32_t>(values.size()));
    const auto from = attributes.index_code.begin() + (start - 1);
    std::copy(from, from + n, values.begin());
    status = 0;
}

}  // namespace krv
