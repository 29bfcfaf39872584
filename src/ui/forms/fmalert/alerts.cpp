// Alerts: the placement and message prepared for the toolkit's dialog, the
// kind's buttons and title, and the toolkit's answer turned into the forms
// layer's.
#include <array>
#include <cmath>
#include <string>

#include "platform/kandor/alerts.h"
#include "platform/kandor/toolkit_calls.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmalert/alerts.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmuserdat/user_data.h"
#include "ui/forms/forms_update.h"

namespace krv {
namespace {

// Where the toolkit puts the alert (its integer 87).
constexpr int32_t kAtPoint = 1;
constexpr int32_t kToolkitPlaces = 2;
// The toolkit's kind codes.
constexpr int32_t kErrorCode = 1;
constexpr int32_t kMessageCode = 2;
constexpr int32_t kQuestionCode = 3;
constexpr int32_t kWarningCode = 4;

struct AlertKind {
    std::string_view kind;
    std::string_view name;
    int32_t code;
    std::string_view title;
};
// Kinds with one " OK " button.
constexpr std::array<AlertKind, 3> kOneButtonKinds{{
    {"ERROR", "ealert", kErrorCode, "Error"},
    {"MESSAGE", "malert", kMessageCode, "Message"},
    {"WARNING", "walert", kWarningCode, "Warning"},
}};

// The confirm form's user data, where a CONFIRM alert leaves its answer.
void record_confirm_answer(std::string_view answer) {
    const int32_t user_data = form_user_data(forms_record().alert_form);
    if (user_data == 0) return;
    int32_t status = 0;
    FOVUDF(user_data, static_cast<int32_t>(answer.size()), answer, status);
}

// The toolkit's result as an answer text: none for a negative one.
std::string answer_text(int32_t result) {
    if (result == kandor::kFirstButton) return "YES";
    if (result == kandor::kSecondButton) return "NO";
    if (result >= 0) return "CANCEL";
    return {};
}

}  // namespace

void FZALRT(std::string_view kind, std::string_view text, bool fixed, float x, float y, std::string& input,
            std::string& answer) {
    answer.clear();
    const WorkstationRecord& screen = workstation_record();
    int32_t pixel_x = 0;
    int32_t pixel_y = 0;
    if (fixed) {
        kandor::UISTAI(kandor::kAlertPlacement, kAtPoint);
        pixel_x = static_cast<int32_t>(std::trunc(screen.screen_width * x) - screen.border_left);
        pixel_y = static_cast<int32_t>(std::trunc(screen.screen_height * y) - screen.border_top);
    } else {
        kandor::UISTAI(kandor::kAlertPlacement, kToolkitPlaces);
    }
    const std::string message = alert_message(text);
    const int32_t saved = kandor::UIGTGI(kandor::kAlertSaved);
    const std::string_view name = trim_right(kind);
    FormsRecord& record = forms_record();
    bool shown = true;
    int32_t result = kandor::kNoAnswer;
    if (name == "CONFIRM" || name == "QUESTION") {
        FZXUPD();
        FUPGRA();
        const bool question = name == "QUESTION";
        if (question) kandor::UISTAC(kandor::kAlertCancelLabel, "CANCEL");
        result = kandor::UICRAL(question ? "qalert" : "calert", kQuestionCode, pixel_x, pixel_y,
                                question ? "Question" : "Confirm", message, "YES", "NO");
        if (!question) record_confirm_answer(result == kandor::kSecondButton ? "NO" : "YES");
        record.cancel_state = question ? result == kandor::kCancelButton : result == kandor::kSecondButton;
        answer = answer_text(result);
    } else if (name == "INPUT") {
        FUPGRA();
        result = kandor::UICRIA("ialert", kMessageCode, pixel_x, pixel_y, "Input", message, input);
        record.cancel_state = false;
        answer = input;
    } else {
        shown = false;
        for (const AlertKind& one : kOneButtonKinds) {
            if (name != one.kind) continue;
            FUPGRA();
            result = kandor::UICRAL(one.name, one.code, pixel_x, pixel_y, one.title, message, " OK ", "");
            record.cancel_state = false;
            answer = answer_text(result);
            shown = true;
            break;
        }
    }
    if (!shown) return;
    kandor::UISTGI(kandor::kAlertSaved, saved);
    kandor::UIRFSH();
}

int32_t FDSALR(std::string_view kind, std::string_view text) {
    const FixedPosition position = fixed_position();
    std::string input;
    std::string answer;
    FZALRT(kind, text, position.mode != 0, position.x, position.y, input, answer);
    FCLFXP();
    if (answer == "YES") return kAlertYes;
    if (answer == "NO") return kAlertNo;
    return kAlertOther;
}

void VWCFAL() {
    int32_t form = 0;
    FDFFRM(kConfirmFormName, form);
    if (form == 0) return;
    VFBLOK(form);
    FSFTTL(form, "Confirm");
    FSFBAT(form, form_bit::REPLACEABLE, 0);
    int32_t result = 0;
    FFIFRM(form, result);
    forms_record().alert_form = form;
}

}  // namespace krv
