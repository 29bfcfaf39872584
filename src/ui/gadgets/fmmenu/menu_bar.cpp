// The menu bar gadget: its entries, its toolkit bar with one pulldown an
// entry, and the opening of a pulldown.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "language/macro/macro_errors.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/charset/escape_strings.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmmenu/menu_bar.h"
#include "ui/gadgets/fmmenu/menu_fields.h"
#include "ui/gadgets/fmmenu/menu_codes.h"
#include "ui/gadgets/fmmenu/menus.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

constexpr int32_t kBarWords = 15;
constexpr int32_t kBarStrings = 6;
constexpr std::string_view kMainBarName = "BAR";

// Equal needs the same length as well, since both ends are given: "HELP" matches "Help" but not
// "HELPER". The casts keep toupper within its defined range for characters above 127.
bool same_ignoring_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

bool is_bar(int32_t element) { return HQEXST(element) && HQTYPE(element) == forms_kind::BAR; }

// The main form of the application window, which shows its bar there.
bool in_application_window(int32_t form) {
    const FormsRecord& record = forms_record();
    return form == record.main_form && record.application_window != 0 &&
           HGETI1(form, form_word::TYPE) == form_type::MAIN;
}

// The bar's height in the form's character rows.
float bar_rows(int32_t form) {
    const float character_height = workstation_record().character_height;
    // Guards the division below: without a character height the bar counts as 0 rows.
    if (character_height <= 0.0F) return 0.0F;
    const auto pixels = static_cast<float>(kandor::kandor_sample_size(kandor::WidgetKind::menu_bar, 0, 0).height);
    const float rows = pixels / character_height;
    // A bar of 24 pixels over characters of 12 pixels takes 2 rows, but only a third of that,
    // about 0.67, for the main form in the application window.
    return in_application_window(form) ? rows / 3.0F : rows;
}

void forget_menu(int32_t entry) { FZUNMN(FQUMFS(entry)); }

}  // namespace

// Creates the bar's element only; its widget comes later from FZBBAR. The bar stays 0 when the
// form is no form element or nothing could be created.
void FDFBAR(int32_t form, std::string_view name, int32_t& bar) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FDFBAR");
    bar = 0;
    if (!is_form_element(form)) return;
    HCRTEL(forms_record().main_area, kBarWords, kBarStrings, bar);
    if (bar == 0) return;
    HTYPEL(bar, forms_kind::BAR);
    HINSEL(bar, form, forms_tree::kLastChild);
    FZGDIN(bar, HGETI1(form, form_word::BACKGROUND));
    HPUTS1(bar, gadget_string::NAME, name, narrow<int32_t>(name.size()));
    // The form keeps the height its menu bar takes, worked out here once when the bar is defined.
    HPUTR1(form, form_word::MENU_HEIGHT, bar_rows(form));
    // A bar has no members, not even the common ones.
    int32_t dictionary = 0;
    HCRTEL(forms_record().main_area, 0, 0, dictionary);
    if (dictionary == 0) return;
    HTYPEL(dictionary, forms_kind::DICTIONARY);
    HINSEL(dictionary, bar, forms_tree::kLastChild);
    HPUTI1(bar, gadget_word::DICTIONARY, dictionary);
}

// Gives the number of entries and the summed length of their labels without trailing blanks.
// Nothing is added for space between labels, and an element that is no bar gives 0 for both.
void FQBSIZ(int32_t bar, int32_t& menus, int32_t& characters) {
    menus = 0;
    characters = 0;
    if (!is_bar(bar)) return;
    for (const int32_t entry : menu_fields_from(bar, 0)) {
        ++menus;
        characters += CHMBCL(trim_right(forms_string(entry, menu_field_string::LABEL)));
    }
}

// The check comes first and also supplies the position, so a refused entry leaves neither a menu
// nor a field behind. Then the menu is found or created, the entry inserted and, on a bar with a
// widget, the pulldowns are renewed.
void FINBMF(int32_t bar, std::string_view label, std::string_view menu_name, std::string_view position_word,
            std::string_view position_name, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FINBMF");
    result = 0;
    if (!is_bar(bar)) return;
    int32_t position = 0;
    FZCKMF(bar, menu_name, label, position_name, position, result);
    if (result != 0) return;
    // A help menu of the form's own takes the place of the standard one.
    if (same_ignoring_case(menu_name, "HELP")) FDMHLP(bar, menu_name);
    int32_t menu = 0;
    int32_t error = 0;
    // Asks for a reference, so a menu not defined so far is created under its name and can be
    // defined later.
    FZCRMN(bar, menu_name, menu_type::MAIN, kReference, menu, error);
    // An error with the menu does not stop the insertion: it goes to ZEKOPE, the entry is inserted
    // with menu 0, and the result stays 0.
    if (error != 0) {
        ZEKOPE(error);
        menu = 0;
    }
    const int32_t entry = FZINMF(bar, menu_name, label, menu_name, menu, "MENU", position_word, position);
    if (entry == 0) {
        result = menu_error(kMenuNotDefined, {});
        return;
    }
    // The pulldowns from the new entry on are destroyed and built again, so that they follow the
    // order of the entries. With a new second entry, the first pulldown stays and the second and
    // all later ones are rebuilt.
    if (HGETI1(bar, gadget_word::WIDGET) > 0) {
        FZUNBF(bar, entry);
        FZUPBF(bar, entry);
    }
}

