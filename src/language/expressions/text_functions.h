#pragma once
// The library routines of the interpreter's operators on macro variables,
// texts and conversions (opcode families 12, 13 and 14) that read macro
// variables for them and for the compile actions, and that write values as
// text. Implemented in exprlib/.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The value of the variable named by the group (kind, index, n, n
// characters), or of element index of the array of that name, as text;
// found false when the engine cannot give it (the name then set as message
// insert 1 where the engine says the variable is, or is not, an array).
void EXGVAR(std::span<const int32_t> name, std::span<int32_t> text, int32_t& length, bool& found);
void EXGARR(std::span<const int32_t> name, int32_t index, std::span<int32_t> text, int32_t& length, bool& found);
// Sets message insert 1 to the variable's name, with "[index]" when
// with_index and the group names an array element (EXIVAR) or always
// (EXIARR).
void EXIVAR(std::span<const int32_t> name, bool with_index);
void EXIARR(std::span<const int32_t> name, int32_t index);
// The text read as a real number (the rest of the text blank); not numeric
// for an empty text.
void EXNUMB(std::span<const int32_t> text, int32_t length, float& value, bool& numeric);

// The variable exists (or is an array); the array element exists.
void EXVDEF(std::span<const int32_t> name, bool& defined);
void EXADEF(std::span<const int32_t> name, int32_t index, bool& defined);
// An array variable's number of elements, or the widest display width of its
// element texts: 454 for a group naming an element, 452 when the variable is
// not an array, 475 for any other failure (count 0, the name set as insert 1).
void EXASIZ(std::span<const int32_t> name, int32_t& count, int32_t& status);
void EXAWID(std::span<const int32_t> name, int32_t& width, int32_t& status);
// A text read as a logical: the prefixes of TRUE and FALSE in either case, or
// a number (0 false); valid false for anything else, the empty text included.
void EXLOG(std::span<const int32_t> text, int32_t length, bool& logical, bool& valid);

// A distance as text in the current distance unit (value with its unit code).
void EXDIST(float value, int32_t unit, std::span<int32_t> text, int32_t& length, int32_t& status);
// A distance in inches as feet, inches and fractions, at most 50 characters:
// feet, marks (' - " and blanks), fraction with denominator n (else n
// decimals), zero feet written.
inline constexpr std::size_t kFeetInchTextLimit = 50;
void EXDST6(float value, bool feet, bool marks, bool fraction, int32_t n, bool zero_feet, std::span<int32_t> text,
            int32_t& length);
// An element's name or reference, a logical, a position or direction (with a
// format "D0" to "D6", or none), and an orientation given by three angles, as
// the query output writes them; 443 for any other format.
void EXSTRF(std::span<const int32_t, 2> reference, std::span<int32_t> text, int32_t& length);
void EXSTRL(bool logical, std::span<int32_t> text, int32_t& length);
void EXSTRP(std::span<const float, 3> values, bool position, std::span<const int32_t> format, int32_t format_length,
            std::span<int32_t> text, int32_t& length, int32_t& status);
void EXSTRO(std::span<const float, 3> angles, std::span<int32_t> text, int32_t& length);

}  // namespace krv
