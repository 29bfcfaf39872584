// Menus found or created by name in their form, their member dictionary,
// their type and the one element that uses them.
#include <array>
#include <string>

#include "language/macro/command_engine.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmmenu/menu_codes.h"
#include "ui/gadgets/fmmenu/menus.h"

namespace krv {
namespace {

constexpr int32_t kReadOnly = 1;
constexpr int32_t kSettable = 0;
constexpr int32_t kTextMember = 3;

// Ties a member name to the menu string that holds its text, together with the access FZAMDY
// registers for it.
struct MenuMember {
    std::string_view name;
    int32_t access;
    int32_t string;
};
// The size has to follow the rows: a larger number would leave members with empty names, and a
// smaller one does not compile.
constexpr std::array<MenuMember, 3> kMenuMembers{{
    {"PICKEDFIELD", kReadOnly, menu_string::PICKED_LABEL},
    {"PICKEDFIELDNAME", kReadOnly, menu_string::PICKED_NAME},
    {"CALLBACK", kSettable, menu_string::CALLBACK},
}};

void put_menu_text(int32_t element, int32_t index, std::string_view text) {
    HPUTS1(element, index, text, narrow<int32_t>(text.size()));
}

// Expects the position p from the FZFNDY search that just failed to find the name; the new menu is
// entered in the dictionary there, so nothing may be added in between.
int32_t create_menu(int32_t form, int32_t dictionary, int32_t p, std::string_view name, int32_t type) {
    int32_t menu = 0;
    HCRTEL(forms_record().main_area, menu_word::kWords, menu_string::kStrings, menu);
    if (menu == 0) return 0;
    HTYPEL(menu, forms_kind::MENU);
    HINSEL(menu, form, forms_tree::kLastChild);
    FZADMB(dictionary, p, narrow<int32_t>(name.size()), name, menu);
    std::array<int32_t, menu_word::kWords> words{};
    // Element words count from 1 and the array from 0, hence the - 1. All other words start at 0,
    // which the routines below read as no referrer and not yet defined.
    words[menu_word::TYPE - 1] = type;
    HPUTIA(menu, 1, words, menu_word::kWords);
    put_menu_text(menu, menu_string::NAME, name);
    for (const int32_t string : {menu_string::PICKED_LABEL, menu_string::CALLBACK, menu_string::PICKED_NAME}) {
        put_menu_text(menu, string, " ");
    }
    return menu;
}

}  // namespace

// The inserts have to be in their slots before ZEKCEO makes the error from them. They are numbered
// from 1 in the order given, so a type clash fills slots 1 to 3 with the menu, its own type and
// the type asked for.
int32_t menu_error(int32_t number, std::initializer_list<std::string_view> inserts) {
    int32_t slot = 1;
    for (const std::string_view text : inserts) {
        MRSNCH(slot, text, narrow<int32_t>(text.size()));
        ++slot;
    }
    return ZEKCEO(kMenuModule, number, false);
}

bool is_menu(int32_t element) { return HQEXST(element) && HQTYPE(element) == forms_kind::MENU; }

// Every type but POPUP is named MAIN, with a blank that brings it to the same five characters.
std::string_view menu_type_name(int32_t type) { return type == menu_type::POPUP ? "POPUP" : "MAIN "; }

void FDFMNU(int32_t element, std::string_view name, int32_t type, int32_t& menu, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FDFMNU");
    FZCRMN(element, name, type, kDefine, menu, result);
}

// Lets a menu be used before it is defined: a reference creates it without a member dictionary and
// records who uses it, and a later definition adds the dictionary. Any mode other than kDefine is
// a reference. On an error the menu stays 0.
void FZCRMN(int32_t element, std::string_view name, int32_t type, std::string_view mode, int32_t& menu,
            int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FZCRMN");
    menu = 0;
    result = 0;
    const int32_t form = form_of_element(element);
    if (!is_form_element(form) || name.empty()) {
        result = menu_error(kMenuNotDefined, {});
        return;
    }
    const int32_t dictionary = HGETI1(form, form_word::DICTIONARY);
    bool found = false;
    int32_t p = 0;
    int32_t value = 0;
    FZFNDY(dictionary, narrow<int32_t>(name.size()), name, found, p, value);
    const bool defining = mode == kDefine;
    if (!found) {
        menu = create_menu(form, dictionary, p, name, type);
        if (menu == 0) return;
        if (defining) {
            int32_t members = 0;
            FZAMDY(menu, members);
        } else {
            HPUTI1(menu, menu_word::REFERRER, element);
        }
        return;
    }
    // The dictionary belongs to the whole form, so the name may already stand for something that
    // is not a menu.
    if (!is_menu(value)) {
        result = menu_error(kMenuNotDefined, {});
        return;
    }
    // A member dictionary is the mark of a defined menu, so a second definition is refused, while
    // one known only by reference passes.
    if (defining && HGETI1(value, menu_word::DICTIONARY) != 0) {
        result = menu_error(kMenuNotDefined, {});
        return;
    }
    // The type is settled before the menu is defined or its referrer recorded, so after a clash
    // neither has changed.
    FZMTYP(value, type, result);
    if (result != 0) return;
    if (defining) {
        FZMNDF(value, name);
    } else {
        FZMREF(value, element, result);
        if (result != 0) return;
    }
    menu = value;
}

// Completes a menu known so far only by reference. One that already has its dictionary is left
// alone, name included.
void FZMNDF(int32_t menu, std::string_view name) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FZMNDF");
    if (!is_menu(menu) || HGETI1(menu, menu_word::DICTIONARY) != 0) return;
    int32_t dictionary = 0;
    FZAMDY(menu, dictionary);
    if (!name.empty()) put_menu_text(menu, menu_string::NAME, name);
}

