// Handing out new element references.
#include <array>
#include <limits>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/elements/element_layer.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/sessions/bucket_users.h"

namespace krv {
namespace {

constexpr int32_t kSequenceExhausted = 1;

// A new bucket's first reference from the bucket page of the extract worked
// in, taken while that file is held for writing. It is the page the save and
// the end of the work record the reached reference in; an extract's page
// holds the buckets its master (here or at another location) granted it, and
// an extract with none left refuses (601) so that the caller supplies one.
bool take_bucket(int32_t dbno, std::span<int32_t, 2> pair) {
    int32_t working = 0;
    if (!db2_get_db_int_att(dbno, kDbSelExtract, working)) return false;
    if (!db1_switch_mode(kDbModeExclusiveModify, dbno, working)) return false;
    if (!db2_get_next_extref(dbno, working, pair)) {
        const Db2FirstError first;
        db1_switch_mode(kDbModeRead, dbno, working);
        return false;
    }
    return db1_switch_mode(kDbModeRead, dbno, working);
}

}  // namespace

bool db4_get_next_ext_ref(int32_t dbno, std::span<int32_t, 2> reference) {
    const Db5Section section("4.3.1", "db4_get_next_ext_ref");
    std::array<int32_t, 2> pair{};
    int32_t size = 2;
    if (!db2_get_db_arr_att(dbno, kDbSelNextReference, pair, size)) return false;
    if (pair[0] == 0 && pair[1] == 0 && !take_bucket(dbno, pair)) return false;
    if (pair[1] == std::numeric_limits<int32_t>::max()) {
        db_set_error(kSequenceExhausted);
        return false;
    }
    reference[0] = pair[0];
    reference[1] = pair[1];
    const std::array<int32_t, 2> next{pair[0], pair[1] + 1};
    size = 2;
    return db2_set_db_arr_att(dbno, kDbSelNextReference, next, size);
}

}  // namespace krv
