// A button's element with its defaults and members, and its setters.
#include <string_view>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/gadgets/fmbutton/button_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// Creates a button's element with its defaults and changes its called form, mode, type and
// callback. The type decides where a callback lives: OK and CANCEL callbacks belong to the form,
// the others to the button. FSGBTP places the callback and stores the type; FSGBCB later reads
// that stored type to find the same place, so the type has to be set before a callback is
// replaced.
constexpr int32_t kButtonWords = 18;
constexpr int32_t kButtonStrings = 10;
constexpr std::string_view kBackground = "BACKGROUND";
constexpr int32_t kIntegerMember = 0;

void put_text(int32_t element, int32_t index, std::string_view text) {
    HPUTS1(element, index, text, narrow<int32_t>(text.size()));
}

}  // namespace

void FDFBTN(int32_t form, std::string_view name, int32_t& gadget) {
    gadget = 0;
    if (!is_form_element(form)) return;
    HCRTEL(forms_record().main_area, kButtonWords, kButtonStrings, gadget);
    if (gadget == 0) return;
    HINSEL(gadget, form, forms_tree::kLastChild);
    HTYPEL(gadget, forms_kind::BUTTON);
    FZGDIN(gadget, 0);
    put_text(gadget, gadget_string::NAME, name);
    // Type 0 matches none of the button_type values, so the setters below treat such a button
    // through their default case and keep its callback on the button itself.
    for (const int32_t word : {button_word::TYPE, button_word::PIXMAP, button_word::MODE}) HPUTI1(gadget, word, 0);
    put_text(gadget, gadget_string::VALUE, kButtonFalse);
    put_text(gadget, gadget_string::SAVED_VALUE, kButtonFalse);
    if (const int32_t dictionary = FZAGDY(gadget); dictionary != 0) {
        // Makes the button's COLOUR word reachable by name as the integer member BACKGROUND.
        FZADPB(dictionary, narrow<int32_t>(kBackground.size()), kBackground, 0, 0, kIntegerMember, gadget_word::COLOUR, 0);
    }
}

void FSGBFM(int32_t button, std::string_view form) {
    if (HQEXST(button)) put_text(button, button_string::CALLED_FORM, form);
}

void FSGBMD(int32_t button, int32_t mode) {
    if (HQEXST(button)) HPUTI1(button, button_word::MODE, mode);
}

void FSGBTP(int32_t button, int32_t type, std::string_view callback, int32_t& result) {
    result = 0;
    if (!HQEXST(button)) return;
    const int32_t form = form_of_element(button);
    // The form's own button of a type and the form callback it may give.
    const auto take = [&](int32_t word, int32_t string, int32_t taken) {
        if (!is_form_element(form)) return;
        // Any nonzero slot counts as filled, even by this same button: a second call with the same
        // type reports taken and leaves the callback as it was. FSGBCB is the way to replace it.
        if (HGETI1(form, word) != 0) {
            result = taken;
            return;
        }
        HPUTI1(form, word, button);
        // HELP passes the CALLBACK string, which marks the callback as the button's own. For OK
        // and CANCEL, a callback already on the form wins over the one given here.
        if (string == gadget_string::CALLBACK) {
            put_text(button, string, callback);
        } else if (forms_string(form, string).empty()) {
            put_text(form, string, callback);
        }
    };
    switch (type) {
        case button_type::kOk: take(form_word::OK_BUTTON, form_string::OK, 1); break;
        case button_type::kCancel: take(form_word::CANCEL_BUTTON, form_string::CANCEL, 2); break;
        case button_type::kHelp: take(form_word::HELP_BUTTON, gadget_string::CALLBACK, 3); break;
        default: put_text(button, gadget_string::CALLBACK, callback); break;
    }
    // Stored even when the slot was taken, so a second OK button still has type 1, and FSGBCB on
    // it replaces the form's OK callback.
    HPUTI1(button, button_word::TYPE, type);
}

void FSGBCB(int32_t button, std::string_view callback) {
    if (!HQEXST(button)) return;
    const int32_t form = form_of_element(button);
    // HELP has no case here because its callback stays on the button, as FSGBTP placed it.
    switch (HGETI1(button, button_word::TYPE)) {
        case button_type::kOk:
            if (is_form_element(form)) put_text(form, form_string::OK, callback);
            break;
        case button_type::kCancel:
            if (is_form_element(form)) put_text(form, form_string::CANCEL, callback);
            break;
        default: put_text(button, gadget_string::CALLBACK, callback); break;
    }
}

bool FZCHOZ(int32_t form) { return is_form_element(form) && forms_string(form, form_string::NAME) == "VOSKCHOOSE"; }

}  // namespace krv
