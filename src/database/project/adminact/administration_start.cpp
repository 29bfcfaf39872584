#include "database/project/adminact/administration_start.h"

#include "database/project/adminact/administration_state.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

void ADLINI() {
    const RoutineTrace<kActionsFlag> trace("adminact/ADLINI");
    clear_remembered_elements();
}

}  // namespace krv
