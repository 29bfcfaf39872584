// The LOCK and UNLOCK commands: the current element, the elements of a type
// below it, its whole hierarchy, or every element of the last selection.
#include "database/changes/dbmodact/lock_action.h"

#include <cstdint>
#include <vector>

#include "database/changes/dbmodact/command_undo.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/changes/selected_elements.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "module/idact/identification_list.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kImpliedTube = name_code("TUBI");
constexpr int32_t kTrue = -1;
constexpr int32_t kResetMemory = -1;

// Whether a following step 9 locks (true) or unlocks.
bool& remembered_locking() {
    static bool locking = true;
    return locking;
}

void put_lock(int32_t value) {
    bool ok = false;
    BPUTL(kLockAttributeCode, value, current_reference(), current_element_type(), ok);
    if (!ok) return LABORT();
    if (value != 0) {
        // A lock changes what the checks of the element answer.
        BTSELE(kResetMemory, false);
        BTSALL(kResetMemory, false);
    }
}

void lock_selection() {
    const DB_StackGuard keep;
    std::vector<SelectedElement> elements;
    int32_t status = 0;
    selected_elements(elements, status);
    if (status != 0) {
        MOLMES(status);
        return;
    }
    for (const SelectedElement& element : elements) {
        if (element.type == kImpliedTube || !go_to_reference(element.reference)) continue;
        LOCKTR(remembered_locking() ? kTrue : 0, kAnyElementType);
    }
}

}  // namespace

void SETLO(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/SETLO");
    // Steps 7 and 8 come before the step 9 that locks.
    if (step >= 1 && step <= 8) open_command_undo(step <= 3 || step == 7 ? "LOCK" : "UNLOCK");
    switch (step) {
        case 1: return put_lock(kTrue);
        case 2: return LOCKTR(kTrue, IDNOUN());
        case 3: return LOCKTR(kTrue, kAnyElementType);
        case 4: return put_lock(0);
        case 5: return LOCKTR(0, IDNOUN());
        case 6: return LOCKTR(0, kAnyElementType);
        case 7: remembered_locking() = true; return;
        case 8: remembered_locking() = false; return;
        case 9: return lock_selection();
        default: return;
    }
}

}  // namespace krv
