// Events of forms and ordinary gadgets, of 3D views with their sliders and
// popup items, and of popups.
#include <array>
#include <string>

#include "graphics/managers/graphics_objects.h"
#include "language/macro/macro_errors.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdebug/forms_debugging.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmlib/bead_stacks.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmutils/forms_diagnostics.h"
#include "ui/forms/main_loop.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fmbutton/button_gadget.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

constexpr int32_t kPopupView = 2;  // a popup's (or popup item owner's) view

bool on_screen(int32_t form) { return form != 0 && FQUVIS(form) == kFormOnScreen; }

// Document forms and docking dialogs give their views the keyboard focus.
bool takes_focus(int32_t form) {
    return HGETI1(form, form_word::TYPE) == form_type::DOCUMENT || FQFBAT(form, form_bit::DOCKING);
}

// True when an event must leave the context stack alone: region events, activation of an alpha
// gadget, events in the application window or the prompt form, and any event while the cursor code
// is set or a form definition is open.
bool keeps_context(int32_t form, int32_t element, int32_t code) {
    const FormsRecord& record = forms_record();
    return code == event_code::REGION || (HQTYPE(element) == forms_kind::ALPHA && code == event_code::ACTIVATE) ||
           form == record.application_window || form == record.prompt_form || QCURIN() ||
           record.definition_state == kDefinitionOpen;
}

// Passes the event to the handler for the element's kind and returns that handler's error number.
// 0 also covers kinds and codes that nothing here handles, so such events end quietly.
int32_t run_kind(int32_t element, int32_t code) {
    switch (HQTYPE(element)) {
        case forms_kind::MENUFIELD:
            if (code == 18 || code == 19 || code == event_code::SELECT || code == 5) return FUSMNU(element, code);
            return 0;
        // Of the alpha gadgets only the command window reacts to events.
        case forms_kind::ALPHA: return element == forms_record().command_window ? FUSALP(element, code) : 0;
        case forms_kind::BUTTON: return FUSBTN(element, code);
        case forms_kind::TEXT:
            if (code == event_code::MODIFIED) return FMOTXT(element, code);
            if (code == event_code::SELECT) return FUSTXT(element, code);
            return 0;
        case forms_kind::TOGGLE: return FUSTOG(element, code);
        case forms_kind::LIST:
        case forms_kind::SELECTOR: return FUSLIS(element, code);
        case forms_kind::RGROUP: return code == event_code::SELECT ? FUSRGB(element, code) : 0;
        case forms_kind::CYCLEITEM: {
            int32_t option = 0;
            // A cycle item is handled through its parent, with the item itself as the last
            // argument; without a parent there is nothing to act on.
            if (!HQTREE(element, forms_tree::kParent, option)) return 0;
            return FUSOPT(option, code, element);
        }
        default: return 0;
    }
}

}  // namespace

void trace_event(int32_t element, int32_t code) { trace_widget_event(element, code); }

// Works through the event in a fixed order: trace, visibility of the form, the form's own
// reparenting and resizing, popup presses, context, and last the handler for the kind. Each
// earlier step may end the event, and then neither the context nor the gadget is touched.
void FZEVGD(int32_t element, int32_t code) {
    trace_event(element, code);
    const int32_t form = form_of_element(element);
    if (!on_screen(form)) return;
    if (element == form) {
        if (code == event_code::REPARENT) {
            FZRPFM(form, code);
            return;
        }
        if (code == event_code::RESIZE) {
            // A resize that VUXRSZ turns down is dropped here and does not go on to the handlers
            // below.
            if (VUXRSZ(form)) FZRSFM(form, code);
            return;
        }
    }
    // UIEVNT fills this packet before it dispatches, so the subtype read from it belongs to the
    // present event.
    const int32_t packet = QEVPKT();
    if (code == event_code::POPUP_PRESS && FZEVTY(packet) == kPopupButton) {
        FSHPOP(element);
        return;
    }
    if (!keeps_context(form, element, code)) {
        // The context is replaced before the handler runs, so that whatever the handler starts
        // already finds this form and element there.
        const std::array<int32_t, 3> bead{3, form, element};
        FZSREP(forms_record().context_stack, bead);
    }
    const int32_t error = run_kind(element, code);
    if (error != 0) ZEKOPE(error);
}

void FZEV3D(int32_t element, int32_t code) {
    int32_t form = 0;
    int32_t owner = 0;
    FZELPK(element, form, owner);
    const int32_t kind = HQTYPE(element);
    // A popup item's event goes straight to the view named by its owner, without the trace or the
    // visibility test below. FZEVST checks the view of the item's parent before it calls here.
    if (kind == forms_kind::POPITEM) {
        V3PPEV(forms_word(owner, kPopupView), element, code);
        return;
    }
    trace_event(element, code);
    if (!on_screen(form)) return;
    // Sliders come before the focus test, so activating one reaches its owner's slider handling
    // and does not move the focus.
    if (kind == forms_kind::SLIDER) {
        V3SLEV(owner, element, code);
    } else if (code == event_code::ACTIVATE && takes_focus(form)) {
        // In document forms and docking dialogs the activation ends here; in other forms it goes
        // on to the view like any other code.
        FSGFCS(element);
    } else if (kind == forms_kind::G3D) {
        // FVHNDL gets the event only when V3CVEV has not taken it.
        if (!V3CVEV(element, code)) FVHNDL(view_action::EVENT, element, code);
    } else if (kind == forms_kind::GM3D) {
        gfx_view_event(element, code);
    }
}

void FZEVST(int32_t element, int32_t code) {
    // UIEVNT also sends the closing of a popup here, and it needs no further action.
    if (code == event_code::POPUP_CLOSED) return;
    int32_t parent = 0;
    if (!HQTREE(element, forms_tree::kParent, parent)) return;
    const int32_t view = forms_word(parent, kPopupView);
    // The word may name an element that is gone, so existence is tested before the type is asked.
    // Popups whose view is not one of the two 3D kinds are ignored.
    if (view != 0 && HQEXST(view) && (HQTYPE(view) == forms_kind::G3D || HQTYPE(view) == forms_kind::GM3D)) {
        FZEV3D(element, code);
    }
}

}  // namespace krv
