// The attributes of the form being defined: titles, callbacks, the layout
// of the gadgets that follow, the focus and the maximised state.
#include "language/macro/macro_errors.h"
#include "module/sp/token_accessors.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"

namespace krv {
namespace {

constexpr int32_t kHorizontal = 1;
constexpr int32_t kVertical = 2;

// Only the gadgets that take typed keys can hold the keyboard focus.
void set_focus(const FormsCommandRecord& record) {
    const int32_t gadget = VFGNAM(record.current_form, record.gadget_name);
    if (gadget == 0) {
        forms_command_error(forms_command_message::kNoSuchGadget, record.gadget_name, true);
        return;
    }
    const int32_t kind = HQTYPE(gadget);
    if (kind != forms_kind::ALPHA && kind != forms_kind::TEXT && kind != forms_kind::TEXTPANE) {
        forms_command_error(forms_command_message::kWrongKind, record.gadget_name, true);
        return;
    }
    FSFFCS(record.current_form, gadget);
}

// The steps that change the form itself; the others set the placement of
// the gadgets a definition goes on to add.
bool changes_form(int32_t step) { return step <= 2 || (step >= 15 && step <= 19) || step == 22; }

}  // namespace

void FORM(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FORM");
    const FormsCommandRecord& record = forms_command_record();
    const int32_t form = record.current_form;
    // Outside a definition the form is the one defined or edited last, which
    // may have been killed since.
    if (changes_form(step) && !is_form_element(form)) {
        forms_command_error(forms_command_message::kFormNotDefined, record.form_text, true);
        return;
    }
    switch (step) {
        case 1: FSFTTL(form, command_text()); break;
        case 2: FSFCBK(form, "INIT", command_text()); break;
        case 3: case 4: case 5: case 6: VFPATH(step - 2); break;
        case 7: VFALGN(kHorizontal, layout_align::LEFT); break;
        case 8: VFALGN(kHorizontal, layout_align::RIGHT); break;
        case 20: VFALGN(kHorizontal, layout_align::CENTRE); break;
        case 9: VFALGN(kVertical, layout_align::TOP); break;
        case 10: VFALGN(kVertical, layout_align::BOTTOM); break;
        case 21: VFALGN(kVertical, layout_align::CENTRE); break;
        case 11: VFAUTO(kHorizontal, TKVALR()); break;
        case 12: VFAUTO(kHorizontal, 1.0F); break;
        case 13: VFAUTO(kVertical, TKVALR()); break;
        case 14: VFAUTO(kVertical, 0.25F); break;
        case 15: FSFITT(form, command_text()); break;
        case 16: FSFREV(form, command_text()); break;
        case 17: set_focus(record); break;
        case 18: FSFCBK(form, "OK", command_text()); break;
        case 19: FSFCBK(form, "CANCEL", command_text()); break;
        case 22: {
            int32_t status = 0;
            FSFMXD(form, true, status);
            if (status != 0) ZEKOPE(status);
            break;
        }
        default: break;
    }
}

}  // namespace krv
