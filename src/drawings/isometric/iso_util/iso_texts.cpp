/*
 * Converts between plain texts, blank-filled fields and counted word arrays, cutting to the space
 * given.
 */
#include "drawings/isometric/iso_util/iso_texts.h"

#include <algorithm>

namespace krv {

std::string trimmed_text(std::string_view text) {
    // The explicit length 2 keeps the zero byte in the set; without it the literal would end at
    // the blank.
    const std::size_t end = text.find_last_not_of(std::string_view(" \0", 2));
    return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

std::string counted_to_text(std::span<const int32_t> counted) {
    if (counted.empty()) return {};
    // A count of 5 with only two words after it gives two characters; a negative count gives none.
    const auto n = std::min(static_cast<std::size_t>(std::max(counted[0], int32_t{0})), counted.size() - 1);
    std::string text(n, ' ');
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<char>(counted[i + 1] & 0xff);
    return text;
}

void text_to_counted(std::string_view text, std::span<int32_t> counted) {
    if (counted.empty()) return;
    const std::size_t kept = std::min(text.size(), counted.size() - 1);
    // Going through unsigned char keeps characters above 127 from becoming negative words.
    for (std::size_t i = 0; i < kept; ++i) counted[i + 1] = static_cast<unsigned char>(text[i]);
    counted[0] = static_cast<int32_t>(kept);
}

}  // namespace krv
