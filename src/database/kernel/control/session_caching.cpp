// Letting go of a database's session-cache entry when it closes.
#include "database/kernel/control/database_control.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/elements/element_layer.h"

namespace krv {

bool db4_remove_session_caching(int32_t dbno) {
    const Db5Section section("4.9.3", "db4_remove_session_caching");
    for (Db4SessionCacheEntry& entry : db4_elements().session_cache) {
        if (entry.dbno != dbno) continue;
        // The item array stays for the next database that takes the entry.
        entry.dbno = -1;
        break;
    }
    return true;
}

}  // namespace krv
