// The MESSAGEFILE type and its one global variable: the message file's
// modules and numbers, a message's stored or formatted text, and the message
// shown as an error, an alert, a warning, a line or a prompt.
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "geometry/values/macro_value_calls.h"
#include "graphics/drawlist/error_alerts.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/pxlib/px_values.h"
#include "language/objects/system_objects.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/io_channel.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/immessage/message_boxes.h"

namespace krv {
namespace {

constexpr std::string_view kType = "MESSAGEFILE";
constexpr int32_t kMostInserts = 9;

// A number argument: the REAL rounded half up, as message numbers are given.
std::optional<int32_t> number_of(int32_t token) {
    double value = 0.0;
    if (token == 0 || !zek_value_as_real(token, value)) return std::nullopt;
    return static_cast<int32_t>(std::trunc(value + 0.5));
}

// The message of the call: (module, number) from arguments 1 and 2 and its
// inserts from the rest; nothing when the call has too few arguments or an
// unreadable number.
std::optional<MR_Message> message_of(std::span<const int32_t> tokens) {
    if (tokens.size() < 3) return std::nullopt;
    const std::optional<int32_t> module = number_of(tokens[1]);
    const std::optional<int32_t> number = number_of(tokens[2]);
    if (!module || !number) return std::nullopt;
    MR_Message message(*module, *number);
    int reals = 0;
    int names = 0;
    int references = 0;
    for (std::size_t i = 3; i < tokens.size() && i < 3 + kMostInserts; ++i) {
        const std::string type = px_type(tokens[i]);
        if (type == "REAL") {
            double value = 0.0;
            if (zek_value_as_real(tokens[i], value)) message.Real(++reals, value);
        } else if (type == "STRING") {
            if (const std::optional<std::string> text = px_string(tokens[i])) message.Name(++names, *text);
        } else if (type == "DBREF") {
            const std::optional<double> first = px_real_member(tokens[i], "REF1");
            const std::optional<double> second = px_real_member(tokens[i], "REF2");
            if (first && second) {
                const std::array<int, 2> reference{static_cast<int>(std::trunc(*first + 0.5)),
                                                   static_cast<int>(std::trunc(*second + 0.5))};
                message.Refno(++references, reference.data());
            }
        }
    }
    return message;
}

int32_t new_string(std::string_view text) {
    const int32_t result = ZEKCV(" ", 1, "STRING", 6, false);
    px_set_string(result, text);
    return result;
}

void request_line(const std::string& text) {
    IO_Channel request("RQUEST");
    request.Append(text);
    request.Flush();
}

// MESSAGE and WARNING: through the ALERT object's method when there is one,
// else as a line on the request channel. Errors the alert leaves are its own.
void alert(const MR_Message& message, std::string_view method, std::string_view prefix) {
    const std::string text = message.Format();
    const int32_t shown = new_string(text);
    const int32_t object = ZEKGTK("ALERT", 5, true);
    int32_t result = 0;
    const std::array<int32_t, 2> call{object, shown};
    const bool invoked =
        object != 0 && zek_invoke_method(method, static_cast<int32_t>(method.size()), call, 2, result);
    if (krv_zek_pending()) ZEKDVT(zek_take_pending_error());
    ZEKDVT(shown);
    if (invoked) {
        if (result != 0) ZEKDVT(result);
        return;
    }
    request_line(std::string(prefix) + text);
}

int32_t number_list(std::optional<int32_t> module) {
    const int32_t array = ZEKCV(" ", 1, "ARRAY", 5, false);
    int32_t index = 0;
    for (int number = module ? MR_Message::NextMessageNumber(*module, 0) : MR_Message::NextModuleNumber(0);
         number != 0;
         number = module ? MR_Message::NextMessageNumber(*module, number) : MR_Message::NextModuleNumber(number)) {
        const int32_t element = ZEKCV(" ", 1, "REAL", 4, false);
        ZEKSRV(element, number);
        int32_t error = 0;
        if (!zek_set_array_element(array, ++index, element, error)) {
            ZEKDVT(array);
            if (error != 0) ZEKDVT(error);
            return 0;
        }
    }
    return array;
}

int32_t GETMODULES(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    const MTR_Entry trace(kActionsFlag, "MESSAGEFILE/GETMODULES");
    return number_list(std::nullopt);
}

int32_t GETMESSAGES(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const MTR_Entry trace(kActionsFlag, "MESSAGEFILE/GETMESSAGES");
    const std::optional<int32_t> module = tokens.size() < 2 ? std::nullopt : number_of(tokens[1]);
    if (!module) return 0;
    return number_list(module);
}

int32_t GETMESSAGE(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const MTR_Entry trace(kActionsFlag, "MESSAGEFILE/GETMESSAGE");
    if (tokens.size() < 3) return 0;
    const std::optional<int32_t> module = number_of(tokens[1]);
    const std::optional<int32_t> number = number_of(tokens[2]);
    if (!module || !number) return 0;
    return new_string(MR_Message::GetMessage(*module, *number));
}

int32_t GETMESSAGESTRING(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const MTR_Entry trace(kActionsFlag, "MESSAGEFILE/GETMESSAGESTRING");
    const std::optional<MR_Message> message = message_of(tokens);
    return message ? new_string(message->Format()) : 0;
}

int32_t raise(std::span<const int32_t> tokens, int32_t alert_flag) {
    const std::optional<MR_Message> message = message_of(tokens);
    if (!message) return 0;
    message->CopyToRoutineLayer();
    return zek_raise_error(message->ModuleNumber(), message->MessageNumber(), alert_flag);
}

int32_t MESSAGEERROR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const MTR_Entry trace(kActionsFlag, "MESSAGEFILE/MESSAGEERROR");
    return raise(tokens, 1);
}

int32_t MESSAGEERRORNOALERT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const MTR_Entry trace(kActionsFlag, "MESSAGEFILE/MESSAGEERRORNOALERT");
    return raise(tokens, 0);
}

