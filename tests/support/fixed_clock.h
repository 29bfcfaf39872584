#pragma once
// The clocks stopped at a chosen moment for one test, in a known time zone,
// so that dates and timers are checked for exact values at any time of day.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/os/test_clock.h"

namespace krv::testing {

// The process's local time is UTC while this lives.
class UtcTimeZone {
public:
    UtcTimeZone();
    ~UtcTimeZone();
    UtcTimeZone(const UtcTimeZone&) = delete;
    UtcTimeZone& operator=(const UtcTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

// A moment of the calendar, read as UTC.
struct Moment {
    int32_t year = 2000;
    int32_t month = 1;
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t millisecond = 0;
};

// Seconds since the epoch of a UTC moment.
int64_t epoch_seconds(const Moment& moment);

// The platform layer's test clock set for one test, the local time being UTC:
// the wall clock stands at the moment and the processor times at zero until
// moved on.
class FixedClock {
public:
    explicit FixedClock(const Moment& moment);
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    // Moves the wall clock and the user processor time on.
    void advance(int64_t wall_milliseconds, int64_t cpu_milliseconds = 0);

private:
    UtcTimeZone zone_;
    os::TestClock clock_;
};

}  // namespace krv::testing
