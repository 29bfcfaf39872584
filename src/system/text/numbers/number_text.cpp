// The routine layer's number formatters and readers over the number engine.
#include "system/text/numbers/number_text.h"

#include <cmath>
#include <limits>

#include "support/narrow.h"
#include "system/files/keywords.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_engine.h"

namespace krv {
namespace {

// The part of the caller's field that the placement writes; the rest is blanked.
std::span<char> placement_field(const FormatParts& parts, std::span<char> field) {
    if (parts.placement == 'M') return field;
    std::size_t width = std::min(static_cast<std::size_t>(parts.width), field.size());
    // The engine is handed only the first width characters, so the tail must be blanked here:
    // width 10 in a field of 12 blanks the last two.
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(width), field.end(), ' ');
    return field.first(width);
}

int32_t write_slash(std::span<char> field) {
    put_padded(field, "/");
    return field.empty() ? 0 : 1;
}

int32_t format_with_parts(float value, const FormatParts& parts, std::span<char> field) {
    std::span<char> target = placement_field(parts, field);
    switch (parts.kind) {
    case 'I': {
        // Rounded half away from zero; a value that rounds beyond the 32-bit
        // range (2,147,483,648 included) cannot be written as an integer.
        double rounded = std::round(static_cast<double>(value));
        // Written as a negated range test so that NaN, which fails both comparisons, also ends as
        // a slash instead of reaching the cast.
        if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max())) {
            return write_slash(field);
        }
        return SYFINT(static_cast<int32_t>(rounded), parts.base, parts.digits, parts.placement, parts.sign, target);
    }
    case 'P':
        return SYFBIN(value, parts.placement, parts.sign, target);
    default:
        return SYFREL(value, parts.kind, parts.digits, parts.exponent_digits, parts.placement, parts.sign,
                      parts.multiple, target);
    }
}

int32_t field_length(std::span<char> field) { return narrow<int32_t>(field.size()); }

}  // namespace

int32_t SYFMTI(int32_t value, std::string_view format, std::span<char> field) {
    FormatParts parts;
    // A blank format falls back to plain "I"; SYFMTR falls back to "G6M" in the same way.
    if (!SYFMTW(trim_right(format).empty() ? std::string_view("I") : format, field_length(field), parts)) {
        return write_slash(field);
    }
    if (parts.kind != 'I') return format_with_parts(static_cast<float>(value), parts, field);
    return SYFINT(value, parts.base, parts.digits, parts.placement, parts.sign, placement_field(parts, field));
}

int32_t SYFMTR(float value, std::string_view format, std::span<char> field) {
    FormatParts parts;
    if (!SYFMTW(trim_right(format).empty() ? std::string_view("G6M") : format, field_length(field), parts)) {
        return write_slash(field);
    }
    return format_with_parts(value, parts, field);
}

bool TXTTOI(std::string_view text, int32_t& value) {
    int32_t used = 0;
    // Only the character right after the number is checked: "12 AB" reads as 12, "12AB" fails.
    if (!SYRINT(text, value, used) || (static_cast<std::size_t>(used) < text.size() && text[used] != ' ')) {
        // Replaces the status SYRINT may have set, so an out-of-range number ends as NAN too. The
        // value is cleared because "12AB" has already stored 12.
        set_keyword_status("NAN");
        value = 0;
        return false;
    }
    return true;
}

bool TXTTOR(std::string_view text, float& value) {
    int32_t used = 0;
    // Takes all that SYRREL reads, powers of two included: "2B3" gives 16. "1.5 X" gives 1.5, and
    // "1.5X" fails.
    if (!SYRREL(text, value, used) || (static_cast<std::size_t>(used) < text.size() && text[used] != ' ')) {
        set_keyword_status("NAN");
        value = 0;
        return false;
    }
    return true;
}

}  // namespace krv
