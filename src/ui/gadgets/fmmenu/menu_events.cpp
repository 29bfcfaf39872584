// A menu field picked or about to open, and the two menus the forms system
// fills itself: the standard help menu and the window list.
#include <array>
#include <string>

#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "runtime/console/console.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_text.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/forms_help.h"
#include "ui/forms/forms_update.h"
#include "ui/gadgets/fmmenu/menu_bar.h"
#include "ui/gadgets/fmmenu/menu_fields.h"
#include "ui/gadgets/fmmenu/menu_codes.h"
#include "ui/gadgets/fmmenu/menus.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// Acts on menu fields that are picked or about to open, and refills the window list and the
// standard help menu. FUSMNU is the entry: it finds the field's parent, hands a bar's fields to
// FUSBAR, builds the items of a submenu about to open, and otherwise goes by the field's type
// word. Callback and toggle fields pass through pick, which leaves the picked field on the menu
// before running its action. FUPWNM and FDMHLP write the action strings that raise_window and help
// later read back, so writer and reader must agree on their form.
constexpr int32_t kSelect = 4;
constexpr int32_t kHelpIndex = 3;
constexpr int32_t kHelpContents = 5;
constexpr int32_t kHelpOnHelp = 6;
constexpr int32_t kHelpSearch = 7;
constexpr std::string_view kAboutForm = "VOSKABOUT";

struct HelpField {
    std::string_view label;
    std::string_view action;
};
// Each action must be a word that help compares with; an unknown one would make a field that does
// nothing when picked.
constexpr std::array<HelpField, 4> kHelpFields{{
    {"Contents", "CONTENTS"},
    {"Index", "INDEX"},
    {"Search", "SEARCH"},
    {"About", "ABOUT"},
}};

std::string trimmed(int32_t element, int32_t string) {
    return std::string(trim_left(trim_right(forms_string(element, string))));
}

bool is_view(int32_t element) {
    if (!HQEXST(element)) return false;
    const int32_t kind = HQTYPE(element);
    return kind == forms_kind::G2D || kind == forms_kind::G3D || kind == forms_kind::GM3D;
}

// The element the popup was last shown for, when it still offers the menu;
// an element killed since (or its handle given to another) is none.
int32_t popup_element(int32_t menu) {
    const int32_t base = HGETI1(menu, menu_word::REFERRER);
    if (!HQEXST(base) || HQTYPE(base) != forms_kind::POPUPBASE) return 0;
    const int32_t element = HGETI1(base, popup_base_word::ELEMENT);
    return HQEXST(element) && FQCPOP(element) == menu ? element : 0;
}

void note_popup_pick(int32_t menu) {
    // Cleared first, so that an earlier pick's element is not taken for this one when
    // popup_element finds none. For a form element it stays 0 too: the pick is noted in the form's
    // own word, and pick then has no view to act on.
    HPUTI1(menu, menu_word::PICKED_ON, 0);
    const int32_t element = popup_element(menu);
    if (element == 0) return;
    if (is_form_element(element)) {
        HPUTI1(element, kFormPickedPopupWord, menu);
    } else {
        HPUTI1(menu, menu_word::PICKED_ON, element);
        if (forms_has_word(element, kGadgetPickedPopupWord)) HPUTI1(element, kGadgetPickedPopupWord, menu);
    }
}

int32_t pick(int32_t menu, int32_t field, std::string_view reason) {
    // Field, label and name are stored before the action runs, so that the callback can already
    // read what was picked.
    HPUTI1(menu, menu_word::PICKED_FIELD, field);
    const std::string label = forms_string(field, menu_field_string::LABEL);
    const std::string name = forms_string(field, menu_field_string::NAME);
    HPUTS1(menu, menu_string::PICKED_LABEL, label, narrow<int32_t>(label.size()));
    HPUTS1(menu, menu_string::PICKED_NAME, name, narrow<int32_t>(name.size()));
    const std::string action = trimmed(field, menu_field_string::ACTION);
    if (!action.empty()) {
        // The forms record has one callback element, which run_menu_callback uses as well, so the
        // action is stored on it right before it is run.
        const int32_t element = forms_record().callback_element;
        FSTCBK(element, menu, action);
        return FEXCBK(element, reason);
    }
    // Reached only with a blank action. For popups note_popup_pick has set PICKED_ON earlier in
    // the same FUSMNU call, so this order must stay.
    const int32_t shown_for = HGETI1(menu, menu_word::PICKED_ON);
    if (FQMTYP(menu) == menu_type::POPUP && is_view(shown_for)) FVHNDL(0, shown_for, -1);
    return 0;
}

void help(int32_t field, std::string_view action) {
    if (action == "WINDOW") return FMHHLP(field, kHelpOnWindow);
    if (action == "INDEX") return FMHHLP(field, kHelpIndex);
    if (action == "CONTENTS") return FMHHLP(field, kHelpContents);
    if (action == "ONHELP") return FMHHLP(field, kHelpOnHelp);
    if (action == "SEARCH") return FMHHLP(field, kHelpSearch);
    if (action != "ABOUT" && action != "VERSION") return;
    int32_t about = 0;
    if (!VUFRNM(kAboutForm, about)) return FMHHLP(field, kHelpAbout);
    // A check of 0 lets FZSHOW go on, a positive one is an offset into the refusal errors (2 gives
    // kMenuFirstShowRefusal + 2), and a negative one ends quietly. Errors are reported here
    // because help returns nothing, whereas show_form returns them.
    const int32_t check = FCHFDS(about, show_mode::kPlain, -1, 0);
    if (check > 0) return ZEKOPE(menu_error(kMenuFirstShowRefusal + check, {}));
    if (check == 0) {
        if (const int32_t error = FZSHOW(); error != 0) ZEKOPE(error);
    }
}

