#pragma once
// One-line text helpers of the routine layer.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// 1 when the texts are equal ignoring the case of a to z, a shorter text
// counting as blank-padded; else 0.
int32_t TXTEQU(std::string_view text1, std::string_view text2);

// Copies with a to z made upper case, blank-padded or cut to the target.
void UPCCPY(std::string_view source, std::span<char> target);

// The code (0 to 255) of the first character; 32 (a blank) for an empty text.
int32_t ICHAR0(std::string_view text);

// Copies the first character of source into target (a blank for an empty source).
void CHRCPY(std::span<char> target, std::string_view source);

void BLKFIL(std::span<char> text);

// Copies up to the zero byte (or the end of the source) and blank-fills the rest.
void CSTRBP(std::span<const char> terminated, std::span<char> text);

// Stores a value (an address) into an integer cell.
void SETPTR(intptr_t value, intptr_t& cell);

// A line holding one blank, then the text as a second line, on the console.
void SYCONW(std::string_view text);

}  // namespace krv
