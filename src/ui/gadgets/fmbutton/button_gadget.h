#pragma once
// Buttons: push buttons and two-state (toggle) buttons showing a tag or up
// to three pixmaps, which may call a form and may be the form's OK, CANCEL
// or HELP button. The routines the forms core calls by kind (FDFBTN, FZBBTN,
// FSGBTV, FZSBTV) are declared in ui/gadgets/gadget_kinds.h.
// Implemented in button_definition.cpp, button_values.cpp, button_widget.cpp
// and button_press.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Button types (word 16). A button defined without one behaves as NORMAL.
namespace button_type {
inline constexpr int32_t kOk = 1;
inline constexpr int32_t kCancel = 2;
inline constexpr int32_t kReset = 3;
inline constexpr int32_t kNormal = 4;
inline constexpr int32_t kApply = 5;
inline constexpr int32_t kHelp = 6;
}  // namespace button_type

// The button's own words and strings.
namespace button_word {
inline constexpr int32_t TYPE = 16;
inline constexpr int32_t PIXMAP = 17;  // 1: a pixmap button
inline constexpr int32_t MODE = 18;    // 1: a toggle button
}  // namespace button_word
namespace button_string {
inline constexpr int32_t CALLED_FORM = 7;
inline constexpr int32_t FIRST_PIXMAP = 8;  // then 9 and 10
}  // namespace button_string

// The stored values of a button.
inline constexpr std::string_view kButtonTrue = "TRUE";
inline constexpr std::string_view kButtonFalse = "FALSE";

// The form the button calls (up to 64 characters; blank none).
void FSGBFM(int32_t button, std::string_view form);
// 1: a toggle button, 0: a push button.
void FSGBMD(int32_t button, int32_t mode);
// Stores the type and places the callback: an OK or CANCEL button becomes
// the form's and gives the form its callback when it has none yet; a HELP
// button becomes the form's and keeps its own. result 1, 2 or 3 when the form
// already has an OK, CANCEL or HELP button (the type is stored all the same).
void FSGBTP(int32_t button, int32_t type, std::string_view callback, int32_t& result);
// Replaces the callback: the form's OK or CANCEL callback for those types.
void FSGBCB(int32_t button, std::string_view callback);
// A user event on the button's widget (4 pressed, 5 released); 0 or the
// token of an error object, which the dispatcher reports.
int32_t FUSBTN(int32_t button, int32_t event);
// True for the built-in choose form.
bool FZCHOZ(int32_t form);

// The active state (lowest bit of on), on the widget too when it exists.
void FSGBAS(int32_t button, int32_t on);
// 1 when the stored value is "TRUE", else 0.
int32_t FQBTGS(int32_t button);
// Flips the stored value; the widget is not touched.
void FZBTGL(int32_t button);

}  // namespace krv
