#pragma once
// Processor and wall-clock seconds since a timer was started (SYTIM0).
#include "system/text/dates/clock_timers.h"

namespace krv {

// User processor seconds of the process since the timer's start.
void SYCPUT(const TimerRecord& timer, float& seconds);
float SYCPUF(const TimerRecord& timer);

// Wall-clock seconds since the timer's start (SYTIMD as a function).
float SYTIMF(const TimerRecord& timer);

// The seconds between two 100-nanosecond counts, the way SYCPUT reckons them:
// the low 32-bit halves at 1e-7 s each, the high halves at 429.4967295 s.
double cpu_seconds_between(int64_t start, int64_t now);

}  // namespace krv
