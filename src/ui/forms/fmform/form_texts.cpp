/*
 * Stores and reads the strings of a form: callbacks, revision, title, icon title and name. The
 * setters ignore a handle that names no form. Titles are written to the form element first and
 * then passed to its window if there is one, so the element keeps the text either way.
 */
#include <array>

#include "platform/kandor/toolkit_calls.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmposition/application_window.h"

namespace krv {
namespace {

// Pairs the name of a callback kind with the form string that holds its text.
struct CallbackKind {
    std::string_view kind;
    int32_t string;
};

constexpr std::array<CallbackKind, 5> kCallbackKinds{{
    {"INIT", form_string::INIT},
    {"AUTO", form_string::AUTO},
    {"OK", form_string::OK},
    {"CANCEL", form_string::CANCEL},
    {"EXTERNAL", form_string::EXTERNAL},
}};

void put_string(int32_t element, int32_t index, std::string_view text) {
    HPUTS1(element, index, text, narrow<int32_t>(text.size()));
}

// Equal when the shorter, blank-padded, matches the longer.
bool equal_padded(std::string_view a, std::string_view b) {
    // Trailing blanks do not count, but case and leading blanks do: "OK" equals "OK  " and differs
    // from "ok" and " OK".
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char ca = i < a.size() ? a[i] : ' ';
        const char cb = i < b.size() ? b[i] : ' ';
        if (ca != cb) return false;
    }
    return true;
}

}  // namespace

// Stores the text under the first kind that matches. A kind not in the table is ignored without
// any report.
void FSFCBK(int32_t form, std::string_view kind, std::string_view text) {
    if (!is_form_element(form)) return;
    for (const CallbackKind& entry : kCallbackKinds) {
        if (equal_padded(kind, entry.kind)) {
            put_string(form, entry.string, text);
            return;
        }
    }
}

void FSFREV(int32_t form, std::string_view text) {
    if (is_form_element(form)) put_string(form, form_string::REVISION, text);
}

std::string FQFREV(int32_t form) { return forms_string(form, form_string::REVISION); }

void FSFTTL(int32_t form, std::string_view text) {
    if (!is_form_element(form)) return;
    put_string(form, form_string::TITLE, text);
    const FormsRecord& record = forms_record();
    // The main form inside the application window shows its title there.
    if (record.application_window != 0 && form == record.main_form) {
        // FAPTTL takes over here, so the form's own window label is not set as well.
        FAPTTL(text);
        return;
    }
    const int32_t window = forms_word(form, form_word::WINDOW);
    if (window != 0) static_cast<void>(kandor::UISTCH(window, widget_text::LABEL, text));
}

std::string FQFTTL(int32_t form) { return forms_string(form, form_string::TITLE); }

// Unlike the title, the icon title goes to the form's own window for the main form too.
void FSFITT(int32_t form, std::string_view text) {
    if (!is_form_element(form)) return;
    put_string(form, form_string::ICON_TITLE, text);
    const int32_t window = forms_word(form, form_word::WINDOW);
    if (window != 0) static_cast<void>(kandor::UISTCH(window, widget_text::ICON_TITLE, text));
}

std::string FQFITT(int32_t form) { return forms_string(form, form_string::ICON_TITLE); }
std::string FQFNAM(int32_t element) { return forms_string(element, form_string::NAME); }
std::string FQUNAM(int32_t element) { return forms_string(element, form_string::NAME); }

}  // namespace krv
