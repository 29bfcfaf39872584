#include "host/host_options.h"

namespace krvhost {
namespace {

// Takes the value after an option; false when there is none (an empty
// argument or another option) or the option was given before.
bool take_value(std::span<const std::string_view> arguments, std::size_t& at, std::string& value, bool& seen) {
    if (seen || at + 1 >= arguments.size() || arguments[at + 1].empty() || arguments[at + 1].starts_with("--")) {
        return false;
    }
    seen = true;
    value = arguments[++at];
    return true;
}

}  // namespace

std::optional<HostOptions> parse_options(std::span<const std::string_view> arguments) {
    HostOptions options;
    bool batch_seen = false, project_seen = false, user_seen = false, file_seen = false, mdb_seen = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        bool good = true;
        if (argument == "--batch") {
            good = !batch_seen;
            batch_seen = options.batch = true;
        } else if (argument == "--project") {
            good = take_value(arguments, at, options.project, project_seen);
        } else if (argument == "--user") {
            good = take_value(arguments, at, options.user, user_seen);
        } else if (argument == "--password-file") {
            good = take_value(arguments, at, options.password_file, file_seen);
        } else if (argument == "--mdb") {
            good = take_value(arguments, at, options.mdb, mdb_seen);
        } else {
            good = false;
        }
        if (!good) return std::nullopt;
    }
    if (user_seen != file_seen) return std::nullopt;
    if ((user_seen || mdb_seen) && !project_seen) return std::nullopt;
    return options;
}

}  // namespace krvhost
