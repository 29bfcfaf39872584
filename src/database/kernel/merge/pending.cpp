// Stand-in for the merge layer until it is built: no element is merged yet,
// so there are no reorder arrays to set up or release.
#include "database/kernel/merge/merge_lists.h"

namespace krv {

bool db4_initd() { return true; }

void db4_release_reorder_arrays() {}

}  // namespace krv
