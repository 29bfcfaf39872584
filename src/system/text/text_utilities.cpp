// Blank-padded texts and texts held one character per word.
#include "system/text/text_utilities.h"

#include <algorithm>

#include "support/narrow.h"
#include "system/text/fixed_text.h"

namespace krv {

int32_t LENTRM(std::string_view text) { return narrow<int32_t>(trim_right(text).size()); }

int32_t INTTXT(std::span<const int32_t> words, std::span<char> text) {
    std::size_t n = std::min(words.size(), text.size());
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<char>(words[i] & 0xFF);
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(n), text.end(), ' ');
    return static_cast<int32_t>(n);
}

int32_t TXTINT(std::string_view text, std::span<int32_t> words) {
    std::size_t n = std::min(text.size(), words.size());
    for (std::size_t i = 0; i < n; ++i) words[i] = static_cast<unsigned char>(text[i]);
    return static_cast<int32_t>(n);
}

int32_t UNPKWD(std::span<const int32_t> packed, std::span<int32_t> words) {
    std::size_t n = 0;
    for (int32_t word : packed) {
        auto bits = static_cast<uint32_t>(word);
        for (int shift = 24; shift >= 0; shift -= 8) {
            auto c = static_cast<int32_t>((bits >> shift) & 0xFF);
            if (c == 0 || n == words.size()) return static_cast<int32_t>(n);
            words[n++] = c;
        }
    }
    return static_cast<int32_t>(n);
}

std::span<char> SYCPYN(std::span<char> destination, std::string_view text) {
    std::size_t n = std::min(destination.size(), text.size());
    for (std::size_t i = 0; i < n; ++i) {
        char c = text[i];
        destination[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    std::fill(destination.begin() + static_cast<std::ptrdiff_t>(n), destination.end(), ' ');
    return destination;
}

}  // namespace krv
