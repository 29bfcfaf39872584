// EDIT !!form or !!form.gadget opens a form or gadget that exists for the
// editing lines that follow, to EXIT; the form's own lines change its
// titles, INIT callback and focus, a button's line its callback.
#include "module/sp/token_accessors.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"

namespace krv {
namespace {

void stop_editing(FormsCommandRecord& record) {
    record.editing = false;
    record.current_form = 0;
    record.current_gadget = 0;
}

void edit_gadget(FormsCommandRecord& record) {
    int32_t form = 0;
    const int32_t gadget = named_gadget(record, form);
    if (gadget == 0) {
        stop_editing(record);
        return;
    }
    record.current_form = form;
    record.current_gadget = gadget;
    record.editing = true;
}

// Only a view of its own (2D or 3D) takes input modes.
void require_view(FormsCommandRecord& record) {
    const int32_t gadget = record.current_gadget;
    const int32_t kind = gadget != 0 && HQEXST(gadget) ? HQTYPE(gadget) : 0;
    if (kind == forms_kind::G2D || kind == forms_kind::G3D) return;
    stop_editing(record);
    forms_command_error(forms_command_message::kWrongKind, record.gadget_name, true);
}

// Of the gadgets, only a text field takes the focus when its form is shown.
void set_form_focus(const FormsCommandRecord& record) {
    const int32_t gadget = VFGNAM(record.current_form, record.gadget_name);
    if (gadget == 0) {
        forms_command_error(forms_command_message::kNoSuchGadget, record.gadget_name, true);
        return;
    }
    if (HQTYPE(gadget) != forms_kind::TEXT) {
        forms_command_error(forms_command_message::kWrongKind, record.gadget_name, true);
        return;
    }
    FSFFCS(record.current_form, gadget);
}

}  // namespace

void EDIT(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/EDIT");
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 1: {
            int32_t form = 0;
            if (!VUFRNM(record.form_name, form)) {
                record.current_form = 0;
                forms_command_error(forms_command_message::kFormNotDefined, record.form_name, true);
                return;
            }
            record.current_form = form;
            record.current_gadget = 0;
            record.editing = true;
            break;
        }
        case 2: edit_gadget(record); break;
        case 3: stop_editing(record); break;
        case 4: record.current_form = 0; break;
        case 5: require_view(record); break;
        default: break;
    }
}

void FEDFRM(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FEDFRM");
    const FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 1: FSFTTL(record.current_form, command_text()); break;
        case 2: FSFITT(record.current_form, command_text()); break;
        case 3: set_form_focus(record); break;
        case 4: FSFCBK(record.current_form, "INIT", command_text()); break;
        default: break;
    }
}

void FEDBTN(int32_t& /*step*/) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FEDBTN");
    FSGCBK(forms_command_record().current_gadget, command_text());
}

}  // namespace krv
