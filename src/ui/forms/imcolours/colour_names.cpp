/*
 * Fetches colour names from the command's current word or from a table entry, through fixed local
 * buffers whose reported length is clamped before the string is built.
 */
#include <algorithm>
#include <array>

#include "platform/kandor/kandor.h"
#include "module/sp/token_accessors.h"
#include "system/text/ascii_case.h"
#include "ui/forms/imcolours/colour_names.h"
#include "ui/forms/imcolours/colours.h"

namespace krv {

std::string current_colour_word() {
    std::array<char, kColourNameLength> word{};
    const int32_t length = std::clamp<int32_t>(TKWRDT(word), 0, static_cast<int32_t>(word.size()));
    std::string name(word.data(), static_cast<std::size_t>(length));
    std::transform(name.begin(), name.end(), name.begin(), ascii_lower);
    return name;
}

std::string colour_entry_name(int32_t entry) {
    std::array<char, 64> name{};
    const int32_t length = kandor::CTQNAM(entry, name);
    // A length above 64 is cut to 64, and a negative one gives an empty name.
    return std::string(name.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 64)));
}

}  // namespace krv
