// Stand-in for the kernel's current-element layer until it is built: no
// database is open, so there is never a current element nor a current
// database, and the stacks need nothing set up.
#include "database/kernel/current_element/current_element.h"

namespace krv {

bool db4_init_stacks(int32_t /*depth*/, int32_t /*count*/) { return true; }

void db4_finish_stacks() {}

bool db4_get_ce_extref(std::span<int32_t, 2> reference) {
    reference[0] = 0;
    reference[1] = 0;
    return true;
}

int32_t db4_get_current_dbno() { return -1; }

}  // namespace krv
