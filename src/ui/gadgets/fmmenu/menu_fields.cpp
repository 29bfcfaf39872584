// Menu fields: their record, flags and widget, and their look-ups in a menu.
#include <algorithm>
#include <array>

#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/fmmenu/menu_fields.h"

namespace krv {
namespace {

// Keeps each menu field as a forms element with six words and four strings, and gives the rest of
// the menu code its only typed access to them. FZCRMF makes a field without a widget; FSTMFW
// records one once it is built, and from then on the flag setters can pass changes on to it.
// Getters and setters first check that the handle is a live MENUFIELD, so a wrong handle reads as
// 0 or false and is not written to.
constexpr int32_t kFieldWords = 6;
constexpr int32_t kFieldStrings = 4;
constexpr std::string_view kToggleType = "TOGGLE";
constexpr std::string_view kMenuType = "MENU";

bool is_field(int32_t field) { return HQEXST(field) && HQTYPE(field) == forms_kind::MENUFIELD; }

void put_text(int32_t field, int32_t index, std::string_view text) {
    HPUTS1(field, index, text, narrow<int32_t>(text.size()));
}

// The word := bit 0 of the flag, and the widget's property with it when
// asked.
void set_flag(int32_t field, int32_t word, int32_t property, int32_t flag, int32_t update) {
    if (!is_field(field)) return;
    const int32_t value = flag & 1;
    HPUTI1(field, word, value);
    const int32_t widget = HGETI1(field, menu_field_word::WIDGET);
    // The word is written even when there is no widget yet; FZBMFL applies the stored flags when
    // it makes the item.
    if (widget != 0 && (update & 1) != 0) kandor::UISTIN(widget, property, value);
}

int32_t word_of(int32_t field, int32_t word) { return is_field(field) ? HGETI1(field, word) : 0; }

}  // namespace

bool field_has_type(int32_t field, std::string_view type) {
    // Only trailing blanks are dropped and letter case counts: "TOGGLE  " matches "TOGGLE", but
    // "toggle" does not.
    return trim_right(forms_string(field, menu_field_string::TYPE)) == type;
}

void FZCRMF(std::string_view type, std::string_view name, std::string_view label, std::string_view action,
            int32_t value, int32_t& field) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FZCRMF");
    field = 0;
    HCRTEL(forms_record().main_area, kFieldWords, kFieldStrings, field);
    // When no element could be made, field stays 0, which is how callers learn of the failure.
    if (field == 0) return;
    HTYPEL(field, forms_kind::MENUFIELD);
    // In word order from 1: word 1 is 0, no widget, active, visible, the given value, and not
    // bound to the graphics commands. The order must follow menu_field_word.
    const std::array<int32_t, kFieldWords> words{0, 0, 1, 1, value, 0};
    HPUTIA(field, 1, words, kFieldWords);
    put_text(field, menu_field_string::NAME, name);
    put_text(field, menu_field_string::TYPE, type);
    put_text(field, menu_field_string::LABEL, label);
    put_text(field, menu_field_string::ACTION, action);
}

void FSTMFW(int32_t field, int32_t widget) {
    if (is_field(field)) HPUTI1(field, menu_field_word::WIDGET, widget);
}
int32_t FQUMFW(int32_t field) { return word_of(field, menu_field_word::WIDGET); }

void FSTMFC(int32_t field, int32_t value) {
    if (is_field(field)) HPUTI1(field, menu_field_word::COMMANDS, value);
}
int32_t FQUMFC(int32_t field) { return word_of(field, menu_field_word::COMMANDS); }

void FSTMFA(int32_t field, int32_t flag, int32_t update) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FSTMFA");
    set_flag(field, menu_field_word::ACTIVE, widget_property::SENSITIVE, flag, update);
}
bool FQUMFA(int32_t field) { return word_of(field, menu_field_word::ACTIVE) == 1; }

void FSTMFV(int32_t field, int32_t flag, int32_t update) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FSTMFV");
    set_flag(field, menu_field_word::VISIBLE, widget_property::MAPPED, flag, update);
}
bool FQUMFV(int32_t field) { return word_of(field, menu_field_word::VISIBLE) == 1; }

void FSTMFT(int32_t field, int32_t flag, int32_t update) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FSTMFT");
    // The VALUE word is shared: in a MENU field it holds the submenu. Without the type test, a
    // state of 1 would overwrite that handle.
    if (is_field(field) && field_has_type(field, kToggleType)) {
        set_flag(field, menu_field_word::VALUE, widget_property::VALUE, flag, update);
    }
}
bool FQUMFT(int32_t field) {
    return is_field(field) && field_has_type(field, kToggleType) && HGETI1(field, menu_field_word::VALUE) == 1;
}

int32_t FQUMFS(int32_t field) {
    // The type test keeps a TOGGLE field's state of 1 from being taken for a menu handle.
    return is_field(field) && field_has_type(field, kMenuType) ? HGETI1(field, menu_field_word::VALUE) : 0;
}

int32_t FSHMFS(int32_t menu, int32_t length, std::string_view text, int32_t index) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FSHMFS");
    if (!HQEXST(menu)) return 0;
    bool flag = false;
    int32_t field = 0;
    const int32_t count = std::min(length, narrow<int32_t>(text.size()));
    // The length is cut to the text in both directions while its sign, which selects the kind of
    // match, is kept. With the text "Open", 10 becomes 4, -10 becomes -4 and -2 stays -2.
    const int32_t wanted = length < 0 ? -std::min(-length, narrow<int32_t>(text.size())) : count;
    static_cast<void>(FZMFSR(menu, forms_kind::MENUFIELD, wanted, text, index, flag, field));
    return field;
}

int32_t FSHMFI(int32_t menu, int32_t value, int32_t index) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FSHMFI");
    if (!HQEXST(menu)) return 0;
    bool flag = false;
    int32_t field = 0;
    FZNXMA(menu, forms_kind::MENUFIELD, value, index, flag, field);
    return field;
}

void FDLMFI(int32_t field) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FDLMFI");
    if (!is_field(field)) return;
    if (const int32_t widget = HGETI1(field, menu_field_word::WIDGET); widget != 0) {
        kandor::UIDEST(widget);
        // Zeroed so that the destroyed widget is not used again and FZBMNU sees that the field
        // needs a new item.
        HPUTI1(field, menu_field_word::WIDGET, 0);
    }
}

void FDLMFL(int32_t field) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FDLMFL");
    if (!is_field(field)) return;
    // The widget goes first, because its handle is stored in the field and would be lost with it.
    FDLMFI(field);
    FZDLEL(field);
}

}  // namespace krv
