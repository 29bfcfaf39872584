#pragma once
// The toolkit's resource texts: the words of the graphics layer by key, read
// from the build's table (data/graphics/resources.txt, its format in its
// head) when the toolkit starts or is first asked.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kandor {

struct ResourceFault {
    int32_t line = 0;
    std::string reason;
};

struct ResourceTexts {
    std::map<std::string, std::string, std::less<>> texts;
    std::optional<ResourceFault> fault;  // set: the table is empty
};

// Reads a whole table: every line or, at the first line it cannot read,
// nothing but the fault.
ResourceTexts read_resource_texts(std::string_view text);

// The text of the key; a key the table does not hold answers itself.
std::string UI_get_resource_string(std::string_view key);

// Replaces the table by one read from the text (tests); a fault is written
// once on the standard error as the start's reading writes it
// ("kandor: resources line N: <reason>") and leaves the table empty.
void kandor_load_resource_texts(std::string_view text);
// The build's own table, as text.
std::string_view kandor_built_in_resource_texts();

}  // namespace kandor
