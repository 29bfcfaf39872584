// take_over_slot: the session's slot moves to the process of the next module
// after a switch, which keeps the user, MDB and databases the slot holds.
#include "database/kernel/interface/attribute_calls.h"
#include "database/project/sysdblib/database_modes.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_layout.h"
#include "database/project/sysdblib/slot_walk.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

bool take_over_slot() {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/take_over_slot");
    const SessionValues& values = session_values();
    if (values.slot == 0 || is_null_reference(values.user)) return false;
    if (!DBMODE(kCommsDatabase, "WRITE", "MUVO - taking over slot")) return false;
    bool taken = false;
    {
        const KeptPosition kept;
        // Only a slot still in use by the same user is the session's: one
        // given back since (a file left from a switch that never finished)
        // is not taken.
        if (go_to_slot(values.slot) && current_integer(kSlotState) == kSlotActive &&
            read_reference(kSlotUser) == values.user) {
            const SlotIdentity identity = slot_identity();
            int32_t characters = 0;
            DPUTS(kSlotUnique, identity.unique.empty() ? std::string_view(" ") : std::string_view(identity.unique),
                  characters);
            taken = take_kernel_error() == 0;
        }
    }
    DBMODE(kCommsDatabase, "READ", "MUVO - slot taken over");
    return taken;
}

}  // namespace krv
