#pragma once
// A clock for tests: while it is set, the wall clock, the local time and the
// process's processor times stand still at the moment chosen, so that what the
// layers above make of the time can be checked exactly at any time of day.
#include <cstdint>

#include "platform/os/clock.h"

namespace os {

struct TestClock {
    WallClock moment;      // what wall_clock() answers; local_time() is its local time
    int64_t user_cpu = 0;  // what process_cpu_times() answers, in 100-nanosecond units
    int64_t system_cpu = 0;
};

// The clocks answer clock until it is set again or cleared.
void set_test_clock(const TestClock& clock);
void clear_test_clock();

// Asked by the platform layer before it reads a clock: the set clock, or
// nullptr when the system's clocks answer.
const TestClock* test_clock();

}  // namespace os