int32_t MESSAGEMESSAGE(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const MTR_Entry trace(kActionsFlag, "MESSAGEFILE/MESSAGEMESSAGE");
    if (const std::optional<MR_Message> message = message_of(tokens)) alert(*message, "MESSAGE", "Alert: ");
    return 0;
}

int32_t MESSAGEWARNING(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const MTR_Entry trace(kActionsFlag, "MESSAGEFILE/MESSAGEWARNING");
    if (const std::optional<MR_Message> message = message_of(tokens)) alert(*message, "WARNING", "Warning: ");
    return 0;
}

int32_t MESSAGESOFTMESSAGE(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const MTR_Entry trace(kActionsFlag, "MESSAGEFILE/MESSAGESOFTMESSAGE");
    if (const std::optional<MR_Message> message = message_of(tokens)) request_line(message->Format());
    return 0;
}

int32_t MESSAGEPROMPT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const MTR_Entry trace(kActionsFlag, "MESSAGEFILE/MESSAGEPROMPT");
    const std::optional<MR_Message> message = message_of(tokens);
    if (!message) return 0;
    message->CopyToRoutineLayer();
    CPRMPT(message->ModuleNumber(), message->MessageNumber());
    return 0;
}

}  // namespace

void MESFIL() {
    const MTR_Entry trace(kActionsFlag, "MESSAGEFILE/MESFIL");
    ZEKDFO(kType);
    ZEKEDO();
    zek_define_method("MODULES", kType, "", GETMODULES);
    zek_define_method("MESSAGES", kType, "REAL", GETMESSAGES);
    zek_define_method("GETMESSAGE", kType, "REAL,REAL", GETMESSAGE);
    struct Shown {
        std::string_view name;
        ZekRoutineCallback routine;
    };
    const std::array<Shown, 7> shown{{{"MESSAGESTRING", GETMESSAGESTRING},
                                      {"ERROR", MESSAGEERROR},
                                      {"ERRORNOALERT", MESSAGEERRORNOALERT},
                                      {"MESSAGE", MESSAGEMESSAGE},
                                      {"WARNING", MESSAGEWARNING},
                                      {"SOFTMESSAGE", MESSAGESOFTMESSAGE},
                                      {"PROMPT", MESSAGEPROMPT}}};
    std::string arguments = "REAL,REAL";
    for (int32_t inserts = 0; inserts <= kMostInserts; ++inserts) {
        for (const Shown& method : shown) zek_define_method(method.name, kType, arguments, method.routine);
        arguments += ",ANY";
    }
    const int32_t variable = zek_create_variable(kType, static_cast<int32_t>(kType.size()), kType,
                                                 static_cast<int32_t>(kType.size()), true);
    ZEKHLD(variable);
}

}  // namespace krv
