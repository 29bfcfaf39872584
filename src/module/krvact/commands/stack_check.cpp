// STACKCHECK, and MODCMD, which does nothing.
#include "database/changes/dbgenlib/navigation_settings.h"
#include "module/krvact/commands/module_commands.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

void INTRP(int32_t& /*step*/) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvact/INTRP");
    CHKSTK();
}

void MODCMD(int32_t& /*step*/) { const RoutineTrace<kGeneralCommandsFlag> trace("krvact/MODCMD"); }

}  // namespace krv
