// The main form: taking the old one off the screen, the widgets it leaves in
// the application window, and the swap to a new one.
#include <array>
#include <string>

#include "graphics/managers/graphics_objects.h"
#include "language/macro/command_engine.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/console/console.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

constexpr int32_t kFormsModule = 61;
constexpr int32_t kFirstShowRefusal = 494;  // (61, 494 + k) for refusal k
constexpr int32_t kDestroyTraceLevel = 5;
constexpr int32_t kAnyGadget = 0;
constexpr int32_t kFrameKind = forms_kind::FRAME;
constexpr int32_t kFrameVisibilityWord = 21;
constexpr int32_t kWidgetWord = 6;
constexpr int32_t kContainerWord = 12;
constexpr std::string_view kSystemForm = "VOSKSYS";

// Checks and completes a plain show (mode -1, no parent): 0, or the
// refusal's or the INIT callback's error token; -1 when it is on screen.
int32_t show_plain(int32_t form) {
    const int32_t check = FCHFDS(form, -1, 0, 0);
    if (check > 0) return ZEKCEO(kFormsModule, kFirstShowRefusal + check, true);
    if (check < 0) return -1;
    return FZSHOW();
}

}  // namespace

void FZDAPW() {
    const int32_t main = forms_record().main_form;
    if (!is_form_element(main)) return;
    FZDBAR();
    int32_t gadget = 0;
    while (FZNXGD(main, kFrameKind, gadget) != 0) {
        if (forms_word(gadget, kFrameVisibilityWord) == 1) FQGVIS(gadget);
    }
    if (forms_word(main, form_word::WINDOW) == 0) return;
    gadget = 0;
    while (const int32_t kind = FZNXGD(main, kAnyGadget, gadget)) {
        const int32_t widget = forms_word(gadget, kWidgetWord);
        if (widget == 0) continue;
        // Widgets inside frames go with their frame.
        if (forms_word(gadget, kContainerWord) == main) {
            if (trace_flag(kDebugListingFlag) == kDestroyTraceLevel) {
                CONOUT(" Destroying gadget " + forms_string(gadget, 1) + " type " +
                       std::string(forms_kind_name(kind)));
            }
            kandor::UIDEST(widget);
        }
        HPUTI1(gadget, kWidgetWord, 0);
    }
    HPUTI1(main, form_word::WINDOW, 0);
}

void FZHMFM() {
    const int32_t main = forms_record().main_form;
    if (main == 0) return;
    gfx_main_form_hidden(main);
    FCNFRM(main, false);
    if (forms_record().application_window != 0) FZDAPW();
}

void FSTMFM(int32_t form, int32_t& status) {
    status = 0;
    FormsRecord& record = forms_record();
    if (form == record.main_form) return;
    const int32_t check = FCHFDS(form, -1, 0, 0);
    if (check > 0) {
        status = ZEKCEO(kFormsModule, kFirstShowRefusal + check, true);
        return;
    }
    // A form on screen already is left as it is: there is no show to
    // complete, and the main form stays.
    if (check < 0) return;
    FZHMFM();
    const int32_t previous = record.main_form;
    record.main_form = form;
    const int32_t shown = FZSHOW();
    if (shown != 0) {
        status = shown;
        if (previous == 0) {
            record.main_form = 0;
            const int32_t system = FZFRNM(kSystemForm);
            if (system != 0) {
                show_plain(system);
                record.main_form = system;
            }
        } else {
            show_plain(previous);
            record.main_form = previous;
            FAPTTL(FQFTTL(previous));
            gfx_main_form_set(previous);
        }
        return;
    }
    if (record.application_window != 0) FAPTTL(FQFTTL(form));
    gfx_main_form_set(form);
}

void FSFCUR(int32_t form, int32_t cursor) {
    const int32_t window = forms_word(form, form_word::WINDOW);
    if (window != 0) kandor::UISTIN(window, kandor::property::kCursor, cursor);
}

}  // namespace krv
