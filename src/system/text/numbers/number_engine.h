#pragma once
// The number engine: format words, integers in bases 10, 2, 8 and 16, reals in
// fixed, exponent, general and exact binary notation with correct decimal
// rounding (half up on the exact value), placement in a field with overflow
// marking, and the readers of integers and reals with the statuses NAN and OOR
// (kept in the keyword status).
//
// Fields are blank-padded: what a routine writes starts at the field's first
// character and the rest of the field is blanks.
// Implemented in number_format_word.cpp, number_reading.cpp,
// number_writing.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// A format word taken apart ("F2R10", "I3S", "E6m3", "G4", "P").
struct FormatParts {
    char kind = 'I';             // I (integer, any base), F, E, G or P
    int32_t digits = 1;          // minimum digits (I) or decimals (F, E, G)
    int32_t exponent_digits = 0; // digits of the mantissa before its point (E)
    int32_t base = 10;
    bool sign = false;           // always write a sign
    char placement = 'M';        // M, L, C or R
    int32_t width = 0;           // field width for L, C and R
    int32_t multiple = 0;        // exponent kept a multiple of this (engineering form)
};

// Reads a format word for a field of field_length characters. False when the
// word is invalid (the result of formatting is then "/").
bool SYFMTW(std::string_view word, int32_t field_length, FormatParts& parts);

// Places a text in the field: M writes it unchanged and answers its length;
// L, C and R fill the whole field and answer its length. A text longer than
// the field fills the field with "*".
int32_t SYFPLC(std::string_view text, char placement, std::span<char> field);

// An integer in the base, zero-padded to the minimum digits, with "-" for a
// negative value and "+" for a positive one when sign is set; then placed.
int32_t SYFINT(int32_t value, int32_t base, int32_t min_digits, char placement, bool sign,
               std::span<char> field);

// A real in F, E or G form; then placed. The double form works the same way
// on the exact value of the double.
int32_t SYFREL(float value, char kind, int32_t decimals, int32_t exponent_digits, char placement,
               bool sign, int32_t multiple, std::span<char> field);
int32_t SYFREL(double value, char kind, int32_t decimals, int32_t exponent_digits, char placement,
               bool sign, int32_t multiple, std::span<char> field);

// A real as an exact binary number: an integer mantissa, then "B" and the
// power of two when it is not 0; then placed.
int32_t SYFBIN(float value, char placement, bool sign, std::span<char> field);
int32_t SYFBIN(double value, char placement, bool sign, std::span<char> field);

// Reads an integer from the start of text; used is the number of characters
// taken. False with status NAN or OOR (value 0).
bool SYRINT(std::string_view text, int32_t& value, int32_t& used);

// Reads a real (decimal point, exponents E, D, e, d of ten and B, b of two).
// False with status NAN or OOR (value 0). The single-precision form refuses
// results above 3.4028230607370965E+38; the double form those beyond the
// largest double.
bool SYRREL(std::string_view text, float& value, int32_t& used);
bool SYRREL(std::string_view text, double& value, int32_t& used);

// Short forms: an integer in base 10, a real in F form with the decimals; the
// placement is a letter or a word whose first letter counts ("MINIMUM",
// "LEFT"). Answer the characters written; 1 when the placement is M and the
// number did not fit (the text then holds "*").
int32_t FLITOA(int32_t value, std::string_view placement, std::span<char> text);
int32_t SYFMTF(float value, int32_t decimals, std::string_view placement, std::span<char> text);

}  // namespace krv
