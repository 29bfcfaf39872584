#include "platform/kandor/alerts.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/kandor/toolkit_state.h"
#include "platform/kandor/toolkit_calls.h"

namespace kandor {
namespace {

// The status bar's part 0 is its widget text; the other parts are free texts.
constexpr int32_t kStatusPartBase = 1000;

// The answer waiting for the next alert, taken out of the queue.
std::optional<QueuedAlertAnswer> next_answer() {
    std::deque<QueuedAlertAnswer>& answers = toolkit_state().alert_answers;
    if (answers.empty()) return std::nullopt;
    QueuedAlertAnswer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

// Records the alert as shown, taking the cancel label that was set for it.
AlertRecord& show(std::string_view name, int32_t kind, int32_t x, int32_t y, std::string_view title,
                  std::string_view message) {
    ToolkitState& state = toolkit_state();
    AlertRecord record;
    record.name = name;
    record.kind = kind;
    record.x = x;
    record.y = y;
    record.placement = kandor_attribute(kAlertPlacement);
    record.title = title;
    record.message = message;
    record.cancel = std::exchange(state.cancel_label, std::string());
    ++state.alerts_shown;
    return state.last_alert.emplace(std::move(record));
}

void write_unanswered(const AlertRecord& alert) {
    std::string text = alert.message;
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::fprintf(stderr, "kandor alert %s: %s\n", alert.title.c_str(), text.c_str());
    std::fflush(stderr);
}

// The queued button as the alert can give it: a button it lacks gives -1.
int32_t button_answer(const AlertRecord& alert, const QueuedAlertAnswer& answer) {
    if (answer.text) return kNoAnswer;
    if (answer.button == kFirstButton) return kFirstButton;
    if (alert.second.empty()) return kNoAnswer;
    if (answer.button == kSecondButton) return kSecondButton;
    if (answer.button == kCancelButton && !alert.cancel.empty()) return kCancelButton;
    return kNoAnswer;
}

}  // namespace

int32_t UICRAL(std::string_view name, int32_t kind, int32_t x, int32_t y, std::string_view title,
               std::string_view message, std::string_view first, std::string_view second) {
    AlertRecord& alert = show(name, kind, x, y, title, message);
    alert.first = first;
    alert.second = second;
    const std::optional<QueuedAlertAnswer> answer = next_answer();
    const AlertPresenter& presenter = toolkit_state().alert_presenter;
    if (answer) {
        alert.answer = button_answer(alert, *answer);
    } else if (presenter) {
        alert.answer = presenter(alert, nullptr);
    } else if (alert.second.empty()) {
        // Nobody is there to read an error: it must not vanish.
        write_unanswered(alert);
        alert.answer = kFirstButton;
    } else {
        alert.answer = kNoAnswer;
        kandor_wait_failed();
    }
    return alert.answer;
}

int32_t UICRIA(std::string_view name, int32_t kind, int32_t x, int32_t y, std::string_view title,
               std::string_view message, std::string& text) {
    AlertRecord& alert = show(name, kind, x, y, title, message);
    alert.first = "OK";
    alert.second = "CANCEL";
    const std::optional<QueuedAlertAnswer> answer = next_answer();
    if (!answer && toolkit_state().alert_presenter) {
        std::string typed = text;
        alert.answer = toolkit_state().alert_presenter(alert, &typed);
        if (alert.answer == kFirstButton) text = std::move(typed);
        return alert.answer;
    }
    if (!answer) {
        alert.answer = kNoAnswer;
        kandor_wait_failed();
        return kNoAnswer;
    }
    if (answer->text) {
        text = *answer->text;
        alert.answer = kFirstButton;
    } else {
        alert.answer = answer->button == kFirstButton || answer->button == kSecondButton ? answer->button : kNoAnswer;
    }
    return alert.answer;
}

void UISTAC(int32_t code, std::string_view label) {
    if (code == kAlertCancelLabel) toolkit_state().cancel_label = label;
}

void UISTST(int32_t bar, int32_t part, std::string_view text) {
    Widget* widget = find_widget(bar);
    if (widget == nullptr) return report_unknown_widget(bar, "UISTST");
    if (part == 0) {
        widget->text = text;
    } else {
        widget->texts[kStatusPartBase + part] = text;
    }
}

std::string kandor_status_text(int32_t bar, int32_t part) {
    const Widget* widget = find_widget(bar);
    if (widget == nullptr) return {};
    if (part == 0) return widget->text;
    const auto found = widget->texts.find(kStatusPartBase + part);
    return found == widget->texts.end() ? std::string() : found->second;
}

int32_t UIHELP(int32_t kind, std::string_view topic) {
    toolkit_state().help_requests.push_back({kind, std::string(topic)});
    return 0;
}

void kandor_queue_alert_answer(int32_t answer) { toolkit_state().alert_answers.push_back({answer, std::nullopt}); }

void kandor_queue_alert_text(std::string_view text) {
    toolkit_state().alert_answers.push_back({0, std::string(text)});
}

int32_t kandor_queued_alert_answers() { return static_cast<int32_t>(toolkit_state().alert_answers.size()); }

const AlertRecord* kandor_last_alert() {
    const std::optional<AlertRecord>& alert = toolkit_state().last_alert;
    return alert ? &*alert : nullptr;
}

int32_t kandor_alert_count() { return toolkit_state().alerts_shown; }

void kandor_set_alert_presenter(AlertPresenter presenter) { toolkit_state().alert_presenter = std::move(presenter); }

std::vector<HelpRequest> kandor_help_requests() { return toolkit_state().help_requests; }

}  // namespace kandor
