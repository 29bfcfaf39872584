// STATUS: the session's project, user, MDB and databases.
#include "database/project/adminlib/administration_routines.h"
#include "database/project/command_abort.h"
#include "database/project/mdbact/project_commands.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/project_id.h"

namespace krv {

// Each failure has its own message before LABORT abandons the command: 251 when UQSETP answers
// false, 259 when QSTAT leaves a nonzero status. The step is not looked at.
void SLIB(int32_t& /*step*/) {
    const RoutineTrace<kActionsFlag> trace("mdbact/SLIB");
    int32_t status = 0;
    if (!UQSETP()) {
        ERROR(43, 251, true);
        return LABORT();
    }
    QSTAT(status);
    if (status == 0) return;
    ERROR(43, 259, true);
    LABORT();
}

}  // namespace krv
