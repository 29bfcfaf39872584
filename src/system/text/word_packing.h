#pragma once
// Texts packed into 32-bit words, four characters to a word with the first
// character in the most significant byte, as the kernel's name and header words,
// message records and memory-area elements hold them.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Packs the text into words, the last word filled with zero bytes, at most
// words.size() words. Answers the number of words written.
int32_t PACKTX(std::string_view text, std::span<int32_t> words);

// The same for a text held one character per word (the low byte of each).
int32_t PACKWD(std::span<const int32_t> characters, std::span<int32_t> words);

// Unpacks characters into text until a zero byte, the end of the words or the
// end of the text; blank-fills the rest. Answers the number of characters.
int32_t UNPKTX(std::span<const int32_t> words, std::span<char> text);

// The same; complete is false when the text was too short for all characters.
int32_t UNPKTV(std::span<const int32_t> words, std::span<char> text, bool& complete);

// Unpacks into a text held one character per word, stopping at a zero byte;
// complete is false when the array was too short. Answers the number of characters.
int32_t UNPKWA(std::span<const int32_t> words, std::span<int32_t> characters, bool& complete);

// Copies min(source, target) words reversing the four bytes of each; source and
// target may be the same words.
void SWPWRD(std::span<const int32_t> source, std::span<int32_t> target);

}  // namespace krv
