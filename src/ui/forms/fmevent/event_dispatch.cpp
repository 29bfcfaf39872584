// The dispatcher: the event packet filled, the codes handled whatever the
// widget, then the element behind the widget by its kind.
#include <string>

#include "language/macro/command_engine.h"
#include "platform/kandor/event_queue.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmutils/forms_diagnostics.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/forms_update.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/gadget_events.h"

namespace krv {
namespace {

constexpr int32_t kChannelString = 9;  // an output window's channel
constexpr int32_t kPopupTarget = 4;    // a popup base's pending target

void deferred_updates() {
    FormsRecord& record = forms_record();
    // The request flag falls only after the update calls below, so code they run still sees the
    // update as pending.
    if (!record.deferred_update) return;
    ZEKCUR();
    ZEKDO1({}, 0);
    FZXUPD();
    record.deferred_update = false;
}

void iconify(int32_t element, int32_t code) {
    const FormsRecord& record = forms_record();
    // Only the main form counts, and only when there is no application window.
    if (record.application_window != 0 || element != record.main_form) return;
    VUICON(code == event_code::ICONIFIED ? 0 : 1);
}

void rebind_output_window(int32_t form) {
    int32_t current = 0;
    // Starting from 0 the search gives the form's first alpha gadget. A form without one leaves
    // the output binding as it was.
    if (FZNXGD(form, forms_kind::ALPHA, current) == 0 || current == 0) return;
    VUSTIO(current, forms_string(current, kChannelString));
}

void close_request(int32_t element) {
    const FormsRecord& record = forms_record();
    // A close request is ignored unless form definition is idle, and also on the prompt form or
    // while the cursor code is set.
    if (record.definition_state != kDefinitionIdle || element == record.prompt_form || QCURIN()) return;
    int32_t form = element;
    // Closing the application window means closing the main form, so both lead to the same form;
    // with no main form there is nothing to quit.
    if (element == record.application_window || element == record.main_form) {
        form = record.main_form;
        if (form == 0) return;
    }
    // The element may be something other than a form, so that is settled before FQFQIT is asked
    // about it.
    if (is_form_element(form) && FQFQIT(form)) FZQUIT(form);
}

}  // namespace

// Takes one event from packet to handler. The packet is filled first because handlers such as
// FZEVGD fetch it themselves through QEVPKT. Codes that do not depend on an element are dealt with
// next, then the identifier is turned into an element, and the rest is routed by code and kind.
void UIEVNT(int32_t widget, int32_t code) {
    const int32_t packet = QEVPKT();
    FMKEVP(packet, code, widget);
    FormsRecord& record = forms_record();
    const int32_t subtype = FZEVTY(packet);
    switch (code) {
        case event_code::DEFERRED_UPDATES: deferred_updates(); break;
        case event_code::KEY:
            // Escape ends the prompt only while the cursor code is set. At other times it falls
            // through and is treated like any other key on its element.
            if (subtype == kEscapeKey && QCURIN()) {
                FHDPRM();
                kandor::UISPND();
                break;
            }
            [[fallthrough]];
        default: {
            // This code and the next two pass the widget on as it came, ahead of the tests that
            // demand an existing element.
            if (code == event_code::UPDATE_REQUEST) {
                FZUPST(widget);
                break;
            }
            if (code == event_code::TIMER) {
                FMTOUT(widget);
                break;
            }
            if (code == event_code::EXTERNAL) {
                FZEVXC(widget);
                break;
            }
            int32_t element = widget;
            // Focus events may carry fixed identifiers in place of element numbers, so they are
            // translated before the existence test. If the record holds no such form, element
            // becomes 0 and ends in the diagnostic.
            if (code == event_code::FOCUS) {
                if (widget == kPromptFormIdentifier) element = record.prompt_form;
                if (widget == kMainFormIdentifier || (widget != 0 && widget == record.application_window)) {
                    element = record.main_form;
                }
            }
            if (element == 0 || !HQEXST(element)) {
                forms_diagnostic(" UIEVNT - event " + std::to_string(code) + " on non-existent object " +
                                 std::to_string(element));
                break;
            }
            int32_t kind = HQTYPE(element);
            if (code == event_code::ICONIFIED || code == event_code::RESTORED) {
                iconify(element, code);
            } else if (code == event_code::ACTIVATE && kind == forms_kind::FORM) {
                // Activating a form stops here: it does not reach FZEVGD and so leaves the context
                // stack unchanged.
                rebind_output_window(element);
            } else if (code == event_code::CLOSE) {
                close_request(element);
            } else {
                if (code == event_code::POPUP_CLOSED && kind == forms_kind::POPUPBASE) {
                    const int32_t target = HGETI1(element, kPopupTarget);
                    // The target is cleared as soon as it is read, so one closing is delivered
                    // once.
                    HPUTI1(element, kPopupTarget, 0);
                    element = target;
                    // A target that is not there ends the event without a diagnostic. Otherwise
                    // the event continues as if it had come from the target, whose kind is read
                    // afresh because the routing below depends on it.
                    if (!HQEXST(element)) break;
                    kind = HQTYPE(element);
                } else if (code == event_code::POPUP_CLOSED && kind == forms_kind::POPUP) {
                    FZEVST(element, code);
                    break;
                }
                if (kind == forms_kind::SLIDER || kind == forms_kind::G3D || kind == forms_kind::GM3D) {
                    FZEV3D(element, code);
                } else if (kind == forms_kind::G2D) {
                    FZEV2D(element, code);
                } else if (kind == forms_kind::POPITEM) {
                    // Popup items go through FZEVST, which passes them on only when their parent's
                    // view is a 3D one.
                    FZEVST(element, code);
                } else {
                    // Everything left over lands here, including forms and kinds that have no
                    // handler of their own.
                    FZEVGD(element, code);
                }
            }
            break;
        }
    }
    // The branches above leave by break, not by return, so this call follows every event; a return
    // added to one of them would skip it.
    FZEVCL(packet);
}

}  // namespace krv
