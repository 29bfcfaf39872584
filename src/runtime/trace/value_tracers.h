#pragma once
// Value tracing of the routine layer: a label, then a value, on the tracer's
// pending line. The label is indented to the call depth first; with end_line
// the line is ended after the value. Nothing is written unless the tracer's
// value output is active.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Integer arrays: line end, then rows of up to 5 values right-aligned in 12.
void MTRIAR(std::string_view label, std::span<const int32_t> values);
// Characters held one per word.
void MTRCAR(std::string_view label, std::span<const int32_t> text, bool end_line);
void MTRINT(std::string_view label, int32_t value, bool end_line);
// Logical arrays (lowest bit tested): line end, then rows of up to 10 values
// as "True  " or "False ".
void MTRLAR(std::string_view label, std::span<const int32_t> values);
void MTRLOG(std::string_view label, bool value, bool end_line);
// Real arrays: as integer arrays, fixed with 2 decimals.
void MTRRAR(std::string_view label, std::span<const float> values);
void MTRREL(std::string_view label, float value, bool end_line);
void MTRTXT(std::string_view label, std::string_view text, bool end_line);
void MTRLAB(std::string_view label);
// Name-code arrays: line end, then rows of up to 10 names of 7 characters.
void MTRHAR(std::string_view label, std::span<const int32_t> codes);
// The code's name in a 7-character field.
void MTRHSH(std::string_view label, int32_t code, bool end_line);
// An element reference of two words as "=" first "/" second.
void MTRREF(std::string_view label, std::span<const int32_t, 2> reference, bool end_line);
void MTREOL();
void MTRTAB(int32_t column);

// The layouts, shared by the routine layer and MTR_Entry. Each writes only
// while value output is active.
namespace trace_values {
void integer(int32_t value);                          // where the line stands
void integer_rows(std::span<const int32_t> values);
void unsigned_rows(std::span<const uint32_t> values);
void real(double value);                              // indented, 2 decimals
void real_rows(std::span<const float> values);
void real_rows(std::span<const double> values);
void text(std::string_view text);                     // indented
void word_characters(std::span<const int32_t> words); // indented, low 8 bits
void logical(bool value);                             // indented
void logical_rows(std::span<const int32_t> values);
void name_code(int32_t code);                         // indented, 7 characters
void name_code_rows(std::span<const int32_t> codes);
void reference(int32_t first, int32_t second);        // indented
void end_line();
void tab_to(int32_t column);
}  // namespace trace_values

}  // namespace krv
