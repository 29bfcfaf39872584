#pragma once
// The routine layer's date-time stamp: four words (year; month; day x 24 +
// hour; minute x 60 + second) that order moments when compared word by word;
// four zeros is the empty stamp. Beside it the date and time texts of the
// current moment and the CLOCK command's state, which runs on across a module
// switch.
// Implemented in dates.cpp, clock_state.cpp, date_texts.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "system/text/dates/clock_timers.h"

namespace krv {

using DateStamp = std::array<int32_t, 4>;

// The status DATAIN gives a text it cannot read; the stamp must not be used.
inline constexpr int32_t kUnreadableDate = 491;

// Mode 1 the current local date and time, mode 2 the empty stamp; any other
// mode leaves the stamp alone.
void MAKDTM(std::span<int32_t, 4> stamp, int32_t mode);

// Reads "hh:mm dd mmm yyyy" (time and year optional; the current year when
// the year is left out) from a text held one character per word. status 0, or
// 491 for a text that does not name a real moment.
void DATAIN(std::span<const int32_t> text, int32_t length, std::span<int32_t, 4> stamp,
            int32_t& status);

// True when a is the same moment as b or later.
bool CMPDTM(std::span<const int32_t, 4> a, std::span<const int32_t, 4> b);

// True when the moment of text 2 is later than that of text 1; a text that
// does not read answers false with its status.
bool AFTERD(std::span<const int32_t> text1, int32_t length1, std::span<const int32_t> text2,
            int32_t length2, int32_t& status);

// The stamp as "hh:mm dd  mmm yyyy" cut to 17 characters into the blank-padded
// text; length 17.
void DECDAT(std::span<const int32_t, 4> stamp, std::span<char> text, int32_t& length);

// Texts of the current moment, cut to the text's length and blank-padded:
// the date as "5  Mar 2026" (11), the time as "hh:mm" (5), and day/month/year
// or month/day/year (10).
void DTMNOW(std::span<char> text, int32_t& length);
void TIMNOW(std::span<char> text, int32_t& length);
void DATDMY(std::span<char> text, int32_t& length);
void DATMDY(std::span<char> text, int32_t& length);

// Writes the current date and time on the terminal line and ends the line.
void DTMPRT();

// The CLOCK command's state (a shared record): an elapsed-time timer, a CPU
// timer and the input-output count at the last restart.
struct ClockRecord {
    TimerRecord elapsed{};
    TimerRecord cpu{};
    int32_t io_count = 0;
};
ClockRecord& clock_state();

inline constexpr std::size_t kClockWords = 9;

// Restarts the parts whose flag is 0: elapsed time, CPU time, the count.
void CLKSET(int32_t elapsed_flag, int32_t cpu_flag, int32_t count_flag);
// Seconds elapsed, CPU seconds and input-output operations since the restarts.
void CLKRED(float& elapsed, float& cpu, float& count);
// The state as nine words and back, for the module switch's communications file.
void CLKGET(std::span<int32_t, kClockWords> words);
void CLKPUT(std::span<const int32_t, kClockWords> words);

}  // namespace krv
