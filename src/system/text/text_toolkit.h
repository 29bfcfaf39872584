#pragma once
// The routine layer's string toolkit (source directory "ascii"): trimming,
// splitting, searching, replacing, counting, extracting, wildcard matching,
// comparing, number texts and the text form of element references.
//
// Texts held one character per 32-bit word come in as std::span<const int32_t>
// (the span's size is the text's length) and go out into a caller's
// std::span<int32_t> together with a length; the span's size is the room the
// caller has, and no routine writes past it. A counted text is a span whose
// first word holds the length and whose following words hold the characters.
// Implemented in display_columns.cpp, name_code_text.cpp, real_text.cpp,
// reference_text.cpp, text_pieces.cpp, text_search.cpp, text_split.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Fixed work areas: a result that would outgrow one is cut at its size.
inline constexpr std::size_t replace_work_area = 1008;   // ASREPL result
inline constexpr std::size_t wildcard_work_area = 256;   // ASWILD text and pattern
inline constexpr std::size_t split_code_area = 32768;    // ASSPLT text in codes
inline constexpr std::size_t split_separator_area = 120; // ASSPLT separator in codes
inline constexpr std::size_t display_cut_area = 1000;    // ASEX16 bytes
inline constexpr std::size_t part_list_capacity = 4096;  // ASPART word list

// ASSTRG's answer for a format it cannot use.
inline constexpr int32_t bad_number_format_error = 443;

// Trims runs of trim_char. Options: L/l leading run, T/t/R/r trailing run,
// M/m every run reduced to one; other letters are ignored.
void ASTRIM(std::span<const int32_t> source, std::string_view options, int32_t trim_char,
            std::span<int32_t> result, int32_t& result_length);

// Splits text into a word list (per entry a length word then its characters).
// separator is a counted text; a count of 0 splits at runs of white space.
// used is the number of list words filled; status 0 done, 1 the list is full
// (used then counts the entries that fitted).
void ASSPLT(std::span<const int32_t> text, std::span<const int32_t> separator,
            std::span<int32_t> list, int32_t& used, int32_t& status);

// Replaces occurrences of searched by replacement. start >= 0 scans from the
// front, start < 0 from the back; count 0 replaces all from the start
// occurrence on, otherwise |count| of them.
void ASREPL(std::span<const int32_t> text, std::span<const int32_t> searched,
            std::span<const int32_t> replacement, int32_t start, int32_t count,
            std::span<int32_t> result, int32_t& result_length);

// First occurrence of searched: its first and last positions (1-based) and
// true; both positions text length + 1 and false when absent.
void ASFIND(std::span<const int32_t> text, std::span<const int32_t> searched, int32_t& first,
            int32_t& last, bool& found);

// Equal texts; mode 1 ignores trailing blanks of both.
bool ASCOMP(std::span<const int32_t> a, std::span<const int32_t> b, int32_t mode);

// Equal lengths and equal words.
bool ASEQUL(std::span<const int32_t> a, std::span<const int32_t> b);

// Characters from..to (1-based, clamped to the text).
void ASEXTR(std::span<const int32_t> text, int32_t from, int32_t to, std::span<int32_t> result,
            int32_t& result_length);

// Display columns from..to of a code text, never cutting a double-byte
// character.
void ASEX16(std::span<const int32_t> codes, int32_t from, int32_t to, std::span<int32_t> result,
            int32_t& result_length);

// Wildcard match of text against pattern (trailing blanks of the pattern
// ignored). status is always 0.
void ASWILD(std::span<const int32_t> text, std::span<const int32_t> pattern, int32_t many,
            int32_t one, bool& matched, int32_t& status);

// Non-overlapping occurrences of searched, scanning from the front.
void ASCOUN(std::span<const int32_t> text, std::span<const int32_t> searched, int32_t& count);

// A real as the macro language prints it. format is empty (precision chosen by
// magnitude) or "D"/"d" and a digit 0 to 6; anything else gives status 443
// and an empty result.
void ASSTRG(float value, std::span<const int32_t> format, std::span<int32_t> result,
            int32_t& result_length, int32_t& status);

// Part number part (negative counts from the end) of text split at the first
// character of separator (white space when separator is empty).
void ASPART(std::span<const int32_t> text, int32_t part, std::span<const int32_t> separator,
            std::span<int32_t> result, int32_t& result_length);

// Copies text doubling every apostrophe; length 0 when the result does not fit.
void ASQUOT(std::span<const int32_t> text, std::span<int32_t> result, int32_t& result_length);

// An element reference as "=" first word "/" second word.
void UTRFAS(std::span<const int32_t, 2> reference, std::span<int32_t> result, int32_t& length);
void UTRFCH(std::span<const int32_t, 2> reference, std::span<char> field, int32_t& length);

// Reads "=n/m" into a reference; a part that does not read gives 0, a text
// without "/" two zeros.
void UTCHRF(std::string_view text, std::span<int32_t, 2> reference);

// An integer written from position 1 of a field of width characters; a field
// of "*" and length 0 when it does not fit. The rest of the field is kept.
void UTINTA(int32_t value, std::span<int32_t> field, int32_t width, int32_t& length);

// Puts text in front of the first used characters of field.
void ASPRFX(std::string_view text, std::span<char> field, int32_t& used);

// A name code as five display characters; "word " for a code of 0 or below.
void UTHSWD(int32_t code, std::span<int32_t, 5> text);

// Position (1-based) of character, searched from the front (direction >= 0)
// or from the back; 0 when absent.
void ASINDX(std::span<const int32_t> text, int32_t direction, int32_t character,
            int32_t& position);

}  // namespace krv
