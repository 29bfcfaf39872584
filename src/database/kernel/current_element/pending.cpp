// Stand-in for the kernel's current-element layer until it is built: no
// database is open, so there is never a current element nor a current
// database, and nothing is cached.
#include "database/kernel/current_element/current_element.h"

namespace krv {

bool db4_init(int32_t /*lookup_size*/, int32_t /*stack_depth*/, int32_t /*stack_count*/,
              int32_t /*session_cache_size*/) {
    return true;
}

void db4_finish() {}

bool db4_get_ce_extref(std::span<int32_t, 2> reference) {
    reference[0] = 0;
    reference[1] = 0;
    return true;
}

int32_t db4_get_current_dbno() { return -1; }

void db4_remove_refs_on_temp_pages() {}

}  // namespace krv
