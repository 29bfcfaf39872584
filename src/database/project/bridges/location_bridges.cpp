// The bridges that move the session to another location's system database
// and back; on success the current element is the current database's world.
#include "database/objects/db_element.h"
#include "database/project/bridges/project_bridges.h"
#include "database/project/bridges/system_bridges.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/session/db_project.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

int32_t switched(bool done) {
    if (!done) {
        system_bridge_message() = DB_Project::instance()->returnError();
        return 0;
    }
    GCWORL();
    return -1;
}

}  // namespace

int32_t PSWSYS(std::span<const int32_t, 2> location, int32_t admin_read_only) {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/PSWSYS");
    const DB_Element element(DB_Ref(location[0], location[1]));
    return switched(DB_Project::instance()->openSystemLocation(element, (admin_read_only & 1) != 0));
}

int32_t PSWEND() {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/PSWEND");
    return switched(DB_Project::instance()->closeSystemLocation());
}

}  // namespace krv
