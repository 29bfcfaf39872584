/*
 * Converts text between characters and words holding one character each, and supplies small
 * helpers for names and numbers. The copies are bounded by both source and target, so longer text
 * is cut to fit.
 */
#include "language/macro/diagnostics/text_forms.h"

#include <algorithm>

namespace krv {

void zek_chars_from_words(std::span<const int32_t> words, std::span<char> out) {
    // Without this test the size less one would wrap round for an empty target.
    if (out.empty()) return;
    const std::size_t n = std::min(words.size(), out.size() - 1);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<char>(words[i] & 0xff);
    out[n] = '\0';
}

int32_t zek_words_from_chars(std::string_view text, std::span<int32_t> out) {
    const std::size_t n = std::min(text.size(), out.size());
    // Going through unsigned char keeps codes above 127 positive: 0xE9 becomes 233 even where char
    // is signed.
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<unsigned char>(text[i]);
    return static_cast<int32_t>(n);
}

void zek_counted_words_from_chars(std::string_view text, std::span<int32_t> out) {
    if (out.empty()) return;
    const std::size_t n = std::min(text.size(), out.size() - 1);
    out[0] = static_cast<int32_t>(n);
    for (std::size_t i = 0; i < n; ++i) out[i + 1] = static_cast<unsigned char>(text[i]);
}

// Word 2 holds the length and the characters start at word 3; a length beyond the words present is
// cut, so {0, 0, 9, 65, 66} gives "AB".
std::string zek_name_from_descriptor(std::span<const int32_t> descriptor) {
    if (descriptor.size() < 3) return {};
    const std::size_t held = descriptor.size() - 3;
    const std::size_t n = descriptor[2] < 0 ? 0 : std::min(static_cast<std::size_t>(descriptor[2]), held);
    std::string name(n, ' ');
    for (std::size_t i = 0; i < n; ++i) name[i] = static_cast<char>(descriptor[3 + i] & 0xff);
    return name;
}

int32_t zek_strip_bangs(std::string_view name, std::string& out) {
    out.clear();
    int32_t bangs = 0;
    for (const char c : name) {
        if (c == '!') {
            ++bangs;
        } else {
            out += c;
        }
    }
    // One less than the bangs removed: "A!B!" gives "AB" and 1, a name without any gives -1.
    return bangs - 1;
}

std::string zek_format_int(int32_t value) {
    // The magnitude in 64 bits: the most negative value has no positive twin.
    int64_t magnitude = value;
    const bool negative = magnitude < 0;
    if (negative) magnitude = -magnitude;
    std::string digits;
    // Digits come out lowest first, and the loop runs at least once so that 0 gives "0".
    do {
        digits += static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) digits += '-';
    std::reverse(digits.begin(), digits.end());
    return digits;
}

double zek_power_of_ten(int32_t n) {
    double result = 1.0;
    for (int32_t i = 0; i < n; ++i) result *= 10.0;
    return result;
}

}  // namespace krv
