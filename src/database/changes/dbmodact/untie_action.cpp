#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbmodact/command_stack.h"
#include "database/changes/dbmodact/command_undo.h"
#include "database/changes/dbmodact/order_actions.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kTieOwnerType = name_code("TMPL");
constexpr int32_t kTieAttribute = 663162;
constexpr int32_t kNotATieOwner = 220;  // module 41
constexpr std::array<int32_t, 2> kNullReference{};

// The element's type holds the tie reference: a type without it has nothing
// to clear, and a put would only be refused.
bool holds_tie(int32_t type) {
    int32_t data_type = 0;
    DGETAT(type, kTieAttribute, kDbAttInfoType, data_type);
    const bool held = db_last_error() == 0;
    db_clear_error();
    return held;
}

void clear_tie() {
    const int32_t type = current_element_type();
    if (!holds_tie(type)) return;
    bool ok = false;
    BPUTF(kTieAttribute, kNullReference, current_reference(), type, ok);
}

void untie(const ElementRef& element) {
    DBEFOR();
    db_clear_error();
    LOCKTR(0, kAnyElementType);
    if (!BTSALL(kTieAttribute, true)) return;
    if (!go_to_reference(element)) return;
    // Depth first: down into the next member, else back to the owner; the
    // walk ends when it would climb above the template.
    clear_tie();
    for (;;) {
        if (db_move_down(kDbDirectionForward, 1) != 0) {
            clear_tie();
            continue;
        }
        db_clear_error();
        if (db_return() == 0) break;
    }
    db_clear_error();
}

}  // namespace

void UNTIE(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/UNTIE");
    if (step != 1) return;
    open_command_undo("UNTIE");
    int32_t saved = 0;
    bool held = false;
    save_command_stack(saved, held);
    const ElementRef element = current_reference();
    if (current_element_type() != kTieOwnerType) {
        BARMES(kNotATieOwner);
    } else {
        untie(element);
    }
    db_clear_error();
    restore_command_stack(saved, held);
}

}  // namespace krv
