/*
 * Thin calls over the DT look-up table: insertion turns the codes for a replaced or an identical
 * value into 0, while look-up and stepping pass the table's code through unchanged.
 */
#include "database/kernel/interface/translation_calls.h"

#include "database/kernel/lookup_tables/lookup_table.h"

namespace krv {

void dt_insert(std::span<const int32_t, 2> key, std::span<const int32_t, 2> value, int32_t& code) {
    DTPUT(key, value, code);
    // A replaced value is the insertion asked for.
    if (code == kDtReplaced || code == kDtSameValue) code = 0;
}

void dt_lookup(std::span<const int32_t, 2> key, std::span<int32_t, 2> value, int32_t& code) { DTGET(key, value, code); }

void dt_next(std::span<int32_t, 2> key, std::span<int32_t, 2> value, int32_t& code) { DTNEXT(key, value, code); }

}  // namespace krv
