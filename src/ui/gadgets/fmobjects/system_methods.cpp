// The methods of the forms system object: the main form, the lists of forms,
// the interrupt button, the toolkit's switches, the refresh of every view and
// the reference-check switch. None checks the system object itself.
#include <string>

#include "language/macro/macro_variables.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/forms/forms_information.h"
#include "ui/forms/iminit/start_picture.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/forms_methods.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// The argument of a method stands at tokens[1], after the system object, so a count of 2 means one
// argument. The methods are thin: they read that argument, call the forms system or the toolkit,
// and return 0, a new value or an error token. State that outlasts a call is kept in forms_record
// and in forms_objects_record, which holds the interrupt button and the reference-check switch.
// Both form lists run through listed_forms and differ only in the walk they pass.
constexpr int32_t kNoInterruptButton = 104;
constexpr int32_t kMainFormRefused = 123;
constexpr int32_t kClickPopupOption = 95;
constexpr int32_t kClickPopupOn = 2;
constexpr int32_t kClickPopupOff = 1;

// The main form, the status line and the confirm alert are the forms
// system's own and are reached otherwise; "VOSK" names the built-in forms.
bool listed(int32_t form) {
    const FormsRecord& record = forms_record();
    if (form == record.main_form || form == record.prompt_form || form == record.alert_form) return false;
    return forms_string(form, form_string::NAME).substr(0, 4) != "VOSK";
}

using FormWalk = void (*)(int32_t&, bool&, int32_t&);

int32_t listed_forms(FormWalk next) {
    const int32_t forms = ZEKCV(" ", 1, "ARRAY", 5, false);
    // A walk starts from index 0 and is handed its own index back on every step. It ends when the
    // flag is false or the form is 0.
    int32_t index = 0;
    bool flag = false;
    int32_t form = 0;
    int32_t at = 1;
    for (next(index, flag, form); flag && form != 0; next(index, flag, form)) {
        // The array position moves only for listed forms, so skipped ones leave no gaps: if the
        // second of three forms is skipped, the others are stored at 1 and 2.
        if (!listed(form)) continue;
        int32_t refused = 0;
        ZEKINE(forms, at++, FZCFMO(form, "FORM"), refused);
    }
    return forms;
}

bool boolean_argument(int32_t token) {
    // Starting from false makes an argument that delivers no boolean count as false.
    bool value = false;
    ZEKGBV(token, value);
    return value;
}

}  // namespace

int32_t FMSSWP(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSSWP");
    int32_t form = 0;
    object_element(tokens[1], form);
    // The form that is already the main form is not set again.
    if (form != forms_record().main_form) {
        int32_t status = 0;
        FSTMFM(form, status);
        if (status != 0) return forms_object_error(kMainFormRefused);
    }
    // The answer is read from the record after the change, so it shows the main form now in force.
    return FZCFMO(forms_record().main_form, "FORM");
}

int32_t FMSMFM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSMFM");
    return FZCFMO(forms_record().main_form, "FORM");
}

int32_t FMINTR(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMINTR");
    // This is a reference into the shared record, so assigning to it changes the button for later
    // calls.
    int32_t& button = forms_objects_record().interrupt_gadget;
    // With only the system object given the call is a question, and asking before a button was set
    // is an error. With an argument the call sets the button.
    if (count == 1) {
        if (button == 0) return forms_object_error(kNoInterruptButton);
        return new_local_boolean(FMSTOP(button));
    }
    int32_t gadget = 0;
    if (const int32_t refused = checked_element(tokens[1], gadget); refused != 0) return refused;
    button = gadget;
    if (gadget == 0 || !HQEXST(gadget) || HQTYPE(gadget) != forms_kind::BUTTON) {
        // The new button was stored before it was tested, so an unsuitable gadget also clears the
        // earlier button. An object refused by checked_element returns sooner and leaves the
        // earlier one in place.
        button = 0;
        return forms_object_error(forms_object_message::WRONG_KIND);
    }
    VFUPDF(form_of_element(gadget));
    // The widget word is read after VFUPDF has run on the button's form, so a value changed by
    // that call is the one passed on.
    kandor::UIRFWD(HGETI1(gadget, gadget_word::WIDGET));
    return 0;
}

int32_t FMPDOC(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMPDOC");
    FSSDCP(boolean_argument(tokens[1]) ? 1 : 0);
    return 0;
}

int32_t FMGINF(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGINF");
    const int32_t texts = ZEKCV(" ", 1, "ARRAY", 5, false);
    // Item by item from index 1, as every other array of the forms objects.
    for (int32_t item = 1; item <= kInformationTextCount; ++item) {
        std::string text = FRTINF(item);
        // For a text of blanks only, find_last_not_of gives npos, and adding 1 wraps it to 0, so
        // the whole text is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        int32_t refused = 0;
        ZEKINE(texts, item, new_local_string(text), refused);
    }
    return texts;
}

int32_t FMSFMS(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSFMS");
    return listed_forms(FZNXFM);
}

int32_t FMSSFM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSSFM");
    return listed_forms(FZNXSF);
}

int32_t FMSAUI(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSAUI");
    FGREYG(boolean_argument(tokens[1]));
    return 0;
}

int32_t FMCPOP(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMCPOP");
    if (count != 2) return forms_object_error(forms_object_message::WRONG_COUNT);
    // The type is tested first because boolean_argument would quietly take a value of another type
    // for false.
    if (type_name_of(tokens[1]) != "BOOLEAN") return forms_object_error(forms_object_message::WRONG_TYPE);
    kandor::UISTGI(kClickPopupOption, boolean_argument(tokens[1]) ? kClickPopupOn : kClickPopupOff);
    return 0;
}

int32_t FMSPLA(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSPLA");
    // Only false has an effect here; true leaves everything as it is.
    if (!boolean_argument(tokens[1])) KLSPLS();
    return 0;
}

int32_t FMCHRF(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMCHRF");
    // The switch is shared: it decides for every later checked_element call whether REFER and the
    // form's object are looked at.
    FZCHKS(boolean_argument(tokens[1]));
    return 0;
}

int32_t FMSCRF(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSCRF");
    FRFVEW(0);
    return 0;
}

int32_t FMGDOC(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGDOC");
    const int32_t form = kandor::UIGMCF();
    // The toolkit's answer is tested step by step, nonzero first and then a form element, before
    // its state is asked for. If any test fails the macro gets an unset FORM object and no error.
    const bool shown = form != 0 && is_form_element(form) && FZFMCL(form) == kFormOnScreen;
    return FZCFMO(shown ? form : 0, "FORM");
}

}  // namespace krv
