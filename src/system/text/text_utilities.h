#pragma once
// Blank-padded texts and texts held one character per 32-bit word (the
// character code in the low byte of each word).
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Length of the text without its trailing blanks; 0 for an all-blank text.
int32_t LENTRM(std::string_view text);

// Copies min(words, text) characters (the low byte of each word) into text and
// blank-pads the rest; answers the number copied.
int32_t INTTXT(std::span<const int32_t> words, std::span<char> text);

// Copies min(text, words) characters into words, one code 0 to 255 per word;
// answers the number copied.
int32_t TXTINT(std::string_view text, std::span<int32_t> words);

// Unpacks words holding four characters each, highest byte first, into one
// character per word; stops at the first zero byte or when words is full.
// Answers the number of characters.
int32_t UNPKWD(std::span<const int32_t> packed, std::span<int32_t> words);

// Copies text into destination with a to z made upper case, blank-padded;
// answers destination.
std::span<char> SYCPYN(std::span<char> destination, std::string_view text);

}  // namespace krv
