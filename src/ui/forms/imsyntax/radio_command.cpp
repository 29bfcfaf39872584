// RADIO ... EXIT: an old-style radio group whose buttons are the toggles
// defined on its lines.
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"
#include "ui/forms/imsyntax/gadget_command_parts.h"

namespace krv {

void FRDIO(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FRDIO");
    FormsCommandRecord& record = forms_command_record();
    if (step != 2) {
        record.radio_group = FDFGAD(record.current_form, "RADIO", forms_kind::RADIO);
        if (record.radio_group == 0) ERROR(61, forms_command_message::kNotCreated, true);
        return;
    }
    if (record.radio_group != 0) finish_gadget(record.radio_group);
    record.radio_group = 0;
}

}  // namespace krv
