// A host's text for the project, login and MDB entries, any bytes, with one
// of the three prefixes: either made into exactly the one command line the
// entry runs, or refused.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "module/host_entry_text.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static constexpr std::string_view kPrefixes[] = {"PROJECT ", "USER ", ""};
    if (size == 0) return 0;
    const std::string_view prefix = kPrefixes[data[0] % 3];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto line = krv::host_command_line(prefix, text);
    if (!line) return 0;
    require(line->size() < krv::kHostCommandBuffer, "the line fits the buffer with its NUL");
    require(*line == std::string(prefix) + std::string(text), "the text is run as given");
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        require(c != '$' && code >= 0x20 && code != 0x7F, "no directive, line end or control character");
    }
    return 0;
}
