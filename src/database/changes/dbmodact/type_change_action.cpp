// The CHANGE TYPE command: the current element turned, in place, into an
// element of another type of its change class.
#include <array>
#include <cstdint>

#include "database/changes/dbmodact/command_undo.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/project/command_abort.h"
#include "module/current_element.h"
#include "module/idact/identification_list.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

void CHANGE(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/CHANGE");
    if (step != 1) return;
    open_command_undo("CHANGE");
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    const int32_t new_type = IDNOUN();
    int32_t status = 0;
    COPCHG(element, type, new_type, status);
    if (status != 0) {
        MRSHSH(1, type);
        MRSHSH(2, new_type);
        MOLMES(status);
        return LABORT();
    }
    NEWCE();
}

}  // namespace krv
