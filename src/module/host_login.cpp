#include "module/host_login.h"

#include "database/project/bridges/system_bridges.h"
#include "database/project/mdbact/project_commands.h"
#include "runtime/messages/mr_message.h"

namespace krv {

std::optional<std::string> host_log_in(std::string_view user, std::string_view password) {
    if (log_in_user(user, password)) return std::nullopt;
    const MR_Message& refusal = system_bridge_message();
    return "(" + std::to_string(refusal.ModuleNumber()) + "," + std::to_string(refusal.MessageNumber()) + ") " +
           refusal.Format();
}

}  // namespace krv
