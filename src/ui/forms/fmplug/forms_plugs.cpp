#include "ui/forms/fmplug/forms_plugs.h"

#include <array>
#include <cstddef>

namespace krv {
namespace {

struct FormsPlugTable {
    std::array<FormsPlug, forms_plug::kSlots> slots{};
};

FormsPlugTable& forms_plug_table() {
    static FormsPlugTable table;
    return table;
}

// The routine form each slot takes (the variant's index), 0 for none.
constexpr std::array<std::size_t, forms_plug::kSlots> kSlotForms{1, 2, 0, 3, 0, 4, 5, 6, 6, 7, 8};

template <typename Routine>
Routine installed(int32_t slot) {
    const FormsPlug& plug = forms_plug_table().slots[static_cast<std::size_t>(slot - 1)];
    const Routine* routine = std::get_if<Routine>(&plug);
    return routine != nullptr ? *routine : nullptr;
}

}  // namespace

bool FSTPLG(FormsPlug routine, int32_t slot) {
    if (slot < 1 || slot > forms_plug::kSlots) return false;
    const std::size_t form = kSlotForms[static_cast<std::size_t>(slot - 1)];
    if (form == 0 || routine.index() != form) return false;
    forms_plug_table().slots[static_cast<std::size_t>(slot - 1)] = routine;
    return true;
}

void FDFPLG() {
    FSTPLG(&XXCURS, forms_plug::kCursor);
    FSTPLG(&XXEVNT, forms_plug::kViewEvent);
    FSTPLG(&XXVCLE, forms_plug::kViewCleared);
    FSTPLG(&XXDREH, forms_plug::kFatal);
    FSTPLG(&XXINMC, forms_plug::kInputMode);
    FSTPLG(ActionPlug{&XXGUPD}, forms_plug::kUpdate);
    FSTPLG(ActionPlug{&XXTMOU}, forms_plug::kTimeout);
    FSTPLG(&XXGDBM, forms_plug::kSelector);
    FSTPLG(&XXVADD, forms_plug::kViewAdd);
}

FormsPlug forms_plug_in(int32_t slot) {
    if (slot < 1 || slot > forms_plug::kSlots) return {};
    return forms_plug_table().slots[static_cast<std::size_t>(slot - 1)];
}

void call_cursor_plug(std::string_view code, std::span<char> answer, int32_t& replaced, int32_t& status) {
    const CursorPlug routine = installed<CursorPlug>(forms_plug::kCursor);
    (routine != nullptr ? routine : &XXCURS)(code, answer, replaced, status);
}

void call_view_event_plug(int32_t action, int32_t view, int32_t event) {
    if (const ViewEventPlug routine = installed<ViewEventPlug>(forms_plug::kViewEvent)) routine(action, view, event);
}

void call_view_cleared_plug(int32_t view) {
    if (const ViewClearedPlug routine = installed<ViewClearedPlug>(forms_plug::kViewCleared)) routine(view);
}

void call_fatal_plug(std::string_view text) {
    const FatalPlug routine = installed<FatalPlug>(forms_plug::kFatal);
    (routine != nullptr ? routine : &XXDREH)(text);
}

void call_input_mode_plug(int32_t view, int32_t input_mode, int32_t& refusal) {
    if (const InputModePlug routine = installed<InputModePlug>(forms_plug::kInputMode)) {
        routine(view, input_mode, refusal);
    }
}

void call_update_plug() {
    if (const ActionPlug routine = installed<ActionPlug>(forms_plug::kUpdate)) routine();
}

void call_timeout_plug() {
    if (const ActionPlug routine = installed<ActionPlug>(forms_plug::kTimeout)) routine();
}

void call_selector_plug(int32_t gadget, int32_t argument) {
    if (const SelectorPlug routine = installed<SelectorPlug>(forms_plug::kSelector)) routine(gadget, argument);
}

void call_view_add_plug(int32_t view, std::span<const int32_t> arguments, int32_t& status) {
    const ViewAddPlug routine = installed<ViewAddPlug>(forms_plug::kViewAdd);
    (routine != nullptr ? routine : &XXVADD)(view, arguments, status);
}

}  // namespace krv
