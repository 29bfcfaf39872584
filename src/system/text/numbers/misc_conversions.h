#pragma once
// Small numeric and text conversions shared by the routine layer.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Greatest common divisor by Euclid with truncating remainders; its sign
// follows from the remainders (gcd of 4 and -6 is -2).
void IGCD(int32_t a, int32_t b, int32_t& result);

// A real from a packed value: 2 to the power exponent times
// (high / 32768 + low / 1073741824).
void MKREAL(float& result, int32_t high, int32_t low, int32_t exponent);

// A real held in three integers: x = (mantissa + fraction / 32768) times 2 to
// the power (exponent - 15). The exponent is the truncated quotient of ln|x|
// and a single-precision ln 2 that is a little large, plus one, so an exact
// power of two from 2 upward gets mantissa 32768 (2.0: 32768, 0, 1). The sign
// is carried by mantissa and fraction; 0 gives three zeros.
void RLSPLT(float x, int32_t& mantissa, int32_t& fraction, int32_t& exponent);

// The characters of the text, at most limit of them, through the one-word-per-
// character form into bytes of the local single-byte code page; answers what
// the code-page conversion answers (the bytes written). The middle form holds
// 1024 characters: a longer text is cut there.
int32_t TXTLCP(std::string_view text, int32_t limit, std::span<char> result);

// Nearest integer, halves away from zero, clamped to -2000000000..2000000000;
// 0 for a value that is not a number.
int32_t NINTCL(float value);

// An element-name token held one character per word (word 0 its character
// count n with the leading "/", then the characters) into the byte text
// without the "/", in the language's character mode; length = n - 1. The text
// is blanked first.
void TXTLOC(std::span<const int32_t> token, std::span<char> text, int32_t& length);

}  // namespace krv
