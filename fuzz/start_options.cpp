// A module program's arguments, any bytes split at NUL: the option scan
// stops inside them, and the entry macro built from the rest stays within
// its length.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "module/krvmain/start_options.h"

using krv::fuzzing::require;

// The bytes become arguments, the scan says how many of them it used up, and the remainder goes to
// the macro builder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments;
    std::size_t start = 0;
    // The loop runs one past the last byte to close the final argument, so empty input gives one
    // empty argument and a closing NUL adds another.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || text[at] == '\0') {
            arguments.emplace_back(text.substr(start, at - start));
            start = at + 1;
        }
    }
    const krv::StartOptions options = krv::scan_start_options(arguments);
    // This must come before the iterator sum below, which relies on it; a count equal to the size
    // leaves an empty rest.
    require(options.macro_arguments <= arguments.size(), "the scan ends inside the arguments");
    require(!options.no_console || options.log_file_given, "no console only after a log file");
    require(!(options.batch && options.first_entry && options.graphics), "a batch start is a terminal one");
    const std::vector<std::string> rest(arguments.begin() + static_cast<std::ptrdiff_t>(options.macro_arguments),
                                        arguments.end());
    const std::string macro = krv::entry_macro_text(rest);
    // The limit covers the "$M" too, and holds when no arguments remain.
    require(macro.size() <= 120 && macro.starts_with("$M"), "the entry macro is a $M command of 120 at most");
    return 0;
}
