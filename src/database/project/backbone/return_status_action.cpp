// The status the program ends with: the error exit's orderly end reports
// COMMENT, WARNING or ERROR for it.
#include "database/project/backbone/core_actions.h"
#include "runtime/trace/routine_trace.h"
#include "system/process/error_exit.h"

namespace krv {

void RETCOD(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("backbone/RETCOD");
    if (step >= 1 && step <= 3) MCFSEV(step);
}

}  // namespace krv
