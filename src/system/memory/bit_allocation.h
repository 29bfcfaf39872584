#pragma once
// Numbers taken from a set held as bits of 32-bit words.
#include <cstdint>
#include <span>

namespace krv {

// Takes the lowest clear bit of the first count words, sets it and answers its
// number counted from 1 over all words (word k, bit b from the least
// significant: (k - 1) x 32 + b); -1 when every bit is set.
void BITALC(int32_t count, std::span<int32_t> words, int32_t& number);

}  // namespace krv
