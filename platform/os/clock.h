#pragma once
// Wall clock, local time and sleeps.
#include <cstdint>

namespace os {

// Seconds since the epoch and the milliseconds within the second (0 to 999).
struct WallClock {
    int64_t seconds = 0;
    int32_t milliseconds = 0;
};
WallClock wall_clock();

// A broken-down local time.
struct LocalTime {
    int32_t year = 0;        // full year, e.g. 2026
    int32_t month = 0;       // 1 to 12
    int32_t day = 0;         // day of the month, 1 to 31
    int32_t weekday = 0;     // 0 = Sunday
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t millisecond = 0;
};
LocalTime local_time();
LocalTime local_time_of(const WallClock& moment);

// Sleeps for the given number of milliseconds (none for 0 or less); a signal
// that arrives meanwhile does not cut the sleep short.
void sleep_milliseconds(int64_t milliseconds);

}  // namespace os
