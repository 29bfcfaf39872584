#pragma once
// The local time as eight integers, and interval timers of wall-clock and
// processor time.
#include <cstdint>

namespace krv {

struct TimeRecord {
    int32_t years_since_1900;
    int32_t month;        // 1 to 12
    int32_t day;          // of the month
    int32_t weekday;      // 0 = Sunday
    int32_t hour;
    int32_t minute;
    int32_t second;
    int32_t millisecond;
};

struct TimerRecord {
    int64_t seconds;       // wall clock
    int32_t milliseconds;  // 0 to 999
    int64_t user_cpu;      // user-mode processor time in 100-nanosecond units
};

// Fills the record from the local time.
void SYTIME(TimeRecord& time);

// Starts a timer.
void SYTIM0(TimerRecord& timer);

// Wall-clock seconds since SYTIM0: whole seconds plus milliseconds / 1000.
void SYTIMD(const TimerRecord& timer, float& seconds);

}  // namespace krv
