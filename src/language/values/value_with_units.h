#pragma once
// Numbers that carry a unit: the compiled block of a number typed with its
// unit (millimetres, metres, inches, feet or a unit the project defines, for a
// length, an area or a volume), evaluated in millimetres and written back as
// text. The block is a run of words whose first word is its length:
//
//   2, 3, 4  the mantissa: 2 ^ (word 4) x (word 2 / 32768 + word 3 / 2 ^ 30)
//   5        a decimal exponent E: the value is multiplied by 10 ^ E
//   6        the dimension: 6 or 7 a plain number, 11 a length, 12 an area,
//            13 a volume
//   7        for 11 to 13 the unit: 1 mm, 2 m, 3 inches, 4 feet, 5 a named
//            unit, whose name follows from word 8 as a count and characters
//
// Statuses are messages of module 2: 303 the value is out of range, 304 a
// dimension or unit word that is not one of these (or a block too short for
// what its words say), 306 a unit name no definition has, 307 a unit with an
// offset used for an area or a volume.
// Implemented in vallib/.
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

inline constexpr int32_t kValueOutOfRange = 303;
inline constexpr int32_t kBadValueBlock = 304;
inline constexpr int32_t kUnknownUnitName = 306;
inline constexpr int32_t kOffsetUnitPowered = 307;

// The dimension code of a plain number or a named unit's value.
inline constexpr int32_t kUnconvertedLength = name_code("UNKN");

// The block's value in millimetres (raised to the power of its dimension),
// the dimension code that goes with it (the current distance unit for mm, m,
// inches and feet, kUnconvertedLength otherwise; feet and inches reported as
// inches) and the power (0 for a plain number, else 1 to 3).
void VLEVST(std::span<const int32_t> block, int32_t& dimension, float& value, int32_t& power, int32_t& status);
// A plain whole-number literal's value as VLEVST gives it (status 0, no unit
// and no power), found in integers; false for any other block, which VLEVST
// must evaluate.
bool vl_whole_literal(std::span<const int32_t> block, float& value);
// Tests only: false evaluates whole numbers through the general arithmetic
// too, as before their integer path.
void vl_set_whole_numbers_exact(bool on);

// The literal as text with its unit words, blank-padded into the field, and
// its length.
void VLRTXT(std::span<const int32_t> block, std::span<char> text, int32_t& length, int32_t& status);

// A plain whole number (dimension 6 or 7, no exponent) written as VLRTXT
// writes it, but not padded, and its length; false for any other block (or
// a field too small), which VLRTXT must write.
bool whole_number_text(std::span<const int32_t> block, std::span<char> text, int32_t& length);

// "VALLIB 1.0", blank-padded, and its length.
void VLBANN(std::span<char> text, int32_t& length);

}  // namespace krv