void FZAMDY(int32_t menu, int32_t& dictionary) {
    dictionary = 0;
    if (!is_menu(menu)) return;
    HCRTEL(forms_record().main_area, 0, 0, dictionary);
    if (dictionary == 0) return;
    HTYPEL(dictionary, forms_kind::DICTIONARY);
    HINSEL(dictionary, menu, forms_tree::kLastChild);
    // Recording the dictionary here is what makes the menu count as defined in FZCRMN and FZMNDF.
    HPUTI1(menu, menu_word::DICTIONARY, dictionary);
    for (const MenuMember& member : kMenuMembers) {
        FZADPB(dictionary, narrow<int32_t>(member.name.size()), member.name, member.access, 0, kTextMember,
               member.string, 0);
    }
}

// The first definite type asked for stays with the menu: one without a type becomes MAIN when
// asked for as MAIN, and a later request for POPUP is an error. Asking with NONE fits any menu.
void FZMTYP(int32_t menu, int32_t type, int32_t& result) {
    result = 0;
    if (!is_menu(menu)) return;
    const int32_t own = HGETI1(menu, menu_word::TYPE);
    if (type == menu_type::NONE || type == own) return;
    if (own == menu_type::NONE) {
        HPUTI1(menu, menu_word::TYPE, type);
        return;
    }
    result = menu_error(kMenuTypeClash, {toolkit_name(menu), menu_type_name(own), menu_type_name(type)});
}

int32_t FQMTYP(int32_t menu) { return is_menu(menu) ? HGETI1(menu, menu_word::TYPE) : menu_type::NONE; }

void FZMREF(int32_t menu, int32_t referrer, int32_t& result) {
    result = 0;
    if (!is_menu(menu)) return;
    // Only a popup menu may be used more than once, and its word then keeps the latest user. Any
    // other menu is refused as soon as it has a referrer, even if the same element asks again.
    if (HGETI1(menu, menu_word::REFERRER) != 0 && HGETI1(menu, menu_word::TYPE) != menu_type::POPUP) {
        result = menu_error(kMenuUsedTwice, {toolkit_name(menu)});
        return;
    }
    // Tested second, so a main menu that is already in use and names itself is reported as used
    // twice.
    if (referrer == menu) {
        result = menu_error(kMenuRefersToItself, {toolkit_name(menu)});
        return;
    }
    HPUTI1(menu, menu_word::REFERRER, referrer);
}

}  // namespace krv
