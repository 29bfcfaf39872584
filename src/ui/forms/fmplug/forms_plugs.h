#pragma once
// The forms plug table: numbered slots 1 to 11 through which the forms layer
// calls the application (slots 3 and 5 are neither filled nor called). Each
// slot takes routines of its own form; the forms layer's defaults do
// nothing useful until the module installs its own.
// Implemented in forms_plugs.cpp and default_plugs.cpp.
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace krv {

namespace forms_plug {
inline constexpr int32_t kCursor = 1;
inline constexpr int32_t kViewEvent = 2;
inline constexpr int32_t kViewCleared = 4;
inline constexpr int32_t kFatal = 6;
inline constexpr int32_t kInputMode = 7;
inline constexpr int32_t kUpdate = 8;
inline constexpr int32_t kTimeout = 9;
inline constexpr int32_t kSelector = 10;
inline constexpr int32_t kViewAdd = 11;
inline constexpr int32_t kSlots = 11;
}  // namespace forms_plug

// Slot 1: (four-character code, answer text of 256, words to replace out, status out).
using CursorPlug = void (*)(std::string_view code, std::span<char> answer, int32_t& replaced, int32_t& status);
// Slot 2: (action code, view, event).
using ViewEventPlug = void (*)(int32_t action, int32_t view, int32_t event);
// Slot 4: (view).
using ViewClearedPlug = void (*)(int32_t view);
// Slot 6: the fatal error text.
using FatalPlug = void (*)(std::string_view text);
// Slot 7: (view, input mode, refusal out).
using InputModePlug = void (*)(int32_t view, int32_t input_mode, int32_t& refusal);
// Slots 8 and 9: no arguments.
using ActionPlug = void (*)();
// Slot 10: (selector gadget, its word 26).
using SelectorPlug = void (*)(int32_t gadget, int32_t argument);
// Slot 11: (view, argument tokens, status out: negative a failure, else the result token).
using ViewAddPlug = void (*)(int32_t view, std::span<const int32_t> arguments, int32_t& status);

using FormsPlug = std::variant<std::monostate, CursorPlug, ViewEventPlug, ViewClearedPlug, FatalPlug, InputModePlug,
                               ActionPlug, SelectorPlug, ViewAddPlug>;

// Installs a routine in a slot over the one there. A slot outside 1 to 11,
// slots 3 and 5, or a routine of another slot's form are refused (false).
bool FSTPLG(FormsPlug routine, int32_t slot);
// Installs the nine defaults.
void FDFPLG();
// The routine in a slot (empty when none).
FormsPlug forms_plug_in(int32_t slot);

// Calls through the table; an empty slot does nothing (the cursor call then
// answers 0 and 100 as the default does, the view add -1).
void call_cursor_plug(std::string_view code, std::span<char> answer, int32_t& replaced, int32_t& status);
void call_view_event_plug(int32_t action, int32_t view, int32_t event);
void call_view_cleared_plug(int32_t view);
void call_fatal_plug(std::string_view text);
void call_input_mode_plug(int32_t view, int32_t input_mode, int32_t& refusal);
void call_update_plug();
void call_timeout_plug();
void call_selector_plug(int32_t gadget, int32_t argument);
void call_view_add_plug(int32_t view, std::span<const int32_t> arguments, int32_t& status);

// The defaults.
void XXCURS(std::string_view code, std::span<char> answer, int32_t& replaced, int32_t& status);
void XXEVNT(int32_t action, int32_t view, int32_t event);
void XXVCLE(int32_t view);
void XXDREH(std::string_view text);
void XXINMC(int32_t view, int32_t input_mode, int32_t& refusal);
void XXGUPD();
void XXTMOU();
void XXGDBM(int32_t gadget, int32_t argument);
void XXVADD(int32_t view, std::span<const int32_t> arguments, int32_t& status);

}  // namespace krv
