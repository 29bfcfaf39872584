#pragma once
// Conversions between the engine's text forms: byte texts, texts of one
// character per 32-bit word (as STRING values hold them), counted word texts
// (the count in the first word) and the routine layer's name descriptors.
// Implemented in text_forms.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The low byte of each word, then a NUL, cut to fit the output.
void zek_chars_from_words(std::span<const int32_t> words, std::span<char> out);
// Each byte unsigned into a word, at most out.size(); answers the length.
int32_t zek_words_from_chars(std::string_view text, std::span<int32_t> out);
// The length (cut to the size less one) in word 0, the bytes after it.
void zek_counted_words_from_chars(std::string_view text, std::span<int32_t> out);
// The name of a descriptor (kind, index, length, one character per word):
// the low bytes of the words after the length, no more than it holds.
std::string zek_name_from_descriptor(std::span<const int32_t> descriptor);
// The name without its '!' characters; answers their number less one (-1 for
// none, 0 a local name, 1 a global one).
int32_t zek_strip_bangs(std::string_view name, std::string& out);
// Decimal text: a minus sign for a negative value, no leading zeros.
std::string zek_format_int(int32_t value);
// 10 to the power n; 1 for n of 0 or less.
double zek_power_of_ten(int32_t n);

}  // namespace krv
