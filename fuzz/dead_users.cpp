// Lines of the dead-users file: any bytes, one line at a time. A line either
// ends the reading or gives at most one entry, and an entry's identifier is a
// whole word of the line no longer than a slot's unique text, its slot number
// above 0.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_layout.h"
#include "fuzz/fuzz_input.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    while (!input.empty()) {
        const std::string_view line = input.text_until('\n');
        krv::DeadSession entry;
        bool entry_read = false;
        const bool goes_on = krv::read_dead_user_line(line, entry, entry_read);
        require(goes_on || !entry_read, "a line that ends the reading gives no entry");
        if (!entry_read) continue;
        require(!entry.identifier.empty() && entry.identifier.size() <= krv::kSlotTextLength,
                "an identifier is one word of a unique text's length");
        require(line.find(entry.identifier) != std::string_view::npos, "the identifier comes from the line");
        require(entry.identifier.find(' ') == std::string::npos, "an identifier holds no blank");
        require(entry.slot > 0, "a slot number is above 0");
    }
    return 0;
}
