#pragma once
// Small routines on texts held one character per 32-bit word, used by the
// administration login, date input, the query buffer and the variable and
// expression layers.
// Implemented in int_text_routines.cpp, name_code_text.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Squeezes runs of blanks to one and drops a blank left at the end.
// length is the text's length on entry and the new length on return.
void UTSTRP(std::span<int32_t> text, int32_t& length);

// Reads an optional "-" and decimal digits; 0 for any other character,
// clamped to +-2147483647.
void UTATOI(std::span<const int32_t> text, int32_t& value);

// Upper-cases a to z of a counted text (first word the length).
void UPCASE(std::span<int32_t> counted);

// The name code of the first four characters of a byte text.
int32_t UTHASS(std::string_view text);

// Reads the text form "=n/m" of an element reference; flag true when both
// numbers read.
void UTASRF(std::span<const int32_t> text, std::span<int32_t, 2> reference, bool& flag);

// Splits a counted text before the first occurrence of character: the part
// before it into first, the character and the rest into second (both counted
// texts, the span's size their capacity including the length word).
// status 0 done, 1 first would overflow, 2 second would overflow; when the
// character does not occur both come back empty.
void SPLITC(std::span<const int32_t> counted, int32_t character, std::span<int32_t> first,
            std::span<int32_t> second, int32_t& status);

}  // namespace krv
