// Stand-in for the kernel's element layer until it is built: nothing is
// cached, so there is nothing to set up, release or forget.
#include "database/kernel/elements/element_layer.h"

namespace krv {

bool db4_init(int32_t /*lookup_size*/, int32_t /*stack_depth*/, int32_t /*stack_count*/,
              int32_t /*session_cache_size*/) {
    return true;
}

void db4_finish() {}

void db4_remove_refs_on_temp_pages() {}

}  // namespace krv