void raise_window(std::string_view action) {
    int32_t form = 0;
    // The action is the form's handle in decimal, as FUPWNM wrote it: "57" becomes 57. The form
    // may be gone since the list was filled, so a handle that is no longer a form is ignored.
    if (!TXTTOI(action, form) || !is_form_element(form)) return;
    VUDICO(form);
    VUPOP(form);
}

int32_t show_form(int32_t menu, int32_t field, std::string_view name) {
    if (name.empty()) return 0;
    int32_t form = 0;
    if (!VUFRNM(name, form)) form = FLDFRM(name);
    if (form == 0) return menu_error(kMenuFormNotFound, {name});
    const int32_t check = FCHFDS(form, show_mode::kChild, form_of_element(menu), field);
    if (check > 0) return menu_error(kMenuFirstShowRefusal + check, {});
    if (check < 0) return 0;
    // The result is kept across FZXUPD, so the update runs whether or not the form was shown and
    // the caller still gets the error.
    const int32_t shown = FZSHOW();
    FZXUPD();
    return shown;
}

}  // namespace

int32_t run_menu_callback(int32_t menu) {
    const std::string callback = trimmed(menu, menu_string::CALLBACK);
    // After trimming, a callback of fewer than two characters counts as none and leaves the
    // callback element untouched.
    if (callback.size() < 2) return 0;
    const int32_t element = forms_record().callback_element;
    FSTCBK(element, menu, callback);
    return FEXACT(element, "SELECT");
}

int32_t FUSMNU(int32_t field, int32_t code) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FUSMNU");
    int32_t menu = 0;
    if (!HQEXST(field) || HQTYPE(field) != forms_kind::MENUFIELD || !HQTREE(field, forms_tree::kParent, menu)) {
        return 0;
    }
    if (!is_menu(menu)) return HQTYPE(menu) == forms_kind::BAR ? FUSBAR(field, code) : 0;
    if (const int32_t submenu = FQUMFS(field); is_menu(submenu)) {
        // The submenu's callback runs before its items are built, so fields it adds appear in this
        // same opening. An error from it is reported but does not stop the menu from opening.
        if (const int32_t error = run_menu_callback(submenu); error > 0) ZEKOPE(error);
        if (code == kMenuOpening || code == kMenuOpeningRight) FZBMNU(FQUMFW(field), submenu);
        return 0;
    }
    if (FQMTYP(menu) == menu_type::POPUP) note_popup_pick(menu);
    const std::string type = trimmed(field, menu_field_string::TYPE);
    const std::string action = trimmed(field, menu_field_string::ACTION);
    if (type == "CALLBACK") return pick(menu, field, "SELECT");
    if (type == "TOGGLE") {
        // Code 4 stores 1 and gives the reason "SELECT"; any other code stores 0 and gives
        // "UNSELECT". Only the word is written here, not the widget's property.
        const bool on = code == kSelect;
        HPUTI1(field, menu_field_word::VALUE, on ? 1 : 0);
        return pick(menu, field, on ? "SELECT" : "UNSELECT");
    }
    if (type == "HELP") {
        help(field, action);
        return 0;
    }
    if (type == "WINDOW") {
        raise_window(action);
        return 0;
    }
    if (type == "FORM") return show_form(menu, field, action);
    return 0;
}

void FUPWNM(int32_t menu) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FUPWNM");
    if (!is_menu(menu)) return;
    // The empty name clears the whole menu, so the list is made afresh on each call and forms
    // closed since drop out.
    static_cast<void>(FCLMFL(menu, "", menu_field_string::NAME));
    HPUTI1(menu, menu_word::BUILT, 0);
    int32_t field = 0;
    int32_t result = 0;
    FAPMFL(menu, "", "", "", "SEPARATOR", field, result);
    const FormsRecord& record = forms_record();
    const int32_t table = record.shown_forms;
    if (!HQEXST(table)) return;
    for (int32_t slot = 1; slot <= HQLNIR(table); ++slot) {
        const int32_t form = VUFRID(slot);
        // Slots that hold no form are passed over, as are the main form and those that VUXDOC or
        // FQFBAT picks out.
        if (!is_form_element(form) || form == record.main_form || VUXDOC(form) || FQFBAT(form, 0)) continue;
        FAPMFL(menu, "", FQFTTL(form), std::to_string(form), "WINDOW", field, result);
    }
}

void FDMHLP(int32_t element, std::string_view name) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FDMHLP");
    int32_t menu = 0;
    int32_t result = 0;
    FDFMNU(element, name, menu_type::MAIN, menu, result);
    // Without a menu nothing is filled. Further down, a field that fails does not keep the
    // following ones from being added, as each call sets result anew.
    if (result != 0 || menu == 0) return;
    for (const HelpField& help_field : kHelpFields) {
        int32_t field = 0;
        FAPMFL(menu, "", help_field.label, help_field.action, "HELP", field, result);
    }
}

void VMDUMP() { CONOUT("VMDUMP - not yet available"); }

}  // namespace krv
