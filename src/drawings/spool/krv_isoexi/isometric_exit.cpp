// Leaving the isometric sub-mode: the sub-module goes down and the command
// line goes back to the modelling module's own syntax and dispatcher.
#include "drawings/isometric/isometric_submode.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

void ISOEXI(int32_t& /*step*/) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krv_isoexi/ISOEXI");
    ISSEXI();
    CISMOD(KRVSYN, KRVACT);
}

}  // namespace krv
