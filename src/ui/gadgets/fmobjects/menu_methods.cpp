// The methods of menus, and of gadgets that hold menu fields: fields added
// and inserted, cleared, selected, greyed and their properties read; fields
// are found by display text or by name as each method says.
#include <string>
#include <vector>

#include "language/macro/macro_variables.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/fmutils/forms_utilities.h"
#include "ui/gadgets/fmmenu/menu_fields.h"
#include "ui/gadgets/fmmenu/menus.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/forms_methods.h"

namespace krv {
namespace {

constexpr std::size_t kMenuTextLimit = 256;
constexpr int32_t kUnknownFieldType = 557;
constexpr int32_t kUnknownFieldProperty = 672;
constexpr std::string_view kCorePrefix = "CORE";

// An unset token reads as an empty text here, so callers cannot tell the two apart. Anything past
// 256 characters is cut.
std::string menu_text(int32_t token) { return argument_text(token, kMenuTextLimit); }

// The refusal naming a field, or a property word, in the element.
int32_t refusal_in(int32_t number, std::string_view text, int32_t element) {
    return forms_object_error(number, std::string(text) + " in " + toolkit_name(element));
}

// A type text as the field routines take it: the "CORE" prefix, exactly as
// written, binds the field to the graphics commands by its name.
struct FieldType {
    std::string type;
    bool core = false;
};

FieldType field_type(std::string text) {
    FieldType result;
    // "CORETOGGLE" gives type "TOGGLE" with core set. "CORE TOGGLE" keeps the blank after the
    // prefix and gives " TOGGLE", which add_field does not know as a type.
    if (text.starts_with(kCorePrefix)) {
        result.core = true;
        text.erase(0, kCorePrefix.size());
    }
    // For a text of blanks alone the search answers npos, and npos + 1 wraps to 0, so the whole
    // text is erased and the type ends up empty.
    text.erase(text.find_last_not_of(' ') + 1);
    result.type = std::move(text);
    return result;
}

// A form or menu name the field opens, checked as forms names are; 0 or the check's error.
int32_t name_refusal(int32_t token) {
    // FCHNAM takes the name as integer character words with a length, so the token is read again
    // in that form although add_field already has it as a string.
    std::vector<int32_t> words(kMenuTextLimit, 0);
    int32_t length = 0;
    ZEKGSV(token, words, narrow<int32_t>(words.size()), length);
    int32_t error = 0;
    FCHNAM(length, words, error);
    return error;
}

// ADD and the inserts: the type at token first, then the field's name for a
// separator, or its display text, action and name. An empty where appends.
int32_t add_field(int32_t menu, std::span<const int32_t> tokens, int32_t count, int32_t first, std::string_view where,
                  std::string_view reference) {
    // Positions count from 1, as count does, so at(2) is tokens[1]. The caller must have made sure
    // that count reaches first, because the type is read before any check here.
    const auto at = [&](int32_t position) { return tokens[static_cast<std::size_t>(position - 1)]; };
    const std::string whole = menu_text(at(first));
    const FieldType type = field_type(whole);
    std::string name;
    std::string label;
    std::string action;
    if (type.type == "SEPARATOR") {
        // With first at 2, a separator takes a count of 2 without a name or 3 with one; a count of
        // 4 is refused.
        if (count > first + 1) return forms_object_error(forms_object_message::WRONG_COUNT);
        if (count == first + 1) name = menu_text(at(first + 1));
    } else {
        // With first at 2, this needs a count of at least 4: object, type, display text and
        // action. A count of 5 brings the field's name at position 5.
        if (count < first + 2) return forms_object_error(forms_object_message::WRONG_COUNT);
        if (count == first + 3) name = menu_text(at(first + 3));
        label = menu_text(at(first + 1));
        action = menu_text(at(first + 2));
        // For these two types the action is the name of what the field opens. It is checked before
        // the menu is touched, so a bad name leaves no half-made field behind.
        if (type.type == "FORM" || type.type == "MENU") {
            if (const int32_t refused = name_refusal(at(first + 2)); refused != 0) return refused;
        } else if (type.type != "TOGGLE" && type.type != "CALLBACK") {
            // The refusal quotes the text as it was given, "CORE" prefix included, not the
            // shortened type.
            return forms_object_error(kUnknownFieldType, whole);
        }
    }
    int32_t field = 0;
    int32_t result = 0;
    // The reference text matters to the insert alone; an append has no field to be placed against.
    if (where.empty()) {
        FAPMFL(menu, name, label, action, type.type, field, result);
    } else {
        FINMFL(menu, name, label, action, reference, type.type, where, field, result);
    }
    // The field number decides success. Without a positive one, result goes back to the macro as
    // it stands; with one, result is not looked at and the answer is 0.
    if (field <= 0) return result;
    // The binding is set on the field itself, so it can only follow the field's creation.
    if (type.core) FSTMFC(field, 1);
    return 0;
}

// Both inserts carry the reference field's text at position 2, which moves the type to position 3,
// one further than in FMMADD. A toggle therefore needs a count of at least 5 here. The count is
// tested before tokens[1] is read.
int32_t FZMINS(std::string_view where, std::span<const int32_t> tokens, int32_t count) {
    int32_t menu = 0;
    if (const int32_t refused = checked_element(tokens[0], menu); refused != 0) return refused;
    if (count <= 2) return forms_object_error(forms_object_message::WRONG_COUNT);
    return add_field(menu, tokens, count, 3, where, menu_text(tokens[1]));
}

// SETFIELDPROPERTY and FIELDPROPERTY: the property by its first three
// letters, exactly as written; 0 for a word that names none.
enum class FieldProperty { NONE, SELECTED, VISIBLE, ACTIVE };

FieldProperty field_property(std::string_view word) {
    // "SEL", "SELECTED" and "SELX" all give SELECTED, while "SE" is too short and "sel" matches
    // nothing; both give NONE.
    if (word.size() < 3) return FieldProperty::NONE;
    const std::string_view head = word.substr(0, 3);
    if (head == "SEL") return FieldProperty::SELECTED;
    if (head == "VIS") return FieldProperty::VISIBLE;
    if (head == "ACT") return FieldProperty::ACTIVE;
    return FieldProperty::NONE;
}

}  // namespace

// The type stands at position 2, right after the menu. The empty where makes add_field append, and
// the reference then goes unused.
int32_t FMMADD(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMMADD");
    int32_t menu = 0;
    if (const int32_t refused = checked_element(tokens[0], menu); refused != 0) return refused;
    if (count <= 1) return forms_object_error(forms_object_message::WRONG_COUNT);
    return add_field(menu, tokens, count, 2, {}, {});
}

int32_t FMMINB(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMMINB");
    return FZMINS(kBefore, tokens, count);
}

int32_t FMMINA(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMMINA");
    return FZMINS(kAfter, tokens, count);
}

// The field is found by its display text; FMMSFP reaches the same setter, FSMFAS, by the field's
// name. The object is checked before the count, so a dead element is reported ahead of a wrong
// number of arguments.
int32_t FMSACT(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSACT");
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    if (count != 3) return forms_object_error(forms_object_message::WRONG_COUNT);
    // The types are compared by name before either value is read, so a REAL is refused with 593
    // instead of being tried as a BOOLEAN.
    if (type_name_of(tokens[1]) != "STRING" || type_name_of(tokens[2]) != "BOOLEAN") {
        return forms_object_error(forms_object_message::WRONG_TYPE);
    }
    const std::string label = menu_text(tokens[1]);
    bool active = false;
    ZEKGBV(tokens[2], active);
    if (!FSMFAS(element, label, menu_field_string::LABEL, active)) return refusal_in(forms_object_message::NO_SUCH_FIELD, label, element);
    return 0;
}

int32_t FMMCLR(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMMCLR");
    int32_t menu = 0;
    if (const int32_t refused = checked_element(tokens[0], menu); refused != 0) return refused;
    if (count == 1) {
        // FCLMFL takes the empty text as every field of the menu. Its answer is not used, so
        // clearing the whole menu always reports success.
        FCLMFL(menu, {}, menu_field_string::LABEL);
        return 0;
    }
    if (count != 2) return forms_object_error(forms_object_message::WRONG_COUNT);
    if (type_name_of(tokens[1]) != "STRING") return forms_object_error(forms_object_message::WRONG_TYPE);
    const std::string label = menu_text(tokens[1]);
    // An empty text would clear every field: it names none.
    if (label.find_first_not_of(' ') == std::string::npos ||
        !FCLMFL(menu, label, menu_field_string::LABEL)) {
        // A blank text ends here without FCLMFL being called, because the test before it already
        // decides the condition.
        return refusal_in(forms_object_message::NO_SUCH_FIELD, label, menu);
    }
    return 0;
}

// Sets a field's selected state by display text; FMMGVL reads it back. The count is not looked at,
// so the display text and the state must be present at positions 2 and 3.
int32_t FMMSEL(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMMSEL");
    int32_t menu = 0;
    if (const int32_t refused = checked_element(tokens[0], menu); refused != 0) return refused;
    const std::string label = menu_text(tokens[1]);
    bool state = false;
    ZEKGBV(tokens[2], state);
    if (!FSMFTS(menu, label, menu_field_string::LABEL, state)) return refusal_in(forms_object_message::NO_SUCH_FIELD, label, menu);
    return 0;
}

int32_t FMMGVL(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMMGVL");
    int32_t menu = 0;
    if (const int32_t refused = checked_element(tokens[0], menu); refused != 0) return refused;
    const std::string label = menu_text(tokens[1]);
    bool state = false;
    // The query's return tells whether the field was found, and state carries the value. A field
    // that is not selected thus gives a FALSE variable, not an error.
    if (!FQMFTS(menu, label, menu_field_string::LABEL, state)) return refusal_in(forms_object_message::NO_SUCH_FIELD, label, menu);
    return new_local_boolean(state);
}

// Unlike FMMSEL and FMSACT, this finds the field by its name, so a changed display text does not
// matter.
int32_t FMMSFP(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMMSFP");
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    const std::string name = menu_text(tokens[1]);
    const std::string word = menu_text(tokens[2]);
    bool value = false;
    ZEKGBV(tokens[3], value);
    bool found = false;
    switch (field_property(word)) {
        case FieldProperty::SELECTED: found = FSMFTS(element, name, menu_field_string::NAME, value); break;
        case FieldProperty::VISIBLE: found = FSMFVS(element, name, menu_field_string::NAME, value); break;
        case FieldProperty::ACTIVE: found = FSMFAS(element, name, menu_field_string::NAME, value); break;
        // An unknown property word is refused before any field is looked for, so it is reported
        // even when the field name is wrong too.
        case FieldProperty::NONE: return refusal_in(kUnknownFieldProperty, word, element);
    }
    return found ? 0 : refusal_in(forms_object_message::NO_SUCH_FIELD, name, element);
}

// The reading twin of FMMSFP: the same words and the same search by name, with the query routines
// in place of the setters. A property added to one switch needs its case in the other.
int32_t FMMQFP(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMMQFP");
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    const std::string name = menu_text(tokens[1]);
    const std::string word = menu_text(tokens[2]);
    bool value = false;
    bool found = false;
    switch (field_property(word)) {
        case FieldProperty::SELECTED: found = FQMFTS(element, name, menu_field_string::NAME, value); break;
        case FieldProperty::VISIBLE: found = FQMFVS(element, name, menu_field_string::NAME, value); break;
        case FieldProperty::ACTIVE: found = FQMFAS(element, name, menu_field_string::NAME, value); break;
        case FieldProperty::NONE: return refusal_in(kUnknownFieldProperty, word, element);
    }
    // The local variable is made only once the field is found, so a refusal leaves no unused
    // variable behind.
    return found ? new_local_boolean(value) : refusal_in(forms_object_message::NO_SUCH_FIELD, name, element);
}

int32_t FMMGAD(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMMGAD");
    int32_t menu = 0;
    if (const int32_t refused = checked_element(tokens[0], menu); refused != 0) return refused;
    // The word is read only from a menu, since the same index in another kind of element need not
    // hold a gadget.
    const int32_t gadget = is_menu(menu) ? HGETI1(menu, menu_word::PICKED_ON) : 0;
    // A gadget deleted since the pick, or none at all, gives a GADGET object with unset members
    // rather than an error. Macros must test the object before using it.
    return FZCFMO(HQEXST(gadget) ? gadget : 0, "GADGET");
}

}  // namespace krv
