// krvhost's command line, any bytes split at NUL into arguments: either
// refused, or options that keep the documented rules.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "host/host_options.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || text[at] == '\0') {
            if (at > start || at < text.size()) arguments.push_back(text.substr(start, at - start));
            start = at + 1;
        }
    }
    const auto options = krvhost::parse_options(arguments);
    if (!options) return 0;
    require(options->user.empty() == options->password_file.empty(), "a user comes with its password file");
    require(options->project.empty() ? options->user.empty() && options->mdb.empty() : true,
            "user and MDB need a project");
    require(options->graphics || (options->events.empty() && options->snapshots.empty()),
            "an event script and its snapshots need graphics");
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        // A number is kept as its value, not its text ("007" is 7): it is known by its option.
        const bool number = at > 0 && (arguments[at - 1] == "--switch-signal" || arguments[at - 1] == "--module");
        require(argument.starts_with("--") || number || argument == options->project || argument == options->user ||
                    argument == options->password_file || argument == options->mdb ||
                    argument == options->events || argument == options->snapshots ||
                    argument == options->switch_file,
                "every argument is an option or its value");
    }
    return 0;
}
