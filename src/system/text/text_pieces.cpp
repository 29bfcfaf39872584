// Trimming, extracting, comparing, quoting and prefixing texts, and integers
// written into texts held one character per word.
#include <algorithm>
#include <vector>

#include "support/narrow.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/text_toolkit.h"
#include "system/text/word_text.h"

namespace krv {

using word_text::Text;

void ASTRIM(Text source, std::string_view options, int32_t trim_char, std::span<int32_t> result,
            int32_t& result_length) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/ASTRIM");
    bool leading = false;
    bool trailing = false;
    bool multiple = false;
    for (char option : options) {
        switch (option) {
            case 'L': case 'l': leading = true; break;
            case 'T': case 't': case 'R': case 'r': trailing = true; break;
            case 'M': case 'm': multiple = true; break;
            default: break;
        }
    }
    std::size_t n = 0;
    std::size_t last_kept = 0;  // length up to the last copied character that is not trim_char
    for (std::size_t i = 0; i < source.size() && n < result.size(); ++i) {
        const int32_t c = source[i];
        if (c == trim_char) {
            if (leading && n == 0) continue;
            if (multiple && i > 0 && source[i - 1] == trim_char) continue;
        }
        result[n++] = c;
        if (c != trim_char) last_kept = n;
    }
    result_length = static_cast<int32_t>(trailing ? last_kept : n);
}

void ASEXTR(Text text, int32_t from, int32_t to, std::span<int32_t> result,
            int32_t& result_length) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/ASEXTR");
    const int64_t first = std::max<int64_t>(from, 1);
    const int64_t last = std::min<int64_t>(to, static_cast<int64_t>(text.size()));
    if (last < first) {
        result_length = 0;
        return;
    }
    word_text::copy_out(text.subspan(static_cast<std::size_t>(first - 1),
                                     static_cast<std::size_t>(last - first + 1)),
                        result, result_length);
}

bool ASEQUL(Text a, Text b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

bool ASCOMP(Text a, Text b, int32_t mode) {
    if (mode == 1) return ASEQUL(word_text::without_trailing_blanks(a), word_text::without_trailing_blanks(b));
    return ASEQUL(a, b);
}

void ASQUOT(Text text, std::span<int32_t> result, int32_t& result_length) {
    constexpr int32_t apostrophe = '\'';
    const std::size_t needed =
        text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), apostrophe));
    if (needed > result.size()) {
        result_length = 0;
        return;
    }
    std::size_t n = 0;
    for (int32_t c : text) {
        result[n++] = c;
        if (c == apostrophe) result[n++] = c;
    }
    result_length = static_cast<int32_t>(n);
}

void ASPRFX(std::string_view text, std::span<char> field, int32_t& used) {
    const std::size_t room = field.size();
    const std::size_t put = std::min(text.size(), room);
    const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(std::max(used, 0)),
                                                   room - put);
    std::copy_backward(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(kept),
                       field.begin() + static_cast<std::ptrdiff_t>(kept + put));
    std::copy_n(text.begin(), put, field.begin());
    used = static_cast<int32_t>(put + kept);
}

void UTINTA(int32_t value, std::span<int32_t> field, int32_t width, int32_t& length) {
    const std::size_t room = std::min<std::size_t>(static_cast<std::size_t>(std::max(width, 0)),
                                                   field.size());
    // Digits from the least significant, in 64 bits so that the most negative
    // value has a magnitude too.
    int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
    std::vector<int32_t> digits;
    do {
        digits.push_back(static_cast<int32_t>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    if (value < 0) digits.push_back('-');
    if (digits.size() > room) {
        std::fill_n(field.begin(), room, static_cast<int32_t>('*'));
        length = 0;
        return;
    }
    std::reverse_copy(digits.begin(), digits.end(), field.begin());
    length = narrow<int32_t>(digits.size());
}

}  // namespace krv
