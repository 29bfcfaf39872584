// The methods that show, hide and drive a form, the variables a form's
// definition gives it, and the current form's members by name.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "platform/kandor/gadget_widgets.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/fmutils/forms_utilities.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/gadgets/current_form.h"
#include "ui/gadgets/fmmenu/menus.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/forms_methods.h"
#include "ui/gadgets/forms_objects.h"

namespace krv {
namespace {

// Macro calls on a form arrive here as a list of tokens, the object first and its arguments after
// it, and are turned into calls on the form routines. The functions taking tokens first resolve
// the object to an element, then read their arguments, and return 0, an object or an error.
// Showing and hiding are refused while a form is being defined. The last two functions work by
// name instead: one adds a variable to a form's dictionary, the other finds a member of the
// current form.
constexpr int32_t kDefinitionInProgress = 118;
constexpr int32_t kCannotHide = 128;
constexpr int32_t kShowRefusedBase = 494;
constexpr int32_t kNotAMenuKind = 677;
constexpr std::size_t kShowOptionLimit = 256;
constexpr std::size_t kFormMemberNameLimit = 64;

std::string upper_case(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Object check, element and the form kind test: 0 with the form, or the refusal.
int32_t checked_form(int32_t token, int32_t& form) {
    // The refusal of the object check is passed on unchanged; an element that exists but is no
    // form gets the wrong kind message.
    if (const int32_t refused = checked_element(token, form); refused != 0) return refused;
    if (!is_form_element(form)) return forms_object_error(forms_object_message::WRONG_KIND);
    return 0;
}

bool defining_a_form() { return forms_record().definition_state == kDefinitionOpen; }

// The count and type refusals of the two greying methods; 0 when they pass.
int32_t greying_refusal(std::span<const int32_t> tokens, int32_t count) {
    // The count includes the object, so 2 means exactly one argument, the BOOLEAN.
    if (count != 2) return forms_object_error(forms_object_message::WRONG_COUNT);
    if (type_name_of(tokens[1]) != "BOOLEAN") return forms_object_error(forms_object_message::WRONG_TYPE);
    return 0;
}

int32_t grey_form(std::span<const int32_t> tokens, int32_t count, bool set_words) {
    // The arguments are checked before the object, so a wrong count is reported even when the
    // object is bad as well.
    if (const int32_t refused = greying_refusal(tokens, count); refused != 0) return refused;
    int32_t form = 0;
    if (const int32_t refused = checked_element(tokens[0], form); refused != 0) return refused;
    bool active = false;
    ZEKGBV(tokens[1], active);
    // An element that is not a form is ignored and still gives 0, unlike in the methods that use
    // checked_form.
    if (is_form_element(form)) FGREYF(form, active, set_words);
    return 0;
}

}  // namespace

int32_t FMSHFM(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSHFM");
    int32_t form = 0;
    if (const int32_t refused = checked_form(tokens[0], form); refused != 0) return refused;
    // Fetched before the test because the refusal names the form.
    const std::string name = forms_string(form, form_string::NAME);
    if (defining_a_form()) return forms_object_error(kDefinitionInProgress, name);
    bool free = false;
    if (count > 1) {
        std::vector<int32_t> words(1, 0);
        int32_t length = 0;
        // This read tells whether the option is set at all; its text is fetched separately below.
        if (!ZEKGSV(tokens[1], words, 0, length)) return forms_object_error(forms_object_message::OPTION_MISSING);
        const std::string option = argument_text(tokens[1], kShowOptionLimit);
        // Trailing blanks are cut and case is ignored: in "free  " the last non-blank is at 3, so
        // 4 characters are kept and become "FREE". For a blank option the search gives npos, npos
        // + 1 wraps to 0, and the empty word is refused as unknown.
        const std::string word = upper_case(std::string(option.substr(0, option.find_last_not_of(' ') + 1)));
        if (word == "FREE") {
            free = true;
        } else if (word == "AT" || word == "CEN") {
            free = true;
            double x = 0.0;
            double y = 0.0;
            // AT and CEN need both coordinates: 4 counts the object, the option, x and y. A
            // missing or unset coordinate gives the same error as an unset option.
            if (count != 4 || !ZEKGRV(tokens[2], x) || !ZEKGRV(tokens[3], y)) {
                return forms_object_error(forms_object_message::OPTION_MISSING);
            }
            // The position is handed over ahead of the display check below, together with the word
            // that tells AT from CEN.
            FSTFXP(word, static_cast<float>(x), static_cast<float>(y));
        } else {
            return forms_object_error(forms_object_message::OPTION_UNKNOWN, option);
        }
    }
    // A free showing passes -1 and a plain one 0. The status then has three outcomes: 0 shows the
    // form and returns what FZSHOW gives, a positive one becomes an error number above the base (3
    // gives 494 + 3 = 497), and a negative one returns 0 without showing.
    const int32_t status = FCHFDS(form, show_mode::kPlain, free ? -1 : 0, 0);
    if (status == 0) return FZSHOW();
    if (status > 0) return forms_object_error(kShowRefusedBase + status);
    return 0;
}

int32_t FMHDFM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMHDFM");
    int32_t form = 0;
    // A refused object is reported as the wrong kind, not with the check's own message.
    if (checked_form(tokens[0], form) != 0) return forms_object_error(forms_object_message::WRONG_KIND);
    const std::string name = forms_string(form, form_string::NAME);
    if (defining_a_form()) return forms_object_error(kDefinitionInProgress, name);
    // Asked after the definition test, so a form being defined gets that message first. Nothing is
    // hidden unless this check gives 0.
    if (FCHFHD(form) != 0) return forms_object_error(kCannotHide, name);
    FHDFRM(form, false);
    return 0;
}

int32_t FMSEND(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSEND");
    int32_t form = 0;
    // The outcome is not looked at; a token that yields no form leads to window 0 below, and the
    // message is sent all the same.
    object_element(tokens[0], form);
    double real = 0.0;
    int32_t code = 0;
    // An unset code, or one that fits no number, sends 0.
    if (!ZEKGRV(tokens[1], real) || !whole_number(real, code)) code = 0;
    const std::string text = argument_text(tokens[2], kShowOptionLimit);
    const int32_t window = is_form_element(form) ? HGETI1(form, form_word::WINDOW) : 0;
    kandor::UISEM(window, code, text);
    return 0;
}

int32_t FMFGDS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMFGDS");
    int32_t form = 0;
    if (const int32_t refused = checked_element(tokens[0], form); refused != 0) return refused;
    // The array is made before the kind test, so an element that is not a form yields an array
    // with nothing entered instead of an error.
    const int32_t gadgets = ZEKCV(" ", 1, "ARRAY", 5, false);
    if (!is_form_element(form)) return gadgets;
    int32_t at = 1;
    // The gadget variable is both the walk's position and its result: it starts at 0, each call
    // moves it to the next gadget, and a return of 0 ends the walk.
    for (int32_t gadget = 0; FZNXGD(form, 0, gadget) != 0;) {
        int32_t refused = 0;
        // Indexes start at 1 and follow the order of the walk, so three gadgets fill 1 to 3. A
        // refused insertion does not stop the loop, and its index is not used again.
        ZEKINE(gadgets, at++, FZCFMO(gadget, "GADGET"), refused);
    }
    return gadgets;
}

