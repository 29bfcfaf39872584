/*
 * Finds the index of a colour by its name in the colour table, answering the first match or 0.
 */
#include <array>

#include "platform/kandor/kandor.h"
#include "system/text/fixed_text.h"
#include "system/text/text_helpers.h"
#include "ui/forms/fmutils/forms_utilities.h"

namespace krv {

int32_t FQCNDX(std::string_view name, int32_t first, int32_t limit) {
    if (first <= 0 || first >= limit) return 0;
    const std::string_view wanted = trim_right(name);
    std::array<char, 64> entry{};
    // The limit itself is tried too: first 3 and limit 5 search entries 3, 4 and 5.
    for (int32_t index = first; index <= limit; ++index) {
        const int32_t length = kandor::CTQNAM(index, entry);
        if (length > 0 && TXTEQU(std::string_view(entry.data(), static_cast<std::size_t>(length)), wanted) != 0) {
            return index;
        }
    }
    return 0;
}

}  // namespace krv
