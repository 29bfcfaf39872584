#include "database/project/sysdblib/attribute_reads.h"

#include <algorithm>

#include "database/kernel/interface/attribute_calls.h"
#include "database/project/sysdblib/kept_position.h"
#include "system/text/fixed_text.h"

namespace krv {

int32_t read_integer_attribute(int32_t attribute, int32_t fallback) {
    int32_t value = 0;
    DGETI(attribute, value);
    return take_kernel_error() == 0 ? value : fallback;
}

std::string read_text_attribute(int32_t attribute, std::size_t capacity) {
    std::string text(capacity, ' ');
    int32_t characters = 0;
    DGETS(attribute, text, characters);
    if (take_kernel_error() != 0) return {};
    // The reported count is held within 0 to capacity, so resize can only shorten the buffer.
    text.resize(std::min(static_cast<std::size_t>(std::max(characters, 0)), capacity));
    return std::string(trim_right(text));
}

}  // namespace krv
