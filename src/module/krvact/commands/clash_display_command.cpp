// CLASHDISPLAY: the clash display of the module and its automatic update.
#include "checks/clash/clash_display.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "graphics/drawlist/change/graphics_update.h"
#include "module/krvact/commands/module_commands.h"
#include "module/sp/token_accessors.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

void KRVCL(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvact/KRVCL");
    switch (step) {
        case 2: return UPDATD();
        case 3: return CHLLOL();
        case 4:
            clash_display_lists().automatic_update = (TKONOF() & 1) != 0;
            return;
        case 5: return CKLDIS();
        case 6: return CKLMTY();
        default:
            // The spatial map follows the change through the module's
            // geometry notice.
            MPRCSS(current_reference());
            return;
    }
}

}  // namespace krv
