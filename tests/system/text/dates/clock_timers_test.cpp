/*
 * Checks the time record and the elapsed timers against a fixed clock, so exact values can be
 * expected. A timer is started by SYTIM0 and then read, without being changed, for wall clock and
 * processor seconds.
 */
#include "system/text/dates/clock_timers.h"

#include <gtest/gtest.h>

#include "support/fixed_clock.h"
#include "system/process/process_timers.h"

namespace krv {
namespace {

using testing::FixedClock;

// The year counts from 1900, so 2026 is 126, while months count from 1.
TEST(ClockTimers, TimeRecordHoldsTheLocalTime) {
    // 2026-03-05 09:05:07.250, a Thursday.
    FixedClock clock({2026, 3, 5, 9, 5, 7, 250});
    TimeRecord time{};
    SYTIME(time);
    EXPECT_EQ(time.years_since_1900, 126);
    EXPECT_EQ(time.month, 3);
    EXPECT_EQ(time.day, 5);
    EXPECT_EQ(time.weekday, 4);
    EXPECT_EQ(time.hour, 9);
    EXPECT_EQ(time.minute, 5);
    EXPECT_EQ(time.second, 7);
    EXPECT_EQ(time.millisecond, 250);
}

TEST(ClockTimers, ElapsedWallClockAndProcessorSeconds) {
    FixedClock clock({2026, 12, 31, 23, 59, 59, 900});
    TimerRecord timer{};
    SYTIM0(timer);
    EXPECT_EQ(timer.milliseconds, 900);
    float seconds = -1;
    SYTIMD(timer, seconds);
    EXPECT_EQ(seconds, 0.0f);
    // Across the end of a second, a minute and a year.
    clock.advance(1'250, 500);
    // The milliseconds fall from 900 to 150 here, so the difference has to carry through every
    // larger field.
    SYTIMD(timer, seconds);
    EXPECT_FLOAT_EQ(seconds, 1.25f);
    EXPECT_FLOAT_EQ(SYTIMF(timer), 1.25f);
    float cpu = -1;
    SYCPUT(timer, cpu);
    EXPECT_FLOAT_EQ(cpu, 0.5f);
    EXPECT_FLOAT_EQ(SYCPUF(timer), 0.5f);
}

}  // namespace
}  // namespace krv
