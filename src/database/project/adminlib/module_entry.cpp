// SMOMDB: a module whose access entries hold -1 works only inside an MDB, so
// it is entered only once the session has chosen one.
#include "database/project/adminlib/administration_routines.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_walk.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kNeedsMdb = -1;

bool mdb_chosen() {
    return reach(session_values().comms) && !is_null_reference(read_reference(kSlotMdb));
}

}  // namespace

void SMOMDB(int32_t module, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("adminlib/SMOMDB");
    const KeptPosition kept;
    status = 0;
    if (mdb_chosen()) return;
    int32_t error = 0;
    const ElementWords element = module_from_status_world(module, error);
    if (is_null_reference(element) || !reach(element)) {
        status = kNoSuchModule;
        return;
    }
    walk_members([&] {
        if (current_type() == kModuleAccessEntry && current_integer(kModuleAccessValue) == kNeedsMdb) {
            status = kModuleNeedsMdb;
        }
        return status == 0;
    });
}

}  // namespace krv
