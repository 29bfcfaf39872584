// Stand-in for the kernel's table layer until it is built: no search can be
// started yet, so starting and finishing only set the comparison state.
#include "database/kernel/tables/kernel_tables.h"

namespace krv {

bool db3_init() {
    db3_tables().comparison_state = kDb3NoComparison;
    return true;
}

void db3_finish() {}

}  // namespace krv
