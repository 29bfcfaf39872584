#include "module/host_login.h"

#include "database/project/bridges/system_bridges.h"
#include "database/project/mdbact/project_commands.h"
#include "language/macro/command_engine.h"
#include "runtime/messages/mr_message.h"

namespace krv {
namespace {

constexpr std::string_view kLoginRefused = "Unable to set username/password";

std::string numbered_text(const MR_Message& message) {
    return "(" + std::to_string(message.ModuleNumber()) + "," + std::to_string(message.MessageNumber()) + ") " +
           message.Format();
}

}  // namespace

std::optional<std::string> host_log_in(std::string_view user, std::string_view password) {
    if (log_in_user(user, password)) return std::nullopt;
    // A refusal that left no message of its own (its reason shown already)
    // is told as a refused login, never as an empty message.
    const MR_Message& refusal = system_bridge_message();
    if (refusal.ModuleNumber() == 0 || refusal.MessageNumber() == 0) return std::string(kLoginRefused);
    return numbered_text(refusal);
}

std::optional<TerminalLoginRefusal> host_terminal_log_in() {
    constexpr std::string_view kUser = "USER";
    system_bridge_message() = MR_Message();
    if (ZEKDO1(kUser, static_cast<int32_t>(kUser.size())) == 0) return std::nullopt;
    const MR_Message& refusal = system_bridge_message();
    if (refusal.MessageNumber() != 0 && !system_bridge_refused_name()) {
        return TerminalLoginRefusal{numbered_text(refusal), true};
    }
    return TerminalLoginRefusal{std::string(kLoginRefused), false};
}

}  // namespace krv
