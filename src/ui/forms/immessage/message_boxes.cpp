// Errors, prompts and confirmations: in forms mode through an alert or the
// status line, otherwise on the terminal.
#include "ui/forms/immessage/message_boxes.h"

#include <algorithm>
#include <array>
#include <string>

#include "runtime/console/console.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "ui/forms/fmalert/alerts.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/iminit/start_picture.h"

namespace krv {
namespace {

constexpr std::size_t kMessageLength = 256;

bool forms_mode() { return (QSPLSH() & 1) != 0; }

std::string message(int32_t module, int32_t number) {
    std::array<char, kMessageLength> text{};
    int32_t length = 0;
    MRMESL(module, number, text, length);
    return std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kMessageLength)));
}

}  // namespace

void ERROR3(std::string_view text) {
    if (!forms_mode()) return ERROR2(text);
    FWSBEL();
    FDSALR("ERROR", text);
}

void CPRMPT(int32_t module, int32_t number) {
    const std::string text = message(module, number);
    if (forms_mode()) return FDSPRM("ESCAPE", text, false);
    // The prompt's channel is current for the prompt only: what the module
    // writes next goes where it went before.
    OCPUSH();
    OCSEL("PROMPT");
    OCFLSH();
    OCTEXT(text);
    OCFLSH();
    static_cast<void>(OCPOP());
}

bool CONFIR(int32_t module, int32_t number) {
    const std::string text = message(module, number);
    if (forms_mode()) return FDSALR("CONFIRM", text) == kAlertYes;
    std::array<char, kMessageLength> answer{};
    const int32_t length = CONPRL(text, answer);
    return length > 0 && (answer[0] == 'Y' || answer[0] == 'y');
}

}  // namespace krv
