#pragma once
// Four-character keys held one character per word, the numbered "SP" symbol
// keys, and decimal digit fields of packed option words.
// Implemented in iso_keys.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

inline constexpr int32_t kIsoKeyChars = 4;

// Whether the first four characters of the text (blank-padded) equal the
// first four words of the key.
bool EQKEY(std::string_view key, std::span<const int32_t> words);
// The same over the first count characters; a count outside 1..4 compares four.
bool EQKEYN(std::string_view key, std::span<const int32_t> words, int32_t count);
// result 0 when the key is "nnSP" with nn a whole number from 1 to 13, else 1.
void SPKNUM(std::string_view key, int32_t& result);

// The field of length digits from position (1: the units digit) of the value,
// with the value's sign.
int32_t DIGGET(int32_t value, int32_t position, int32_t length);
// Changes the value so that the field reads the new one.
void DIGSET(int32_t& value, int32_t position, int32_t length, int32_t field);

}  // namespace krv
