#pragma once
// Small shared pieces of the routines on texts held one character per 32-bit
// word: character codes and the copy of a result into a caller's words.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv::word_text {

inline constexpr int32_t blank = 32;
inline constexpr int32_t tab = 9;
inline constexpr int32_t new_line = 10;

using Text = std::span<const int32_t>;

// The text without its trailing blanks.
inline Text without_trailing_blanks(Text text) {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == blank) --n;
    return text.first(n);
}

// Copies words into the caller's result, cut at its room and at limit, and sets
// the length to the number copied.
inline void copy_out(Text words, std::span<int32_t> result, int32_t& length,
                     std::size_t limit = SIZE_MAX) {
    std::size_t n = std::min({words.size(), result.size(), limit});
    std::copy_n(words.begin(), n, result.begin());
    length = static_cast<int32_t>(n);
}

// Copies a byte text into the caller's result, one code 0 to 255 per word.
inline void copy_out(std::string_view bytes, std::span<int32_t> result, int32_t& length) {
    std::size_t n = std::min(bytes.size(), result.size());
    for (std::size_t i = 0; i < n; ++i) result[i] = static_cast<unsigned char>(bytes[i]);
    length = static_cast<int32_t>(n);
}

// The used part of a counted text: its characters after the count word, never
// more than the span holds.
inline Text counted_characters(Text counted) {
    if (counted.empty() || counted[0] <= 0) return {};
    std::size_t n = std::min(static_cast<std::size_t>(counted[0]), counted.size() - 1);
    return counted.subspan(1, n);
}

}  // namespace krv::word_text