int32_t FMFMNU(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMFMNU");
    int32_t form = 0;
    if (const int32_t refused = checked_element(tokens[0], form); refused != 0) return refused;
    std::vector<int32_t> words(kFormMemberNameLimit + 1, 0);
    int32_t length = 0;
    ZEKGSV(tokens[1], words, narrow<int32_t>(words.size()), length);
    int32_t invalid = 0;
    // The name is checked before a menu is defined; a non-zero outcome is returned as the method's
    // own result.
    FCHNAM(length, words, invalid);
    if (invalid != 0) return invalid;
    const std::string name = argument_text(tokens[1], kFormMemberNameLimit);
    // Without a third token the menu is defined with no type; FSTPOP, for one, sets the popup type
    // when the menu is given to an element.
    int32_t type = menu_type::NONE;
    if (count > 2) {
        const std::string kind = argument_text(tokens[2], kFormMemberNameLimit);
        // Trimmed and raised like the option in FMSHFM, so a blank kind becomes an empty word and
        // is refused, unlike one that was left out.
        const std::string word = upper_case(kind.substr(0, kind.find_last_not_of(' ') + 1));
        if (word == "POPUP") {
            type = menu_type::POPUP;
        } else if (word == "MAIN") {
            type = menu_type::MAIN;
        } else {
            return forms_object_error(kNotAMenuKind, kind);
        }
    }
    int32_t menu = 0;
    int32_t result = 0;
    FDFMNU(form, name, type, menu, result);
    // A menu that was made takes precedence: the result is returned when there is no menu to wrap
    // as an object.
    return menu != 0 ? FZCFMO(menu, "MENU") : result;
}

int32_t FMFACT(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMFACT");
    // The two greying methods differ in this flag alone, which FGREYF receives as its last
    // argument.
    return grey_form(tokens, count, false);
}

int32_t FMFGAC(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMFGAC");
    return grey_form(tokens, count, true);
}

// Adds a variable of the given type to the form under a new name. False means nothing was added:
// the element is no form, the name is empty, longer than 64 or already taken, or the variable
// could not be created.
bool FDFFVA(int32_t form, std::string_view name, std::string_view type) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FDFFVA");
    if (!is_form_element(form) || name.empty() || name.size() > kFormMemberNameLimit) return false;
    bool found = false;
    int32_t entry = 0;
    int32_t kind = 0;
    // The name is looked for twice, first among the form's members and then in its dictionary, and
    // a hit in either refuses it.
    FSHNAM(form, name, found, entry, kind);
    if (found) return false;
    const int32_t dictionary = forms_word(form, form_word::DICTIONARY);
    int32_t p = 0;
    int32_t value = 0;
    // Besides the answer, this search gives the place p that FZADVB uses for the new entry, so the
    // dictionary must not change between the two calls.
    FZFNDY(dictionary, narrow<int32_t>(name.size()), name, found, p, value);
    if (found) return false;
    const int32_t variable = ZEKCV(" ", 1, type, narrow<int32_t>(type.size()), true);
    if (variable == 0) return false;
    // Only the form's killing deletes it.
    ZEKHLD(variable);
    FZADVB(dictionary, p, narrow<int32_t>(name.size()), name, variable);
    return true;
}

// Returns the object for a named member of the current form. The result is 0 for a name that is
// empty, too long or not found, and also when there is no current form.
int32_t FSHCFD(std::string_view name) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FSHCFD");
    if (!FMXIST() || name.empty() || name.size() > kFormMemberNameLimit) return 0;
    int32_t form = 0;
    int32_t gadget = 0;
    // Gives the current gadget too, but the search uses the form alone.
    FQUCFM(form, gadget);
    if (!is_form_element(form)) return 0;
    bool found = false;
    int32_t entry = 0;
    int32_t kind = 0;
    FSHNAM(form, name, found, entry, kind);
    // The entry and the kind both come from the search and are passed on together, since the kind
    // tells what the entry is.
    return found ? FZCUNO(form, entry, kind, name) : 0;
}

}  // namespace krv
