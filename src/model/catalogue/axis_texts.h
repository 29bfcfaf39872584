#pragma once
// The texts of the parts of a p-line axis code: an axis digit and a
// catalogue dimension reference, one character a word, at most room words;
// length is the number written.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

void XYZTXT(int32_t digit, std::span<int32_t> text, int32_t room, int32_t& length);
void DECTXT(int32_t reference, std::span<int32_t> text, int32_t room, int32_t& length);

}  // namespace krv
