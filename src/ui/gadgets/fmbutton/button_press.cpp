// A press of a button: the text fields of the form and the forms shown from
// it checked, those forms hidden and called back as the button's type says,
// the button's own callback, and the form it calls shown after everything
// else.
#include <string>

#include "graphics/managers/graphics_objects.h"
#include "language/macro/command_engine.h"
#include "platform/kandor/event_queue.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/forms_help.h"
#include "ui/forms/forms_update.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fmbutton/button_gadget.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

constexpr int32_t kPressed = 4;
constexpr int32_t kReleased = 5;
constexpr int32_t kFormsModule = 61;
constexpr int32_t kNoCalledForm = 123;
constexpr int32_t kFirstShowRefusal = 494;

// The form the button calls, loaded when it is not defined yet; 0 with the
// error object of the press held when there is none.
int32_t called_form(int32_t button, int32_t& held) {
    const std::string name(trim_right(forms_string(button, button_string::CALLED_FORM)));
    if (name.empty()) return 0;
    int32_t form = 0;
    int32_t gadget = 0;
    int32_t status = 0;
    FQUFGI(name, "", form, gadget, status);
    if (status == kNoSuchForm || !is_form_element(form)) form = FLDFRM(name);
    if (is_form_element(form)) return form;
    MRSNCH(1, name, narrow<int32_t>(name.size()));
    held = ZEKCEO(kFormsModule, kNoCalledForm, true);
    return 0;
}

// The chain's forms hidden, last first, then their callbacks of the string.
int32_t hide_and_call_back(int32_t chain, bool cancel, int32_t string) {
    forms_record().deferred_update = FZHDFF(chain, cancel);
    return FZFACT(chain, string);
}

// The press after the chain is made: the result of the steps that ran.
int32_t press(int32_t button, int32_t form, int32_t chain, std::string_view reason) {
    FZBTGL(button);
    const int32_t type = HGETI1(button, button_word::TYPE);
    forms_record().cancel_state = type == button_type::kCancel;
    // The status line's Escape only clears the line and ends a pick.
    if (form == forms_record().prompt_form) {
        FSTSTL(" ");
        if (QCURIN()) kandor::UISPND();
        return 0;
    }
    if (FZCHOZ(form)) kandor::UISPND();
    int32_t held = 0;
    const int32_t called = called_form(button, held);
    // CANCEL and RESET take back what was typed: there is nothing to check.
    if (type != button_type::kCancel && type != button_type::kReset) {
        int32_t invalid = 0;
        FZVTFF(chain, invalid);
        if (invalid != 0) return invalid;
    }
    int32_t parent = form;
    int32_t at_gadget = button;
    switch (type) {
        case button_type::kOk:
        case button_type::kCancel: {
            const bool cancel = type == button_type::kCancel;
            // The form is hidden before the called form shows: it is placed
            // from the hidden form's parent.
            parent = HGETI1(form, form_word::PARENT);
            at_gadget = 0;
            if (const int32_t failed = hide_and_call_back(chain, cancel, cancel ? form_string::CANCEL : form_string::OK);
                failed != 0) {
                return failed;
            }
            break;
        }
        case button_type::kReset:
            VFINRS(form, kRestoreValues);
            FZFRST(form);
            break;
        case button_type::kApply: VFINRS(form, kSaveValues); break;
        case button_type::kHelp: FMHHLP(button, kHelpOnWindow); break;
        default: break;
    }
    if (type != button_type::kOk && type != button_type::kCancel) {
        const std::string callback(trim_left(trim_right(forms_string(button, gadget_string::CALLBACK))));
        if (callback.size() > 1) {
            const int32_t element = forms_record().callback_element;
            FSTCBK(element, button, callback);
            if (const int32_t failed = FEXCBK(element, reason); failed != 0) return failed;
        } else if (gfx_toolbar_button(button)) {
            return held;
        }
    }
    if (called == 0) return held;
    const int32_t check = FCHFDS(called, show_mode::kAtGadget, parent, at_gadget);
    if (check > 0) return ZEKCEO(kFormsModule, kFirstShowRefusal + check, true);
    if (check < 0) return held;
    const int32_t shown = FZSHOW();
    FZXUPD();
    return held != 0 ? held : shown;
}

}  // namespace

int32_t FUSBTN(int32_t button, int32_t event) {
    const RoutineTrace<kFormsFlag> trace("fmbutton/FUSBTN");
    if (event != kPressed && event != kReleased) return 0;
    if (!HQEXST(button)) return 0;
    const int32_t form = form_of_element(button);
    if (!is_form_element(form)) return 0;
    int32_t chain = 0;
    VFLICH(form, chain);
    const int32_t result = press(button, form, chain, event == kPressed ? "SELECT" : "UNSELECT");
    if (chain != 0) FZDLEL(chain);
    return result;
}

}  // namespace krv
