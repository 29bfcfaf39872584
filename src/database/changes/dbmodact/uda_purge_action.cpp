// The UPURGE command: the user-defined attribute values of every database
// open for writing brought in line with the dictionary.
#include <cstdint>

#include "database/changes/dbmodact/command_undo.h"
#include "database/changes/element_changes.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

void UPURGE(int32_t& /*step*/) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/UPURGE");
    open_command_undo("UPURGE");
    LXPURG();
}

}  // namespace krv
