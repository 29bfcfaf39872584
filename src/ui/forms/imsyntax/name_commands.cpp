// Names reach the forms commands in pieces: a form variable, a dot name, an
// underscore name joined with dot names. These steps move them into the
// record's form and gadget fields, where the commands that follow read them.
#include "module/sp/token_accessors.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"

namespace krv {
void FMIXNM(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FMIXNM");
    FormsCommandRecord& record = forms_command_record();
    if (step == 1) {
        record.mixed_name = command_underscore_name();
    } else if (step == 2) {
        const std::string dotted = record.mixed_name + "." + command_dot_name();
        // The mixed name stays as it was: a name cut short would be another.
        if (dotted.size() > kCommandNameLength) {
            forms_command_error(forms_command_message::kNameTooLong, dotted, true);
            return;
        }
        record.mixed_name = dotted;
    }
}

void FUNAME(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FUNAME");
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 1: record.held_name = record.mixed_name; break;
        case 2:
            record.form_name = record.held_name;
            record.gadget_name = record.mixed_name;
            break;
        case 3: {
            int32_t form = 0;
            int32_t gadget = 0;
            FQUCFM(form, gadget);
            record.form_name = form != 0 ? FQUNAM(form) : std::string();
            record.gadget_name = record.held_name;
            break;
        }
        case 4:
            record.form_name = record.mixed_name;
            record.gadget_name.clear();
            break;
        case 5: record.gadget_name = record.mixed_name; break;
        case 6: record.third_name = record.mixed_name; break;
        case 7: record.form_name = command_variable(); break;
        case 8: record.gadget_name = command_dot_name(); break;
        case 9: record.third_name = command_dot_name(); break;
        default: break;
    }
}

void XYPOS(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/XYPOS");
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 1:
            record.pair_x = 0.0F;
            record.pair_y = 0.0F;
            break;
        case 2: record.pair_x = TKVALR(); break;
        case 3: record.pair_y = TKVALR(); break;
        case 4: record.position_pair = {record.pair_x, record.pair_y}; break;
        default: break;
    }
}

}  // namespace krv
