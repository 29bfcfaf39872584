/*
 * Turns the command line into a HostOptions in one pass from left to right, then checks how the
 * options combine. A malformed line yields no options and no reason, while the two fault functions
 * explain to the user what is wrong with options that did parse, so they come after parse_options.
 * Nothing here reads files or the environment: whether a display is named and a window back end
 * was built are passed in. No state is kept between calls.
 */
#include "host/host_options.h"

#include <algorithm>
#include <cctype>

namespace krvhost {
namespace {

// Takes the value after an option; false when there is none (an empty
// argument or another option) or the option was given before.
bool take_value(std::span<const std::string_view> arguments, std::size_t& at, std::string& value, bool& seen) {
    // The bound is tested before arguments[at + 1] is read. A value with a single dash is
    // accepted.
    if (seen || at + 1 >= arguments.size() || arguments[at + 1].empty() || arguments[at + 1].starts_with("--")) {
        return false;
    }
    seen = true;
    // Moving at onto the value makes the caller's loop step past it: for "--project abc" at 0 and
    // 1, at becomes 1 here and the loop goes on at 2. A refusal leaves at, value and seen as they
    // were.
    value = arguments[++at];
    return true;
}

// The value as the user typed it, with what the terminal could not show
// replaced and a long one cut short.
std::string shown(std::string_view value) {
    constexpr std::size_t kShownLength = 24;
    std::string text;
    // Works byte by byte, so a character of several bytes can become several question marks. The
    // cast is needed because std::isprint is undefined for negative char values. A value of 30
    // bytes shows 24 and the dots; one of exactly 24 is shown whole.
    for (const char c : value.substr(0, kShownLength)) text.push_back(std::isprint(static_cast<unsigned char>(c)) != 0 ? c : '?');
    if (value.size() > kShownLength) text += "...";
    return text;
}

bool project_code(std::string_view code) {
    constexpr std::size_t kCodeLength = 3;
    // The length counts bytes, and either case passes: "a1B" is a code, "ab-" is not.
    return code.size() == kCodeLength &&
           std::all_of(code.begin(), code.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// A small decimal number: a descriptor or a module code.
bool take_number(std::span<const std::string_view> arguments, std::size_t& at, int& value, bool& seen) {
    std::string text;
    if (!take_value(arguments, at, text, seen)) return false;
    constexpr std::size_t kLongest = 6;
    // At most six digits means at most 999999, which fits an int, and take_value has already
    // refused an empty text, so std::stoi cannot throw. A sign is not a digit, so "-1" is refused.
    if (text.size() > kLongest || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    value = std::stoi(text);
    return true;
}

}  // namespace

std::optional<HostOptions> parse_options(std::span<const std::string_view> arguments) {
    HostOptions options;
    // Handled ahead of the loop, which has no branch for --help: next to any other argument it
    // ends in the final else and is refused. No arguments at all give the default options.
    if (arguments.size() == 1 && arguments[0] == "--help") {
        options.help = true;
        return options;
    }
    // These record that an option was given, which its value cannot always show: "--module 0"
    // leaves module at its default.
    bool batch_seen = false, project_seen = false, user_seen = false, file_seen = false, mdb_seen = false;
    bool graphics_seen = false, events_seen = false, snapshots_seen = false;
    bool switch_seen = false, signal_seen = false, module_seen = false, compare_seen = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        bool good = true;
        if (argument == "--batch") {
            // The flag must be read before the next line sets it, or the first use would count as
            // a repeat.
            good = !batch_seen;
            batch_seen = options.batch = true;
        } else if (argument == "--compare") {
            good = !compare_seen;
            compare_seen = options.compare = true;
        } else if (argument == "--graphics") {
            good = !graphics_seen;
            graphics_seen = options.graphics = true;
        } else if (argument == "--events") {
            good = take_value(arguments, at, options.events, events_seen);
        } else if (argument == "--snapshots") {
            good = take_value(arguments, at, options.snapshots, snapshots_seen);
        } else if (argument == "--project") {
            good = take_value(arguments, at, options.project, project_seen);
        } else if (argument == "--user") {
            good = take_value(arguments, at, options.user, user_seen);
        } else if (argument == "--password-file") {
            good = take_value(arguments, at, options.password_file, file_seen);
        } else if (argument == "--mdb") {
            good = take_value(arguments, at, options.mdb, mdb_seen);
        } else if (argument == "--switch") {
            good = take_value(arguments, at, options.switch_file, switch_seen);
        } else if (argument == "--switch-signal") {
            good = take_number(arguments, at, options.switch_signal, signal_seen);
        } else if (argument == "--module") {
            good = take_number(arguments, at, options.module, module_seen);
        } else {
            good = false;
        }
        if (!good) return std::nullopt;
    }
    if (user_seen != file_seen) return std::nullopt;
    // The check above ties the password file to the user, so user_seen speaks for both here.
    if ((user_seen || mdb_seen) && !project_seen) return std::nullopt;
    if ((events_seen || snapshots_seen) && !graphics_seen) return std::nullopt;
    // --user and --mdb need no mention, since they already require --project. --graphics may
    // accompany a switch.
    if (switch_seen && (project_seen || batch_seen || compare_seen)) return std::nullopt;
    if ((signal_seen || module_seen) && !switch_seen) return std::nullopt;
    // The standard descriptors are the module's own.
    if (signal_seen && options.switch_signal < 3) return std::nullopt;
    return options;
}

std::string value_fault(const HostOptions& options) {
    // An empty value means the option was not given, as parsing never stores an empty one. With
    // two faults only the project's is reported.
    if (!options.project.empty() && !project_code(options.project)) {
        return "krvhost: the project code \"" + shown(options.project) +
               "\" given with --project is not three letters or digits";
    }
    if (!options.mdb.empty() && !options.mdb.starts_with('/')) {
        // The message writes out the corrected name: for DESIGN it suggests /DESIGN.
        return "krvhost: the MDB name \"" + shown(options.mdb) + "\" given with --mdb lacks its slash: write /" +
               shown(options.mdb);
    }
    return {};
}

std::string_view graphics_fault(const HostOptions& options, bool window_backend_built, bool display_named) {
    // An event script runs on the headless toolkit, so neither a back end nor a display matters
    // then. The views returned point at constants or are empty, so they stay valid after the
    // options are gone.
    if (!options.graphics || !options.events.empty()) return {};
    // Without the back end a display would not help: that is the fault to name.
    if (!window_backend_built) return kNoWindowBackend;
    if (!display_named) return kNoDisplay;
    return {};
}

}  // namespace krvhost
