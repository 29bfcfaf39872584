// Running callbacks, command-window lines and other programs' requests, and
// the deferred forms update that follows each of them.
#include <string>

#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/messages/message_routines.h"
#include "support/narrow.h"
#include "system/process/command_mask.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/fmtrack/tracking.h"
#include "ui/forms/fmutils/forms_diagnostics.h"
#include "ui/forms/forms_update.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

constexpr int32_t kFormsModule = 61;
constexpr int32_t kTooLong = 594;
// The longest piece of a refused request shown in its message.
constexpr std::size_t kShownRequest = 40;

// The toolkit's general states: screen updates on (1) or held (0), and busy
// (2 while work runs, 0 idle).
constexpr int32_t kScreenUpdate = 's';
constexpr int32_t kBusy = 'V';
constexpr int32_t kBusyRunning = 2;
constexpr int32_t kIdle = 0;

void report_too_long(std::string_view text) {
    MRSNCH(1, text, narrow<int32_t>(text.size()));
    ERRUNT(kFormsModule, kTooLong);
}

// The command a callback becomes with the action, or empty (reported) when
// it would be longer than a command may be.
std::string completed(int32_t callback, std::string_view action, int32_t& form) {
    std::string text;
    int32_t length = 0;
    int32_t kind = 0;
    int32_t argument = 0;
    FQUCBK(callback, text, length, kind, argument);
    form = 0;
    if (text.empty()) return {};
    int32_t owner = 0;
    FZELPK(argument, form, owner);
    if (kind == callback_kind::kOpenMethod) {
        if (!FZCARG(argument, form, action, text, kCallbackLength)) {
            report_too_long(text);
            return {};
        }
    } else if (length > kCallbackLength) {
        report_too_long(text);
        return {};
    }
    return text;
}

// The object of the form's FORM object (0 for none).
int32_t form_object(int32_t form) { return forms_word(form, form_word::TOKEN); }

// A request text that would not stay one quoted argument.
bool unsafe_request(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '|' || byte < 0x20 || byte == 0x7F) return true;
    }
    return false;
}

}  // namespace

int32_t FEXCBK(int32_t callback, std::string_view action) {
    int32_t form = 0;
    const std::string text = completed(callback, action, form);
    if (text.empty()) return 0;
    return FZXCBK(text, form_object(form));
}

int32_t FEXACT(int32_t callback, std::string_view action) {
    int32_t form = 0;
    const std::string text = completed(callback, action, form);
    if (text.empty()) return 0;
    return ZEKCBK(text, form_object(form));
}

int32_t FZXCBK(std::string_view text, int32_t object) {
    if (QCURIN()) {
        // The user pressed a gadget instead of picking: the pick is over.
        kandor::UISPND();
        return 0;
    }
    kandor::UISTGI(kBusy, kBusyRunning);
    forms_trace("command", mask_command_line(text));
    const int32_t error = ZEKCBK(text, object);
    FZXUPD();
    return error;
}

int32_t FZXCMD(std::string_view text) {
    kandor::UISTGI(kBusy, kBusyRunning);
    forms_trace("command", mask_command_line(text));
    const int32_t result = ZEKDO1(text, narrow<int32_t>(text.size()));
    FZXUPD();
    return result;
}

int32_t FZXPEC(int32_t element, int32_t value, std::string_view text) {
    std::string command(trim_left(trim_right(forms_string(element, form_string::EXTERNAL))));
    if (FCHCBK(command) == callback_kind::kOpenMethod) {
        if (unsafe_request(text)) {
            // Shown on one line: a control character must not start another.
            std::string shown(text.substr(0, kShownRequest));
            for (char& c : shown) {
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
            }
            report_too_long(shown);
            return 1;
        }
        command += std::to_string(value);
        command += ", |";
        command += text;
        command += "| )";
        if (narrow<int32_t>(command.size()) > kCallbackLength) {
            report_too_long(std::string_view(command).substr(0, kCallbackLength));
            return 1;
        }
    }
    if (command.empty()) return 0;
    return FZXCMD(command);
}

void FZEVOF() {
    kandor::UISTGI(kScreenUpdate, 0);
    kandor::UISTGI(kBusy, kBusyRunning);
}

void FZXUPD() {
    FormsRecord& record = forms_record();
    if (FMXIST()) {
        if (kandor::UIGTGI(kScreenUpdate) == 1) kandor::UISTGI(kScreenUpdate, 0);
        // Bit 0 of the greying state is set while the forms are active.
        if ((record.greying_state & 1) == 0) FGREYG(true);
        kandor::UISTGI(kBusy, kBusyRunning);
    }
    call_update_plug();
    if (!FMXIST()) return;
    FZTKRN();
    FUPALL();
    kandor::UISTGI(kScreenUpdate, 1);
    kandor::UISTGI(kBusy, kIdle);
}

void FZTKRN() {
    int32_t callback = 0;
    std::string name;
    while (FZTKCB(callback, name)) {
        forms_trace("tracker", name + " " + std::string(trim_right(forms_string(callback, 1))));
        const int32_t error = FEXACT(callback, name);
        if (error != 0) ZEKOPE(error);
    }
}

}  // namespace krv
