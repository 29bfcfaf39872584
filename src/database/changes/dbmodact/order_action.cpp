#include "database/changes/dbmodact/command_undo.h"
#include "database/changes/dbmodact/order_actions.h"

#include "database/changes/dbmodact/command_stack.h"
#include "database/changes/dbscroutines/veto_tests.h"
#include "database/changes/element_changes.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/command_abort.h"
#include "language/values/element_identifiers.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kOrderEditableProperty = name_code("EDIT");
constexpr int32_t kOrderNotEditable = 862;
constexpr int32_t kOrderNotAMember = 227;  // module 41
constexpr int32_t kOrderNoMembers = 5;
constexpr int32_t kOrderNoSuchMember = 6;

void abandon_order() {
    OrderCommandRecord& record = order_command();
    restore_command_stack(record.saved_stack, record.stack_saved);
    LABORT();
}

void start_order() {
    open_command_undo("REORDER");
    OrderCommandRecord& record = order_command();
    record = OrderCommandRecord{};
    record.position = IDQNXT();
    save_command_stack(record.saved_stack, record.stack_saved);
}

void take_moved_element() {
    OrderCommandRecord& record = order_command();
    int32_t status = 0;
    IDGTEV(record.element, record.type, status);
    if (status != 0) {
        MOLMES(status);
        return abandon_order();
    }
    if (!LGORDE(record.element, record.type)) return abandon_order();
    bool editable = false;
    int32_t read = 0;
    ATNLOG(record.type, kOrderEditableProperty, editable, read);
    if (trace_flag<kDebugListingFlag>() != 0) editable = true;
    if (read != 0 || !editable) {
        MRSHSH(1, record.type);
        MOLMES(kOrderNotEditable);
        abandon_order();
    }
}

// Puts the current element's list position on the identified member; false
// (reported, the command abandoned) when it is not one.
bool position_on_member() {
    std::array<int32_t, 2> member{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(member, type, status);
    if (status != 0) {
        MOLMES(status);
        abandon_order();
        return false;
    }
    DFINDF(kDbDirectionFromStart, kDbSettingReference, member);
    const int32_t found = db_last_error();
    db_clear_error();
    if (found == kOrderNoMembers || found == kOrderNoSuchMember) {
        MRSREF(1, member);
        BARMES(kOrderNotAMember);
        abandon_order();
        return false;
    }
    if (found != 0) {
        KERR();
        abandon_order();
        return false;
    }
    DRETUR();
    db_clear_error();
    return true;
}

template <typename Move>
void order_move(Move routine) {
    OrderCommandRecord& record = order_command();
    int32_t status = 0;
    routine(record.element, record.type, record.position, status);
    if (status != 0) {
        MOLMES(status);
        return abandon_order();
    }
    drop_command_stack(record.saved_stack, record.stack_saved);
}

}  // namespace

OrderCommandRecord& order_command() {
    static OrderCommandRecord record;
    return record;
}

void ORDER(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/ORDER");
    switch (step) {
        case 1: return start_order();
        case 2: return take_moved_element();
        case 3:
            order_command().position = IDQPRV();
            return;
        case 4:
            if (position_on_member()) order_move(REORDE);
            return;
        case 5: return order_move(REORDE);
        case 6:
            if (position_on_member()) order_move(INCLUD);
            return;
        case 7: return order_move(INCLUD);
        default: return;
    }
}

}  // namespace krv
