#pragma once
// Alerts: modal toolkit dialogs of six kinds that answer the button pressed
// or the text typed, and the confirm form "CALERT" that keeps a CONFIRM
// alert's answer as its user data.
// Implemented in alerts.cpp, alert_layout.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// The name of the confirm form.
inline constexpr std::string_view kConfirmFormName = "CALERT";
// The size of an alert's message, its terminating character included.
inline constexpr int32_t kAlertBufferSize = 1024;
// The widest line of an alert's message.
inline constexpr int32_t kAlertLineWidth = 40;

// FDSALR's answers.
inline constexpr int32_t kAlertYes = 1;
inline constexpr int32_t kAlertNo = 0;
inline constexpr int32_t kAlertOther = -1;

// Shows an alert of the kind ("CONFIRM", "QUESTION", "ERROR", "MESSAGE",
// "WARNING", "INPUT") at the fixed position, if any, which is cleared after;
// answers 1 for "YES", 0 for "NO", -1 for anything else.
int32_t FDSALR(std::string_view kind, std::string_view text);

// The message of an alert: the text in lines of at most min(length, 40)
// characters joined by newlines, within the 1024-character buffer.
std::string alert_message(std::string_view text);

// Shows the alert and waits: placed at (x, y) as fractions of the screen when
// fixed, else where the toolkit likes. input is the INPUT alert's text, edited
// in place. answer is "YES", "NO", "CANCEL", the edited input or empty.
void FZALRT(std::string_view kind, std::string_view text, bool fixed, float x, float y, std::string& input,
            std::string& answer);

// Defines the confirm form.
void VWCFAL();

}  // namespace krv
