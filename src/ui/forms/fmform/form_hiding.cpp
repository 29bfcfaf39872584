// Hiding a form: the form and every form shown from it leave the screen,
// deepest first, and their OK or CANCEL callbacks may run afterwards.
#include <array>

#include "language/macro/macro_errors.h"
#include "platform/kandor/toolkit_calls.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/bead_stacks.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// The words after the fixed ones hold the forms shown from this one. With 27 fixed words the first
// child stands in word 28, and a form of length 27 has no children.
constexpr int32_t kFirstChild = form_word::kFixedWords + 1;
constexpr int32_t kNoCallbacks = 0;

// The hide of the form and its descendants, then the callbacks of string
// (none for 0): their error token.
int32_t hide_chain(int32_t form, bool restore, int32_t string) {
    // A form that is off screen counts as hidden already and answers 0, so a second hide runs no
    // callback again.
    if (!is_form_on_screen(form)) return 0;
    int32_t list = 0;
    // The list has to be gathered before the hide: FZHDFF cuts the child words off each form, and
    // after that the descendants could not be found from their parent.
    VFLICH(form, list);
    if (list == 0) return 0;
    forms_record().deferred_update = FZHDFF(list, restore);
    // Callbacks run only after every listed form has been hidden, so they work from the list and
    // not from the parent and child links, which are gone by then.
    const int32_t error = string != kNoCallbacks ? FZFACT(list, string) : 0;
    FZDLEL(list);
    return error;
}

void hide_and_report(int32_t form, bool restore, int32_t string) {
    if (const int32_t error = hide_chain(form, restore, string); error != 0) ZEKOPE(error);
}

// Request or command output bound to the window goes back to the default
// window, or to none when that goes off the screen with it.
void give_back(int32_t window, int32_t fallback, int32_t& current, std::string_view channel) {
    // Only a channel bound to this very window moves; the other keeps its window. With a fallback
    // of 0 the record is cleared and VUSTIO is not called.
    if (current != window) return;
    current = fallback;
    if (current != 0) VUSTIO(current, channel);
}

}  // namespace

// Answers whether a form may be hidden: 0 yes, 1 for the main form, 2 for a form that is not
// blocking while a blocking form is shown. Only the shown state gives 2, not the waiting one.
// Nothing is changed here.
int32_t FCHFHD(int32_t form) {
    const FormsRecord& record = forms_record();
    if (form == record.main_form) return 1;
    if (record.blocking_state == kBlockingFormShown && HGETI1(form, form_word::TYPE) != form_type::BLOCKING) return 2;
    return 0;
}

void FHDFRM(int32_t form, bool restore) { hide_and_report(form, restore, kNoCallbacks); }

void FCNFRM(int32_t form, bool restore) { hide_and_report(form, restore, form_string::CANCEL); }

// One flag settles both things: cancel restores the saved values and runs the CANCEL strings,
// otherwise the values stay as they are and the OK strings run.
void FHDCOR(int32_t form, bool cancel) { hide_and_report(form, cancel, cancel ? form_string::CANCEL : form_string::OK); }

void VFLICH(int32_t form, int32_t& list) {
    list = 0;
    FCRTMP(0, 0, list);
    if (list == 0) return;
    HPUTI1(list, 1, form);
    // The list grows while it is walked, so its length is read again on each pass. If A shows B
    // and C, and B shows D, the list becomes A, B, C, D. A child always stands behind the form
    // that listed it, and walking backwards therefore meets children before parents.
    for (int32_t i = 1; i <= HQLNIR(list); ++i) {
        const int32_t listed = HGETI1(list, i);
        const int32_t count = is_form_element(listed) ? HQLNIR(listed) : 0;
        for (int32_t w = kFirstChild; w <= count; ++w) {
            const int32_t child = HGETI1(listed, w);
            // A form listed twice would be hidden twice, and a loop of
            // parents would never end.
            if (child != 0 && forms_word_position(list, child, 1) == 0) HPUTI1(list, HQLNIR(list) + 1, child);
        }
    }
}

