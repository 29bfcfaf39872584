// The status line: the status form's paragraph and Escape button, or the
// application window's status bar while that window exists.
#include <string>

#include "platform/kandor/alerts.h"
#include "platform/kandor/toolkit_calls.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmbutton/button_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

constexpr std::string_view kParagraphName = "PARA1";
constexpr std::string_view kCancelName = "CANCEL";
constexpr std::string_view kCancellable = "On";
constexpr std::string_view kNotCancellable = "Off";
constexpr int32_t kStatusBackground = 203;
constexpr int32_t kStatusPart = 0;

int32_t status_gadget(std::string_view name) {
    const int32_t form = forms_record().prompt_form;
    if (!is_form_element(form)) return 0;
    bool found = false;
    int32_t gadget = 0;
    FSHGAD(form, name, found, gadget);
    return found ? gadget : 0;
}

// The application window's status bar widget, 0 without that window.
int32_t status_bar() {
    const int32_t window = forms_record().application_window;
    if (window == 0 || !HQEXST(window)) return 0;
    return forms_word(window, appwin_word::STATUS_BAR);
}

// The status form built, on the shown-forms table and on top.
void bring_up_status_form(int32_t form) {
    if (forms_word(form, form_word::WINDOW) == 0) {
        VFINRS(form, kSaveValues);
        VFBUIL(form);
    }
    if (forms_word(form, form_word::SLOT) == 0) VUFREE(form);
    VUDICO(form);
    VUPOP(form);
}

}  // namespace

void VWSTLN() {
    int32_t form = 0;
    FDFFRM(kStatusFormName, form);
    if (form == 0) return;
    FSFTTL(form, " Status Form");
    FSFBAT(form, form_bit::REPLACEABLE, 0);
    if (const int32_t paragraph = FDFGAD(form, kParagraphName, forms_kind::PARAGRAPH); paragraph != 0) {
        FSGPSZ(paragraph, static_cast<float>(kStatusLineLength), 1.0F);
        FSGPSN(paragraph, kAutomaticPosition, kAutomaticPosition);
        FFIGDT(paragraph);
    }
    if (const int32_t cancel = FDFGAD(form, kCancelName, forms_kind::BUTTON); cancel != 0) {
        FSGTTL(cancel, " Escape ");
        FSGPSN(cancel, kAutomaticPosition, kAutomaticPosition);
        int32_t taken = 0;
        FSGBTP(cancel, button_type::kCancel, "$P ", taken);
        FFIGDT(cancel);
    }
    FSFPSN(form, 0.1F, 1.0F);
    VFCOLR(form, kStatusBackground);
    int32_t result = 0;
    FFIFRM(form, result);
    forms_record().prompt_form = form;
}

void FZWPST(std::string_view text) {
    const int32_t paragraph = status_gadget(kParagraphName);
    if (paragraph == 0) return;
    FSGPTX(paragraph, text);
    if (const int32_t bar = status_bar(); bar != 0) {
        kandor::UISTST(bar, kStatusPart, text);
        kandor::UIRFWD(bar);
        return;
    }
    bring_up_status_form(forms_record().prompt_form);
    if (const int32_t widget = forms_word(paragraph, gadget_word::WIDGET); widget != 0) {
        static_cast<void>(kandor::UISTCH(widget, widget_text::LABEL, text));
        kandor::UIRFWD(widget);
    }
}

void FSTCBS(bool cancellable) {
    const int32_t cancel = status_gadget(kCancelName);
    if (cancel == 0) return;
    const std::string_view value = cancellable ? kCancellable : kNotCancellable;
    HPUTS1(cancel, gadget_string::VALUE, value, narrow<int32_t>(value.size()));
    if (status_bar() != 0) return;
    if (const int32_t widget = forms_word(cancel, gadget_word::WIDGET); widget != 0) {
        kandor::UISTIN(widget, widget_property::SENSITIVE, cancellable ? 1 : 0);
    }
}

void FSSTLN(std::string_view text, bool cancellable) {
    FZWPST(text);
    FSTCBS(cancellable);
}

void FSTSTL(std::string_view text) { FZWPST(text); }

void FHDPRM() { FSSTLN("", false); }

void FHDCPR() { FSSTLN("", false); }

bool FQUCPR() { return trim_right(forms_string(status_gadget(kCancelName), gadget_string::VALUE)) == kCancellable; }

std::string status_line_text() { return forms_string(status_gadget(kParagraphName), gadget_string::VALUE); }

void FEDSTL(std::string_view text) {
    PromptRecord& prompts = prompt_record();
    if (text == prompts.last_edit) return;
    const std::string shown = status_line_text();
    std::string line;
    if (shown.empty()) {
        line = text;
    } else if (const std::size_t colon = shown.find(':'); colon != std::string::npos) {
        line = shown.substr(0, colon + 1) + " " + std::string(text);
    } else {
        line = shown + ": " + std::string(text);
    }
    if (line.size() > kStatusLineLength) line.resize(kStatusLineLength);
    FZWPST(line);
    prompts.last_edit = text;
}

}  // namespace krv
