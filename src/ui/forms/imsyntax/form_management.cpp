// SHOW, HIDE and KILL of forms, ALERT, and SETMAIN. A form that is named but
// not defined yet is read from its definition file first.
#include <array>

#include "database/project/command_abort.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_variables.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/forms/fmalert/alerts.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"

namespace krv {
namespace {

// The form of that name, read from its definition file when it is not
// defined; (61, 123) and the command abandoned when there is none.
int32_t form_or_definition(std::string_view name) {
    int32_t form = 0;
    if (!VUFRNM(name, form)) form = FLDFRM(name);
    if (form == 0) forms_command_error(forms_command_message::kFormNotDefined, name, true);
    return form;
}

void show_form(const FormsCommandRecord& record) {
    const int32_t form = record.managed_form;
    const int32_t status = FCHFDS(form, record.display_mode, record.parent_argument, 0);
    if (status == 0) {
        const int32_t error = FZSHOW();
        if (error != 0) {
            ZEKOPE(error);
            LABORT();
        }
    } else if (status >= 1 && status <= 5) {
        ERROR(61, forms_command_message::kShowRefusedBase + status, true);
        LABORT();
    }
}

void find_defined_form(FormsCommandRecord& record) {
    record.managed_form = 0;
    if (!VUFRNM(record.form_to_manage, record.managed_form)) {
        forms_command_error(forms_command_message::kFormNotDefined, record.form_to_manage, true);
    }
}

void hide_form(const FormsCommandRecord& record) {
    if (FCHFHD(record.managed_form) != 0) {
        forms_command_error(forms_command_message::kNotHideable, record.form_to_manage, true);
        return;
    }
    FHDFRM(record.managed_form, false);
}

// A name that is neither a form nor a variable is no error: there is
// nothing to kill.
void kill_form(const FormsCommandRecord& record) {
    int32_t form = 0;
    if (VUFRNM(record.form_to_manage, form)) {
        if (!VUKLOK(form)) {
            forms_command_error(forms_command_message::kNotReplaceable, record.form_to_manage, true);
            return;
        }
        VUKILL(form, false);
        return;
    }
    std::array<char, kCommandNameLength> type{};
    const std::string& name = record.form_to_manage;
    if (ZEKGTO(name, static_cast<int32_t>(name.size()), true, type) != 0) {
        forms_command_error(forms_command_message::kWrongKind, name, true);
    }
}

}  // namespace

void FORMAN(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FORMAN");
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 1:
            record.parent_argument = 0;
            FCLFXP();
            record.placement = "AT ";
            break;
        case 2: record.form_to_manage = record.form_name; break;
        case 3: record.managed_form = form_or_definition(record.form_to_manage); break;
        case 4: show_form(record); break;
        case 5: FSTFXP(record.placement, record.position_pair[0], record.position_pair[1]); break;
        case 6: find_defined_form(record); break;
        case 7: hide_form(record); break;
        case 8: record.display_mode = show_mode::kPlain; break;
        case 9: record.display_mode = show_mode::kWait; break;
        case 10: record.alert_kind = "ERROR   "; break;
        case 11: record.alert_kind = "CONFIRM "; break;
        case 12: FDSALR(record.alert_kind, command_text()); break;
        case 13: record.parent_argument = -1; break;
        case 15: record.placement = "CEN"; break;
        case 16: kill_form(record); break;
        default: break;
    }
}

void FSWAPM(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FSWAPM");
    if (step != 1) return;
    const int32_t form = form_or_definition(forms_command_record().form_name);
    if (form == 0) return;
    int32_t status = 0;
    FSTMFM(form, status);
    if (status > 0) {
        ZEKOPE(status);
        LABORT();
    }
}

}  // namespace krv
