#include "system/text/name_codes.h"

#include <algorithm>

namespace krv {
namespace {

// A length of 0 or less is no name; otherwise the characters within the limit
// are packed, as far as the caller handed them over (a missing word would only
// be a trailing blank, which changes nothing).
void pack_limited(std::span<const int32_t> text, int32_t length, int32_t limit, int32_t& code) {
    const int32_t n = std::min(length, limit);
    if (n <= 0) {
        code = kNoNameCode;
        return;
    }
    code = name_code_rule::pack_plain(text, std::min(static_cast<std::size_t>(n), text.size()));
}

// "NULL" for code 0, asterisks for anything else that has no name here.
void write_substitute(int32_t code, std::span<int32_t> field, int32_t& text_length) {
    static constexpr std::string_view kNull = "NULL  ";
    const std::size_t n = std::min<std::size_t>(field.size(), kPlainNameLength);
    for (std::size_t i = 0; i < n; ++i) field[i] = code == kNoNameCode ? kNull[i] : '*';
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(n), field.end(), ' ');
    text_length = 0;
}

// Writes the plain name; false when the field is too short for it.
bool write_plain(int32_t code, std::span<int32_t> field, int32_t& text_length) {
    int32_t rest = code - kBlankNameCode;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const int32_t digit = rest % 27;
        const auto position = static_cast<int32_t>(i + 1);
        if (digit > 0 && position <= kPlainNameLength) {
            field[i] = digit + 64;
            text_length = position;
        } else {
            field[i] = ' ';
        }
        rest /= 27;
    }
    return rest == 0;
}

// Writes ':' and the key's four 6-bit characters; false when the field is too
// short for them. The bits above the 24 are not shown.
bool write_colon(int32_t code, std::span<int32_t> field, int32_t& text_length) {
    int32_t rest = (code - kLastPlainNameCode) & 0xFFFFFF;
    field[0] = ':';
    text_length = 1;
    const std::size_t end = std::min<std::size_t>(field.size(), 1 + kColonNameLength);
    for (std::size_t i = 1; i < end; ++i) {
        const int32_t value = rest % 64;
        if (value > 0) {
            field[i] = value + 32;
            text_length = static_cast<int32_t>(i + 1);
        } else {
            field[i] = ' ';
        }
        rest /= 64;
    }
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(end), field.end(), ' ');
    return rest == 0;
}

}  // namespace

void HSHPK4(std::span<const int32_t> text, int32_t length, int32_t& code) { pack_limited(text, length, 4, code); }

void HSHPK6(std::span<const int32_t> text, int32_t length, int32_t& code) {
    pack_limited(text, length, kPlainNameLength, code);
}

void HSHTXT(int32_t code, std::span<int32_t> text, int32_t field_length, int32_t& text_length) {
    text_length = 0;
    if (field_length <= 0) return;
    const std::span<int32_t> field = text.first(std::min(static_cast<std::size_t>(field_length), text.size()));
    if (field.empty()) return;
    bool written = false;
    if (code > kBlankNameCode && code <= kLastPlainNameCode) {
        written = write_plain(code, field, text_length);
    } else if (code > kLastPlainNameCode) {
        written = write_colon(code, field, text_length);
    }
    if (!written) write_substitute(code, field, text_length);
}

}  // namespace krv
