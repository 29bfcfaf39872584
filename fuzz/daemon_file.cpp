// A daemon file of any bytes: it is unusable as a whole, or every entry it
// gives has a name and an address of the line's room, both without blanks at
// their ends, and the name without any; each found again by its own name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/project/extcom/external_commands.h"
#include "fuzz/fuzz_input.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto entries = krv::daemon_entries(text);
    if (!entries) return 0;
    require(!entries->empty(), "a usable file has an entry");
    for (const krv::DaemonEntry& entry : *entries) {
        require(!entry.name.empty() && !entry.address.empty(), "an entry has a name and an address");
        require(entry.name.size() <= krv::kDaemonLineRoom && entry.address.size() <= krv::kDaemonLineRoom,
                "the parts fit the line's room");
        require(entry.name.find_first_of(" \t") == std::string::npos, "a name holds no separator");
        require(entry.address.front() != ' ' && entry.address.back() != ' ', "an address is trimmed");
        require(text.find(entry.name) != std::string_view::npos, "the name comes from the file");
        require(krv::MBEQCI(entry.name, entry.name + "  "), "a name matches itself with blanks after it");
    }
    return 0;
}
