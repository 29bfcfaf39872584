// Alerts go through one bridge: the forms layer's alert while the forms are
// up; before they are (terminal mode, or a start that failed) an alert would
// wait for a toolkit that is not there, so an error takes the error line and
// a question is asked on the console.
#include "graphics/drawlist/error_alerts.h"

#include <array>

#include "language/macro/engine_errors.h"
#include "language/macro/macro_errors.h"
#include "runtime/console/console.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "ui/forms/fmalert/alerts.h"
#include "ui/forms/iminit/start_picture.h"

namespace krv {
namespace {

constexpr std::string_view kError = "ERROR";
constexpr std::string_view kConfirm = "CONFIRM";
constexpr std::size_t kAnswerLength = 80;

bool forms_up() { return (QSPLSH() & 1) != 0; }

// The alert's answer: 1 yes, 0 no, -1 anything else.
int32_t show_alert(std::string_view kind, std::string_view text) {
    if (forms_up()) return FDSALR(kind, text);
    if (kind == kError) {
        ERROR2(text);
        return kAlertOther;
    }
    std::array<char, kAnswerLength> answer{};
    const int32_t length = CONPRL(text, answer);
    if (length <= 0) return kAlertOther;
    if (answer[0] == 'Y' || answer[0] == 'y') return kAlertYes;
    if (answer[0] == 'N' || answer[0] == 'n') return kAlertNo;
    return kAlertOther;
}

void error_line(std::string_view text) {
    IO_Channel channel("ERROR");
    channel.Append(std::string(text));
    channel.Flush();
}

}  // namespace

void krv_error_alert_text(std::string_view text) { show_alert(kError, text); }

void krv_error_alert(int32_t module, int32_t number) { krv_error_alert_text(krv_format_message(module, number)); }

void krv_error_alert_ref(int32_t module, int32_t number, const int32_t (&reference)[2]) {
    MR_Message message(module, number);
    message.Refno(1, reference);
    krv_error_alert_message(message);
}

void krv_error_alert_message(const MR_Message& message) { krv_error_alert_text(message.Format()); }

bool krv_confirm(std::string_view text) { return show_alert(kConfirm, text) == kAlertYes; }

std::string krv_format_message(int32_t module, int32_t number) { return MR_Message(module, number).Format(); }

void krv_channel_error(std::string_view place, std::string_view text) {
    error_line("KORVAL error in " + std::string(place) + " : " + std::string(text));
}

void krv_channel_error_pair(std::string_view first, std::string_view second) {
    error_line(std::string(first) + " : " + std::string(second));
}

void krv_append_text(IO_Channel* channel, std::string_view text) {
    if (channel == nullptr || !channel->valid()) return;
    channel->Append(std::string(text));
}

bool krv_zek_pending() { return zek_error_pending(); }

void krv_flush_zek() {
    if (krv_zek_pending()) zek_report_pending_error();
}

}  // namespace krv