// Takes the listed forms off the screen from the last to the first and unlinks them. The answer is
// true when a blocking form was being waited for, which is why the old state is read before it is
// cleared.
bool FZHDFF(int32_t list, bool restore) {
    FormsRecord& record = forms_record();
    const int32_t old_state = record.blocking_state;
    record.blocking_state = kNoBlockingForm;
    const int32_t first = HGETI1(list, 1);
    const int32_t parent = forms_word(first, form_word::PARENT);
    if (is_form_element(parent)) {
        // The search starts at the first child word, since a fixed word might hold the same number
        // as the form's handle. Only the top form needs this cut; the parents of the others are in
        // the list and lose all their child words below.
        if (const int32_t p = forms_word_position(parent, first, kFirstChild); p != 0) HEXTIR(parent, p, -1);
        // Hiding a blocking form that was shown from another blocking form leaves the outer one in
        // force, so the state returns to shown and not to none.
        if (HGETI1(parent, form_word::TYPE) == form_type::BLOCKING) record.blocking_state = kBlockingFormShown;
    }
    for (int32_t i = HQLNIR(list); i >= 1; --i) {
        const int32_t form = HGETI1(list, i);
        if (!is_form_element(form)) continue;
        FSVPAS(form);
        VUHIDE(form);
        if (restore) VFINRS(form, kRestoreValues);
        // Dropping the words past 27 forgets the children, whose own PARENT words were cleared on
        // earlier passes. A form shown again later thus starts without stale links.
        if (HQLNIR(form) > form_word::kFixedWords) HLENIR(form, form_word::kFixedWords);
        HPUTI1(form, form_word::PARENT, 0);
    }
    return old_state == kBlockingFormWaiting;
}

void VUHIDE(int32_t form) {
    if (!is_form_element(form)) return;
    const int32_t window = HGETI1(form, form_word::WINDOW);
    // Only blocking forms have the modal property taken back, and this happens before the window
    // is unmapped.
    if (window != 0 && HGETI1(form, form_word::TYPE) == form_type::BLOCKING) {
        kandor::UISTIN(window, widget_property::MODAL, 0);
    }
    FZFRIO(form);
    // The application's client window is not unmapped with a form that uses it.
    if (window != 0 && !is_application_client(window)) kandor::UISTIN(window, widget_property::MAPPED, 0);
    VUFDEL(form, 0);
}

// Runs one callback string for each listed form, deepest first, and stops at the first status
// other than 0. The forms nearer the top of the chain then get no callback.
int32_t FZFACT(int32_t list, int32_t string) {
    FormsRecord& record = forms_record();
    int32_t status = 0;
    for (int32_t i = HQLNIR(list); i >= 1 && status == 0; --i) {
        const int32_t form = HGETI1(list, i);
        // A string of blanks only counts as no callback, and its form is passed over without
        // touching the context stack.
        const std::string text(trim_left(trim_right(forms_string(form, string))));
        if (text.empty()) continue;
        const std::array<int32_t, 3> bead{3, form, 0};
        // The form is pushed so that it is the current form while its callback runs, although it
        // has left the screen.
        FZSPUS(record.context_stack, bead);
        FSTCBK(record.callback_element, form, text);
        status = FEXCBK(record.callback_element, "SELECT");
        // The callback may have moved the stack on (a form it showed).
        int32_t top = 0;
        int32_t gadget = 0;
        FQUCFM(top, gadget);
        if (top == form) FZSPOP(record.context_stack);
    }
    return status;
}

// Takes request and command output away from the form's ALPHA gadgets. VUKILL calls this directly
// too, because a form that is off screen never passes through VUHIDE.
void FZFRIO(int32_t form) {
    FormsRecord& record = forms_record();
    bool flag = false;
    int32_t alpha = 0;
    int32_t owner = 0;
    // The default window cannot be the fallback when it belongs to the form that is going, so the
    // channels then fall to 0.
    const bool default_goes = HQEXST(record.both_window) && HQTREE(record.both_window, forms_tree::kParent, owner) && owner == form;
    const int32_t fallback = default_goes ? 0 : record.both_window;
    for (FZNXMB(form, forms_kind::ALPHA, flag, alpha); alpha != 0; FZNXMB(form, forms_kind::ALPHA, flag, alpha)) {
        give_back(alpha, fallback, record.request_window, "RQUEST");
        give_back(alpha, fallback, record.command_window, "COMMANDS");
    }
}

}  // namespace krv
