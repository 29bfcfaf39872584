// A form's close request, its external call, its resize and its re-parent.
#include <array>
#include <string>

#include "graphics/managers/graphics_objects.h"
#include "language/macro/macro_errors.h"
#include "platform/kandor/toolkit_calls.h"
#include "system/memory/memory_areas.h"
#include "support/narrow.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/forms/main_loop.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

constexpr int32_t kExternalProperty = 'g';
constexpr std::size_t kRequestLength = 256;

}  // namespace

void FZQUIT(int32_t form) {
    if (!FQOVIS(form)) return;
    FormsRecord& record = forms_record();
    if (form == record.main_form) {
        FSTCBK(record.callback_element, form, forms_string(form, form_string::CANCEL));
        const int32_t error = FEXCBK(record.callback_element, "SELECT");
        if (error != 0) ZEKOPE(error);
        return;
    }
    // A close request is a cancel: the chain goes with its values of the show
    // given back, and its CANCEL callbacks run.
    FCNFRM(form, true);
}

void FZEVXC(int32_t element) {
    // Requests are a form's: string 9 of a gadget is no EXTERNAL callback
    // (a text field's VALIDATE callback, a button's second picture) and must
    // not run as one.
    if (!HQEXST(element) || HQTYPE(element) != forms_kind::FORM) return;
    const int32_t widget = forms_word(element, form_word::WINDOW);
    std::array<char, kRequestLength> text{};
    int32_t length = 0;
    kandor::UIGTCH(widget, kExternalProperty, text, length);
    const int32_t value = kandor::UIGTIN(widget, kExternalProperty);
    const int32_t error = FZXPEC(element, value, std::string_view(text.data(), static_cast<std::size_t>(length)));
    if (error != 0) ZEKOPE(error);
}

void FZRSFM(int32_t form, int32_t reason) {
    int32_t current = 0;
    while (FZNXGD(form, forms_kind::ALPHA, current) != 0) VAARNG(current);
    current = 0;
    while (FZNXGD(form, forms_kind::G3D, current) != 0) FRS3VW(current);
    current = 0;
    while (FZNXGD(form, forms_kind::G2D, current) != 0) FRS2VW(current);
    current = 0;
    while (FZNXGD(form, forms_kind::GM3D, current) != 0) gfx_view_event(current, reason);
}

void FZRPFM(int32_t form, int32_t /*code*/) {
    if (HGETI1(form, form_word::TYPE) == form_type::DIALOG && FQFBAT(form, form_bit::DOCKING)) return;
    int32_t current = 0;
    while (true) {
        const int32_t kind = FZNXGD(form, 0, current);
        if (kind == 0) break;
        if (kind == forms_kind::G2D) {
            FRP2VW(form, current);
        } else {
            FRP3VW(current);
        }
    }
}

}  // namespace krv
