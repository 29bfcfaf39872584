#pragma once
// Texts in the internal format: single-byte characters as they are, and the
// characters of a multibyte language as pairs of bytes inside escape strings
// opened by "&~" and closed by " &". The routines here measure, walk, cut and
// split such texts without ever parting a pair from its escape, and turn them
// into code texts (one code per character, 256 x first + second for a pair)
// and back.
//
// Texts are passed as spans whose size is the text's length; a span that
// receives output is the caller's capacity. Positions are 1-based.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Internal text to a code text; answers the number of codes stored (at most
// codes.size()).
int32_t CHMBT6(std::span<const int32_t> text, std::span<int32_t> codes);

// Code text to internal text, opening and closing escapes around runs of
// double-byte codes; stops at the first step that does not fit text.size().
// Answers the length written.
int32_t CHMB6T(std::span<const int32_t> codes, std::span<int32_t> text);

// Display length of an internal text (a pair counts two, markers none).
int32_t CHMBLG(std::span<const int32_t> text);
int32_t CHMBCL(std::string_view text);

// Width in columns of the widest line of a code text.
int32_t CHMBDW(std::span<const int32_t> codes);

// Segment kinds of CHMBXA.
inline constexpr int32_t kSegmentAny = 0;
inline constexpr int32_t kSegmentPlain = 1;
inline constexpr int32_t kSegmentEscape = 2;

// Finds the next segment of the wanted kind from position (1 on the first
// call): start and end of the segment, its kind, and position moved past it.
// False with start, end and found 0 when none is left.
bool CHMBXA(std::span<const int32_t> text, int32_t& position, int32_t& start, int32_t& end,
            int32_t wanted, int32_t& found);

// The first word of the text after leading blanks: its start, end and width in
// columns. In a multibyte edition a word runs on through escapes. False when
// there is no word or an escape is never closed.
bool CHMBXW(std::string_view text, int32_t& start, int32_t& end, int32_t& width);
bool CHMBAW(std::span<const int32_t> text, int32_t& start, int32_t& end, int32_t& width);

// Cuts the text to at most limit words without breaking a pair or an escape
// (an escape cut short is closed in place); answers the new length.
int32_t CHMBTR(std::span<int32_t> text, int32_t limit);

// Copies the first columns of text into result (blank-padded) and sets next to
// the position where the rest begins. An escape that has to be cut is closed in
// the result and reopened in text just before its first pair not taken, which
// is where next then points. False with next, written and taken 0 when columns
// is below 1 or above the text's length.
bool CHMBSS(std::span<char> text, int32_t columns, int32_t& next, std::span<char> result,
            int32_t& written, int32_t& taken);

}  // namespace krv
