// Greying keeps the user from acting on forms while a command runs. Views
// stay usable, so a form with views is greyed gadget by gadget.
#include "platform/kandor/toolkit_calls.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_walks.h"

namespace krv {
namespace {

// The application window element keeps its menu bar's widget in word 9.
constexpr int32_t kApplicationMenuBarWord = 9;
constexpr int32_t kLastGreyedKind = 32;

// Tells which gadget kinds can be greyed, as three inclusive ranges. FGREYF skips a kind outside
// them, such as one above 32, altogether.
bool greys(int32_t kind) {
    return (kind >= forms_kind::ALPHA && kind <= forms_kind::TOGGLE) ||
           (kind >= forms_kind::LIST && kind <= forms_kind::RADIO) || (kind >= 17 && kind <= kLastGreyedKind);
}

void set_sensitive(int32_t widget, bool active) {
    if (widget != 0) kandor::UISTIN(widget, widget_property::SENSITIVE, active ? 1 : 0);
}

// Decides how FGREYG greys a form. An ALPHA gadget counts as a view here, so a form with one is
// greyed gadget by gadget as well.
bool has_view(int32_t form) {
    int32_t view = 0;
    FZNXGD(form, -1, view);
    if (view != 0) return true;
    bool flag = false;
    int32_t alpha = 0;
    FZNXMB(form, forms_kind::ALPHA, flag, alpha);
    return alpha != 0;
}

}  // namespace

// The form's active word is written in both modes, after the gadgets. VFBUIL passes that same word
// back in, so a rebuilt form keeps its state.
void FGREYF(int32_t form, bool active, bool set_words) {
    if (!is_form_element(form)) return;
    bool flag = false;
    int32_t gadget = 0;
    for (FZNXMB(form, 0, flag, gadget); gadget != 0; FZNXMB(form, 0, flag, gadget)) {
        if (!greys(HQTYPE(gadget))) continue;
        if (set_words) {
            // Ungreying without set_words touches only gadgets whose own active word is 1; greying
            // takes every gadget that greys() accepts.
            FSGAST(gadget, active ? 1 : 0);
        } else if (!active || HGETI1(gadget, gadget_word::ACTIVE) == 1) {
            set_sensitive(forms_word(gadget, gadget_word::WIDGET), active);
        }
    }
    HPUTI1(form, form_word::ACTIVE, active ? 1 : 0);
}

// The stored state is -1 for active and 0 for greyed; a request equal to it returns before any
// form is visited.
void FGREYG(bool active) {
    FormsRecord& record = forms_record();
    const int32_t requested = active ? -1 : 0;
    if (requested == record.greying_state) return;
    int32_t index = 0;
    bool flag = false;
    int32_t form = 0;
    for (FZNXSF(index, flag, form); form != 0; FZNXSF(index, flag, form)) {
        // The prompt form is left out, so its sensitivity does not change with the rest.
        if (form == record.prompt_form) continue;
        if (form == record.main_form) {
            // The main form is switched as a whole, without the view test, and the application
            // window's menu bar goes with it.
            set_sensitive(forms_word(form, form_word::WINDOW), active);
            set_sensitive(forms_word(record.application_window, kApplicationMenuBarWord), active);
        } else if (has_view(form)) {
            FGREYF(form, active, false);
        } else {
            // Without views, the window's own sensitivity is enough; the gadgets and the form's
            // active word are not touched.
            set_sensitive(forms_word(form, form_word::WINDOW), active);
        }
    }
    record.greying_state = requested;
}

}  // namespace krv
