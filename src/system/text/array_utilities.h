#pragma once
// Copies of the routine layer's fixed-size values (element references,
// vectors, matrices, transformations, counted lists), a bounded append with
// truncation reporting, and small utilities: pseudo-random numbers, clearing
// a bit, swapping bytes, a lower-casing copy, the keyword parser's status
// ordinal and the G-form real.
//
// Every copy behaves as if through a temporary, so the source and the
// destination may overlap.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

void FCOPY(std::span<int32_t, 2> destination, std::span<const int32_t, 2> source);   // a reference
void VCOPY(std::span<float, 3> destination, std::span<const float, 3> source);       // a vector
void MCOPY(std::span<float, 9> destination, std::span<const float, 9> source);       // a 3 x 3 matrix
void MTCOPY(std::span<const float, 12> source, std::span<float, 12> destination);    // a transformation

// The count word of the source and that many words after it (as far as both
// arrays reach).
void NCOPY(std::span<int32_t> destination, std::span<const int32_t> source);

// n words (as far as both arrays reach).
void IWCOPY(std::span<int32_t> destination, std::span<const int32_t> source, int32_t n);

// Appends up to n words of source after position index of destination, whose
// size is given (and limited to the array): words go to index + 1, index + 2,
// ... and index is left at the last word written. truncated is 1 when not all
// n words fitted; then, with bit value 2 of kModelBuildingFlag set, "Data
// truncation has occurred" goes to the channel "DEBUG".
void TCOPY(std::span<const int32_t> source, int32_t n, std::span<int32_t> destination,
           int32_t& index, int32_t size, int32_t& truncated);

// Clears bit number bit (from 1; bit 1 is the lowest of word 1) of the first
// count words; bit is set to -1 when it lies beyond them.
void BITCLR(std::span<int32_t> set, int32_t& bit, int32_t count);

// Swaps the two bytes of every 16-bit half of n words.
void BYTSWP(std::span<const int32_t> source, std::span<int32_t> destination, int32_t n);

// Copies the source with A to Z made lower case, blank-filling the rest of the
// destination; answers the destination.
std::span<char> LOWCPY(std::span<char> destination, std::string_view source);

// The next pseudo-random number of the minimal standard generator, which is
// also the new seed; a seed below 1 is first replaced by one from the clock.
int32_t RNDNUM(int32_t& seed);

// A pseudo-random integer from min(a, b) to max(a, b).
int32_t RNDINT(int32_t a, int32_t b, int32_t& seed);

// The place of the keyword parser's last status in AOK, NCS, KNR, INF, RNF,
// IKS, TMP, NEP, CNF, NAN, OOR, from 0; -1 for any other.
int32_t KWSTAT();

// The real in G form with the digits and placement word; answers the
// characters written, or 1 when the placement is M and the value did not fit.
int32_t SYFMTG(float value, int32_t digits, std::string_view placement, std::span<char> text);

}  // namespace krv
