// MEMBER .name IS type inside a form: a variable of the form's object, or,
// while the engine reads an object type, a member of that type.
#include "language/macro/macro_objects.h"
#include "runtime/console/console.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"
#include "ui/gadgets/forms_objects.h"

namespace krv {
namespace {

constexpr int32_t kUnknownType = 94;

void define_variable(const FormsCommandRecord& record) {
    if (ZEKDFP()) {
        ZEKDMB(record.gadget_name, record.variable_type);
        return;
    }
    if (!ZEKSDX(record.variable_type)) {
        MRSNCH(1, record.variable_type, -1);
        ERROR(46, kUnknownType, true);
        return;
    }
    if (!FDFFVA(record.current_form, record.gadget_name, record.variable_type)) {
        forms_command_error(forms_command_message::kNotCreated, record.gadget_name, false);
    }
}

}  // namespace

void FVAR(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FVAR");
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 2: record.variable_type = "REAL"; break;
        case 3: record.variable_type = "BOOLEAN"; break;
        case 4: record.variable_type = "STRING"; break;
        case 5: record.variable_type = "ARRAY"; break;
        case 6: record.variable_type = command_word(); break;
        case 7: define_variable(record); break;
        default: CONOUT("unknown action"); break;
    }
}

}  // namespace krv
