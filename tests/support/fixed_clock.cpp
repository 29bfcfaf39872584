/*
 * Stops the platform layer's test clock at a calendar moment and holds the process in UTC
 * meanwhile. Each change edits the clock_ copy, then hands it over again.
 */
#include "support/fixed_clock.h"

#include <cstdlib>
#include <ctime>

namespace krv::testing {

UtcTimeZone::UtcTimeZone() {
    // Copied before setenv, which may invalidate getenv's pointer; no value means TZ was unset,
    // not empty.
    if (const char* zone = std::getenv("TZ")) previous_ = zone;
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
}

UtcTimeZone::~UtcTimeZone() {
    if (previous_) {
        ::setenv("TZ", previous_->c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

int64_t epoch_seconds(const Moment& moment) {
    // Days from the civil date (the proleptic Gregorian calendar), with the
    // year taken to begin in March so that the leap day comes last.
    const int64_t year = moment.year - (moment.month <= 2 ? 1 : 0);
    // Division truncates toward zero, so negative years shift by 399: year -1 gives era -1,
    // year_of_era 399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t year_of_era = year - era * 400;
    const int64_t month_from_march = (moment.month + 9) % 12;
    const int64_t day_of_year = (153 * month_from_march + 2) / 5 + moment.day - 1;
    const int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    // 1970-01-01 counts as year 1969: era 4, day_of_era 135080, and 584388 + 135080 - 719468 = 0.
    const int64_t days = era * 146097 + day_of_era - 719468;
    return days * 86400 + int64_t{moment.hour} * 3600 + int64_t{moment.minute} * 60 + moment.second;
}

FixedClock::FixedClock(const Moment& moment) {
    clock_.moment = {epoch_seconds(moment), moment.millisecond};
    os::set_test_clock(clock_);
}

FixedClock::~FixedClock() { os::clear_test_clock(); }

void FixedClock::advance(int64_t wall_milliseconds, int64_t cpu_milliseconds) {
    const int64_t total = clock_.moment.seconds * 1000 + clock_.moment.milliseconds + wall_milliseconds;
    // Milliseconds carry into seconds: 999 ms advanced by 2 becomes the next second and 1 ms.
    clock_.moment = {total / 1000, static_cast<int32_t>(total % 1000)};
    clock_.user_cpu += cpu_milliseconds * 10'000;
    os::set_test_clock(clock_);
}

}  // namespace krv::testing
