#pragma once
// What spool numbering tells the setting queries: the symbol key of a key
// element, the spool attachment and the spool-number prefix.
// Implemented in splnum/spool_component_keys.cpp, splnum/spool_attachments.cpp
// and splnum/spool_numbering_record.cpp.
#include <array>
#include <cstdint>
#include <string>

namespace krv {

// The key asked for (element and second value, -1 when not given) and what
// was found for it.
struct SpoolSymbolKey {
    int32_t element = 0;
    int32_t second = -1;
    bool found = false;
    std::string text;
    std::array<int32_t, 3> codes{};
};
void SPLSKE(SpoolSymbolKey& key);
// The spool attachment reference; found false when there is none.
void SPLATA(bool& found, std::array<int32_t, 2>& reference);
// The spool-number prefix; empty when no prefix is set.
std::string spool_number_prefix();

}  // namespace krv