// In the application window the bar widget already exists and is taken over from there; any other
// form gets a new one in its own window. The entries' pulldowns follow only when there is a
// widget.
void FZBBAR(int32_t form, int32_t bar, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FZBBAR");
    status = 0;
    if (!is_bar(bar) || !is_form_element(form)) return;
    int32_t widget = 0;
    if (in_application_window(form)) {
        widget = forms_word(forms_record().application_window, appwin_word::MENU_BAR);
    } else {
        widget = kandor::UIAMNB(HGETI1(form, form_word::WINDOW), bar, toolkit_name(bar), 0, 0);
    }
    HPUTI1(bar, gadget_word::WIDGET, widget);
    if (widget != 0) FZUPBF(bar, 0);
}

void FZBBMF(int32_t bar_widget, int32_t entry) {
    const int32_t widget = kandor::UIAPLD(bar_widget, entry, toolkit_name(entry),
                                          forms_string(entry, menu_field_string::LABEL));
    // The widget is recorded before the two states are set, and each state is set to the value the
    // entry already has, so that a new pulldown starts out as the entry says.
    FSTMFW(entry, widget);
    FSTMFA(entry, FQUMFA(entry) ? 1 : 0, 1);
    FSTMFV(entry, FQUMFV(entry) ? 1 : 0, 1);
}

// Entries that have a widget are skipped, so a repeated call builds only what is missing.
void FZUPBF(int32_t bar, int32_t first_entry) {
    if (!is_bar(bar)) return;
    const int32_t widget = HGETI1(bar, gadget_word::WIDGET);
    if (widget == 0) return;
    for (const int32_t entry : menu_fields_from(bar, first_entry)) {
        if (FQUMFW(entry) == 0) FZBBMF(widget, entry);
    }
}

// The entries themselves stay in the bar, so FZUPBF can build their pulldowns again.
void FZUNBF(int32_t bar, int32_t first_entry) {
    if (!is_bar(bar)) return;
    for (const int32_t entry : menu_fields_from(bar, first_entry)) {
        FDLMFI(entry);
        forget_menu(entry);
    }
}

// Sets each entry's active state to the value it already has; the purpose is the call to FSTMFA,
// not a new value.
void FZRBAS(int32_t bar) {
    if (!is_bar(bar)) return;
    for (const int32_t entry : menu_fields_from(bar, 0)) FSTMFA(entry, FQUMFA(entry) ? 1 : 0, 1);
}

void FZDBAR() {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FZDBAR");
    const int32_t form = forms_record().main_form;
    if (!is_form_element(form)) return;
    bool found = false;
    int32_t p = 0;
    int32_t bar = 0;
    // The bar is found by its name in the main form's dictionary, so a bar of another name is not
    // touched here.
    FZFNDY(HGETI1(form, form_word::DICTIONARY), narrow<int32_t>(kMainBarName.size()), kMainBarName, found, p, bar);
    if (!found || !is_bar(bar)) return;
    // The bar's widget went with the application window: its entries only
    // forget theirs.
    for (const int32_t entry : menu_fields_from(bar, 0)) {
        FSTMFW(entry, 0);
        forget_menu(entry);
    }
    // With this word at 0, FZUPBF and FINBMF build no pulldowns until FZBBAR has given the bar a
    // widget again.
    HPUTI1(bar, gadget_word::WIDGET, 0);
}

bool FCLBMF(int32_t bar, std::string_view label) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FCLBMF");
    if (!is_bar(bar)) return false;
    int32_t first = 0;
    // Field 0 stands for the start of the bar, so an empty label deletes every entry. A label that
    // is not found returns before anything is deleted.
    if (!label.empty()) {
        first = FSHMFS(bar, narrow<int32_t>(label.size()), label, menu_field_string::LABEL);
        if (first == 0) return false;
    }
    const std::vector<int32_t> entries = menu_fields_from(bar, first);
    // The entries were collected beforehand and are deleted from the last to the first, so the
    // ones still to come are not affected by those already gone.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const int32_t menu = FQUMFS(*it);
        if (is_menu(menu)) {
            FZUNMN(menu);
            // The menu outlives its entry. Unless its referrer is reset, FZMREF would refuse a
            // later use of a main menu as a second one; a referrer other than this bar is left in
            // place.
            if (HGETI1(menu, menu_word::REFERRER) == bar) HPUTI1(menu, menu_word::REFERRER, 0);
        }
        FDLMFL(*it);
    }
    return true;
}

// Prepares the menu before its pulldown opens. The menu's callback runs before the items are
// built, so changes it makes to the menu can still show.
int32_t FUSBAR(int32_t entry, int32_t code) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FUSBAR");
    const int32_t menu = FQUMFS(entry);
    const std::string name(trim_right(forms_string(entry, menu_field_string::NAME)));
    // This entry is known by its name, not its label. Its menu is brought up to date by FUPWNM and
    // built for any code, and no callback is run.
    if (same_ignoring_case(name, "WINDOW") && is_menu(menu)) {
        FUPWNM(menu);
        FZBMNU(FQUMFW(entry), menu);
        return 0;
    }
    if (!is_menu(menu)) return menu_error(kMenuOpensNothing, {name});
    // Only a result above 0 counts as an error and stops the opening.
    if (const int32_t error = run_menu_callback(menu); error > 0) return error;
    // Other codes end here with the callback run but no items built.
    if (code == kMenuOpening || code == kMenuOpeningRight) FZBMNU(FQUMFW(entry), menu);
    return 0;
}

}  // namespace krv
