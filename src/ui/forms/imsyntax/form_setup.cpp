// SETUP FORM opens the definition of a form (replacing a replaceable form of
// that name), takes its type and options and finishes it at EXIT; SETUP
// WINDOW defines the application window.
#include <string>

#include "database/project/command_abort.h"
#include "language/macro/calls/code_starts.h"
#include "language/macro/macro_variables.h"
#include "module/sp/token_accessors.h"
#include "runtime/console/console.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/imcolours/colours.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

// The definition opens only once a form of that name, if any, is gone: a
// variable of the name that is no form, or a form that may not be replaced,
// abandons the command.
void start_form(FormsCommandRecord& record) {
    record.type_given = false;
    record.keep_state = false;
    record.docking = false;
    record.docking_position = 1;
    const std::string name = record.form_name;
    std::array<char, kCommandTypeLength> type{};
    if (ZEKGTO(name, static_cast<int32_t>(name.size()), true, type) != 0) {
        int32_t existing = 0;
        if (!VUFRNM(name, existing)) {
            forms_command_error(forms_command_message::kVariableIsNoForm, name, true);
            return;
        }
        if (name.starts_with("VOSK")) {
            forms_command_error(forms_command_message::kSystemForm, name, true);
            return;
        }
        if (!VUKLOK(existing)) {
            forms_command_error(forms_command_message::kNotReplaceable, name, true);
            return;
        }
        VUKILL(existing, false);
    }
    int32_t form = 0;
    FDFFRM(name, form);
    if (form == 0) {
        forms_command_error(forms_command_message::kNotDefined, name, true);
        return;
    }
    record.current_form = form;
    record.form_text = name;
    ZEKSTH(FQFTKN(form));
}

void finish_form(const FormsCommandRecord& record) {
    int32_t result = 0;
    FFIFRM(record.current_form, result);
    if (result == 0) return;
    CONOUT("Form " + record.form_text + " too large for screen");
    // The note goes to the error channel; what the command writes after it
    // goes where it went before.
    OCPUSH();
    OCSEL("ERROR");
    MRSNCH(1, record.form_text, -1);
    MSSAGE(61, forms_command_message::kTooLargeForScreen, true);
    static_cast<void>(OCPOP());
}

}  // namespace

void FSETUP(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FSETUP");
    FormsCommandRecord& record = forms_command_record();
    const int32_t form = record.current_form;
    switch (step) {
        case 1: start_form(record); break;
        case 2:
            if (record.type_given) forms_command_error(forms_command_message::kSecondType, record.form_text, false);
            record.type_given = true;
            break;
        case 3: FSFRSZ(form); break;
        case 4: FSFPSN(form, record.position_pair[0], record.position_pair[1]); break;
        case 5: record.form_width = TKVALR(); break;
        case 6: FSFSZE(form, record.form_width, TKVALR()); break;
        case 7: FSFNOQ(form); break;
        case 8: finish_form(record); break;
        case 9:
            // BACKGROUND names its colour through COLNO, which keeps it as
            // the colour chosen; it is the colour field from here on.
            record.colour = UQCOLN();
            VFCOLR(form, record.colour);
            break;
        case 10:
            if (!record.type_given) VFDOCM(form, record.keep_state);
            break;
        case 11:
            if (!record.type_given) VFDILG(form, record.docking, record.docking_position);
            break;
        case 12:
            if (!record.type_given) VFBLOK(form);
            break;
        case 13:
            if (!record.type_given) VFMAIN(form);
            break;
        case 14: record.keep_state = true; break;
        case 15: record.docking = true; break;
        case 16: case 17: case 18: case 19: record.docking_position = step - 14; break;
        case 20: FSGCTL(form, 1); break;
        default: break;
    }
}

namespace {

constexpr int32_t kGraphicsNeeded = 115;

bool fraction(float value) { return value >= 0.0F && value <= 1.0F; }

}  // namespace

void WSETUP(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/WSETUP");
    WindowRequest& request = forms_command_record().window;
    switch (step) {
        case 1:
            // The graph's class lets this command through in terminal mode,
            // where there is no screen to put a window on.
            if (!in_graphics_mode()) {
                refuse_command(61, kGraphicsNeeded);
                return;
            }
            request = WindowRequest{};
            break;
        case 2: {
            int32_t status = 0;
            FDFWIN(request.title, request.x, request.y, request.width, request.height, 0, status);
            if (status != 0) refuse_command(61, forms_command_message::kWindowNotDefined);
            break;
        }
        case 3: request.title = command_text(); break;
        case 4: {
            const auto& pair = forms_command_record().position_pair;
            if (fraction(pair[0])) request.x = pair[0];
            if (fraction(pair[1])) request.y = pair[1];
            break;
        }
        case 5:
            if (fraction(TKVALR())) request.width = TKVALR();
            break;
        case 6:
            if (fraction(TKVALR())) request.height = TKVALR();
            break;
        default: break;
    }
}

}  // namespace krv
