#pragma once
// Alerts: modal dialogs with a title, a message and up to two buttons, or an
// input line. Nobody sits at this toolkit, so an alert takes its answer from
// a queue the caller fills beforehand (an event script's "alert" lines):
// 1 or 2 for the buttons, 12 for the cancel button, or a text typed into an
// input alert (which then answers 1, as its OK would).
//   - One-button alerts (kinds 1, 2 and 4 with a blank second button) answer
//     1 only: any other queued answer gives -1.
//   - Without a queued answer, an alert goes to the presenter when one is
//     installed (the window back end's, where a user answers it in a modal
//     window). Without either, a one-button alert answers 1 and writes
//     "kandor alert <title>: <text>" on standard error; any other alert
//     fails as a wait on an empty queue does.
// The last alert shown stays in the widget dump.
// Implemented in alerts.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kandor {

// The general integer that tells where alerts go (1 at the given point, 2
// where the toolkit likes), the general integer the forms layer saves around
// an alert, and the text code of the cancel button's label.
inline constexpr int32_t kAlertPlacement = 87;
inline constexpr int32_t kAlertSaved = 86;
inline constexpr int32_t kAlertCancelLabel = 85;

// Answers of an alert.
inline constexpr int32_t kFirstButton = 1;
inline constexpr int32_t kSecondButton = 2;
inline constexpr int32_t kCancelButton = 12;
inline constexpr int32_t kNoAnswer = -1;

// Shows an alert of the kind code (1 error, 2 message, 3 question, 4
// warning) and answers the button pressed.
int32_t UICRAL(std::string_view name, int32_t kind, int32_t x, int32_t y, std::string_view title,
               std::string_view message, std::string_view first, std::string_view second);
// An input alert: text is edited in place; answers 1 when a text was given.
int32_t UICRIA(std::string_view name, int32_t kind, int32_t x, int32_t y, std::string_view title,
               std::string_view message, std::string& text);
// The label of the next alert's cancel button (code 85); the alert after
// that has none again.
void UISTAC(int32_t code, std::string_view label);
// The text of part n of a status bar.
void UISTST(int32_t bar, int32_t part, std::string_view text);
std::string kandor_status_text(int32_t bar, int32_t part);
// A help request (kind, topic); answers 1 when it showed something. Help
// has no pages here: requests are recorded and answered 0.
int32_t UIHELP(int32_t kind, std::string_view topic);

// The queue of answers.
void kandor_queue_alert_answer(int32_t answer);
void kandor_queue_alert_text(std::string_view text);
int32_t kandor_queued_alert_answers();

// What the last alert showed, and the help requests made so far.
struct AlertRecord {
    std::string name;
    int32_t kind = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t placement = 0;
    std::string title;
    std::string message;
    std::string first;
    std::string second;
    std::string cancel;
    int32_t answer = 0;
};
const AlertRecord* kandor_last_alert();
int32_t kandor_alert_count();
struct HelpRequest {
    int32_t kind = 0;
    std::string topic;
};
std::vector<HelpRequest> kandor_help_requests();

// Somebody at a screen answering the alerts that find no queued answer:
// answers 1, 2, 12 or -1 (nothing answered), and for an input alert (typed
// not null, holding the text given) leaves the text typed there. An empty
// presenter takes the last one away.
using AlertPresenter = std::function<int32_t(const AlertRecord& alert, std::string* typed)>;
void kandor_set_alert_presenter(AlertPresenter presenter);

}  // namespace kandor
