// The PROTECT command: the protection state the module's vetoes read.
#include <cstdint>

#include "database/changes/dbmodact/command_undo.h"
#include "database/changes/modification_checks.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

void SETPRO(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/SETPRO");
    if (step == 1 || step == 2) open_command_undo("PROTECT");
    if (step == 1) PROTST(1);
    else if (step == 2) PROTST(0);
}

}  // namespace krv
