// Abandoning a command: every action that gives up calls this and then ends
// its own step, so that nothing a command set up for itself outlives it.
#include "database/project/command_abort.h"

#include "database/changes/dbscroutines/work_notifications.h"
#include "database/objects/change_query_entries.h"
#include "database/project/sysdblib/database_modes.h"
#include "module/current_element.h"
#include "module/sp/input_processor.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_answer.h"
#include "runtime/output/query_collection.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

void LABORT() {
    const RoutineTrace<kActionsFlag> trace("backbone/LABORT");
    CISKIP();
    SCLABA();
    CSEBCK();
    SWOVRD();
    IDREST();
    query_abandon_answer();
    query_abandon_collection();
}

void refuse_command(int32_t module, int32_t number) {
    ERROR(module, number, true);
    LABORT();
}

}  // namespace krv
