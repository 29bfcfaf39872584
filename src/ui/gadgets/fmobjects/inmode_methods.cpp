// The input-mode methods of views: input modes defined and made current,
// the view switched to native or default behaviour, and finish, quit and
// other actions handed to the application's view-event handler.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "language/macro/macro_variables.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_utilities.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/forms_methods.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

constexpr std::size_t kInputModeNameLimit = 64;
constexpr std::size_t kHandlerLimit = 256;
constexpr int32_t kInputModePresent = 597;
constexpr int32_t kInputModeNotCreated = 598;
constexpr int32_t kQuitAction = 2;
constexpr int32_t kFinishAction = 3;

// Object check, element and the view kind test: 0 with the view, or the refusal.
int32_t checked_view(int32_t token, int32_t& view) {
    if (const int32_t refused = checked_element(token, view); refused != 0) return refused;
    if (!HQEXST(view) || !FQUTYP(view, "VIEW")) return forms_object_error(forms_object_message::WRONG_KIND);
    return 0;
}

bool is_set_text(int32_t token) {
    std::vector<int32_t> words(1, 0);
    int32_t length = 0;
    return ZEKGSV(token, words, 0, length);
}

int32_t hand_action_to_application(std::span<const int32_t> tokens, int32_t action) {
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    FVHNDL(action, element, 0);
    return 0;
}

}  // namespace

int32_t FMXINM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMXINM");
    int32_t view = 0;
    if (const int32_t refused = checked_view(tokens[0], view); refused != 0) return refused;
    std::string word = argument_text(tokens[1], kInputModeNameLimit);
    word.erase(word.find_last_not_of(' ') + 1);
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (word == "NATIVE") {
        FSLVIN(view, 0);
    } else if (word == "DEFAULT") {
        FSLVDF(view);
    } else {
        return forms_object_error(forms_object_message::OPTION_UNKNOWN, word);
    }
    return 0;
}

int32_t FMSINM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSINM");
    int32_t view = 0;
    if (const int32_t refused = checked_view(tokens[0], view); refused != 0) return refused;
    const std::string type = type_name_of(tokens[1]).substr(0, 6);
    if (type == "STRING") {
        if (!is_set_text(tokens[1])) return forms_object_error(forms_object_message::OPTION_UNKNOWN);
        const std::string name = argument_text(tokens[1], kInputModeNameLimit);
        int32_t mode = 0;
        int32_t entry = 0;
        if (!FCHVIN(view, name, mode, entry)) return forms_object_error(forms_object_message::OPTION_UNKNOWN, name);
        FSLVIN(view, mode);
        return 0;
    }
    if (type == "INMODE") {
        int32_t mode = 0;
        object_element(tokens[1], mode);
        FSLVIN(view, mode);
        return 0;
    }
    return forms_object_error(forms_object_message::OPTION_UNKNOWN);
}

int32_t FMGINM(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGINM");
    int32_t view = 0;
    if (const int32_t refused = checked_view(tokens[0], view); refused != 0) return refused;
    if (count != 3) return forms_object_error(forms_object_message::WRONG_COUNT);
    if (type_name_of(tokens[1]) != "STRING" || type_name_of(tokens[2]) != "STRING") {
        return forms_object_error(forms_object_message::WRONG_TYPE);
    }
    std::vector<int32_t> words(kInputModeNameLimit + 1, 0);
    int32_t length = 0;
    ZEKGSV(tokens[1], words, narrow<int32_t>(words.size()), length);
    int32_t invalid = 0;
    FCHNAM(length, words, invalid);
    if (invalid != 0) return invalid;
    const std::string name = argument_text(tokens[1], kInputModeNameLimit);
    int32_t mode = 0;
    int32_t entry = 0;
    if (FCHVIN(view, name, mode, entry)) return forms_object_error(kInputModePresent, name);
    int32_t position = 0;
    if (const int32_t dictionary = forms_word(view, gadget_word::DICTIONARY); dictionary != 0) {
        bool found = false;
        int32_t value = 0;
        FZFNDY(dictionary, narrow<int32_t>(name.size()), name, found, position, value);
        // A name another member of the view has would enter the dictionary twice.
        if (found) return forms_object_error(kInputModeNotCreated, name);
    }
    const int32_t created = FDFINM(view, name, argument_text(tokens[2], kHandlerLimit), position);
    if (created == 0) return forms_object_error(kInputModeNotCreated, name);
    return FZCFMO(created, "INMODE");
}

int32_t FMFINM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMFINM");
    return hand_action_to_application(tokens, kFinishAction);
}

int32_t FMQINM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMQINM");
    return hand_action_to_application(tokens, kQuitAction);
}

int32_t FMAINM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMAINM");
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    double code = 0.0;
    int32_t action = 0;
    // An unset code, or one that fits no action number, does nothing.
    if (!ZEKGRV(tokens[1], code) || !whole_number(code, action)) return 0;
    FVHNDL(action, element, 0);
    return 0;
}

}  // namespace krv
