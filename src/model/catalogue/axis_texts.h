#pragma once
// The catalogue's values as the user wrote them: a four-word dimension as
// its keywords and numbers (PARTXT), one argument word of a dimension
// (DECTXT), an axis digit as its letter (XYZTXT), and any catalogue value
// attribute of the current element (CATTXT, catalogue_queries.h). Texts are
// one character a word, cut at the caller's room. Statuses: 0, 220 an
// argument word outside its ranges, 223 an empty or malformed value.
// Implemented in pplib/value_texts.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kTextWordOutOfRange = 220;
inline constexpr int32_t kTextMalformed = 223;

// The axis letter, "-" before it for digits 4 to 6; a blank for any other
// digit. The room is not read: the text is at most two characters.
void XYZTXT(int32_t digit, std::span<int32_t> text, int32_t room, int32_t& length);
void DECTXT(int32_t word, std::span<int32_t> text, int32_t room, int32_t& length, int32_t& status);
void PARTXT(std::span<const int32_t, 4> dimension, std::span<int32_t> text, int32_t& length, int32_t& status);

}  // namespace krv
