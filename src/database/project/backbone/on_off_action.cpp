// An ON or OFF word of a command, kept for the action that reads it.
#include "database/project/backbone/core_actions.h"
#include "module/sp/token_accessors.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

void ONOFF(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("backbone/ONOFF");
    constexpr int32_t kTrue = -1;
    if (step == 1) TKSONO(kTrue);
    else if (step == 2) TKSONO(0);
}

}  // namespace krv
