// The toolkit's resource-text table, read at start: the input is the table.
// It is read whole or refused with a line that exists and a reason, and a
// refused table holds nothing; every key read is a key's characters.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "platform/kandor/resource_texts.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = static_cast<int32_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    const kandor::ResourceTexts read = kandor::read_resource_texts(text);
    if (read.fault) {
        require(read.fault->line >= 1 && read.fault->line <= lines, "a refusal names a line of the table");
        require(!read.fault->reason.empty(), "a refusal says why");
        require(read.texts.empty(), "a refused table holds nothing");
        return 0;
    }
    for (const auto& [key, value] : read.texts) {
        require(!key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        }), "a key is letters, digits and underscores");
        require(value.size() < size, "a text comes from its line");
    }
    return 0;
}
