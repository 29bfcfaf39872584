#pragma once
// The terminal writer: the routine layer's line printer. Texts, characters and
// numbers are appended to one line buffer; every completed line goes to the
// current output channel. Long lines wrap at the width with "$" as the last
// character, and escape strings of multibyte text are closed before the wrap
// and reopened after it.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

inline constexpr int32_t kTerminalLineCapacity = 256;
inline constexpr int32_t kTerminalDefaultWidth = 120;

// The terminal line (a shared record).
struct TerminalLine {
    std::array<int32_t, kTerminalLineCapacity> buffer{};  // one character per word
    int32_t count = 0;
    int32_t width = kTerminalDefaultWidth;
};
TerminalLine& terminal_line();

// Texts.
void TTYIAR(std::span<const int32_t> text, int32_t length);
void TTYTXT(std::string_view text);
void TTYTRM(std::string_view text);  // without trailing blanks
void TTYLIN(std::string_view text);  // then ends the line
void TTYTRL(std::string_view text);  // without trailing blanks, then ends the line
void TTYCNT(std::span<const int32_t> counted);  // word 0 holds the count
void TTYCHR(int32_t code);
void TTYEOL();

// Numbers.
void TTYINT(int32_t value, int32_t width);
void TTYIN1(int32_t value);
void TTYREL(float value, int32_t width, int32_t decimals);
void TTYRRL(float value, int32_t width);
void TTYREF(std::span<const int32_t> reference);  // two words
void TTYFTI(float millimetres, int32_t width, int32_t denominator);
void TTYFIN(float millimetres, int32_t width);

// The line.
void TTYFLS();
void TTYINI();
int32_t TTYQWD();
// Set the width: 2 to 256 are taken; any other width is refused (false) and
// the width stays as it was.
bool TTYSWD(int32_t width);
bool TTYSTW(int32_t width);

// Helpers of the number writers. TTYDIG writes the digits of the integer
// right-aligned into the 20-character field (blanks before, "-" before the
// first digit) and sets start to the position (1-based) of its first character.
inline constexpr int32_t kDigitFieldSize = 20;
void TTYDIG(int32_t value, std::span<char, kDigitFieldSize> field, int32_t& start);
// Appends the next digits of the fraction, which is left holding the remainder.
void TTYFRC(float& fraction, int32_t digits);
// 1 for below 1,000, plus 1 for below 100, plus 1 for below 10.
int32_t TTYNDG(int32_t whole);

}  // namespace krv
