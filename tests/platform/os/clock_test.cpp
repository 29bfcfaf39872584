/*
 * Checks the os clock calls against a known moment, the system's clock and a test clock that can
 * be set, and checks that sleeping lasts at least as long as asked.
 */
#include "platform/os/clock.h"

#include "platform/os/process.h"
#include "platform/os/test_clock.h"

#include "support/child_process.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace {

TEST(PlatformClock, LocalTimeOfAKnownMoment) {
    // The time zone belongs to the whole process, so it is changed in a child, which reports
    // through its exit status alone.
    int status = krv::testing::run_in_child([] {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // 2026-03-05 09:05:07.250 UTC, a Thursday.
        os::LocalTime t = os::local_time_of({1772701507, 250});
        bool right = t.year == 2026 && t.month == 3 && t.day == 5 && t.weekday == 4 && t.hour == 9 &&
                     t.minute == 5 && t.second == 7 && t.millisecond == 250;
        return right ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

TEST(PlatformClock, WallClockAgreesWithTheSystem) {
    os::WallClock now = os::wall_clock();
    std::time_t system = std::time(nullptr);
    // The two clocks are read one after the other, and the second may change in between.
    EXPECT_LE(std::abs(static_cast<int64_t>(system) - now.seconds), 1);
    EXPECT_GE(now.milliseconds, 0);
    EXPECT_LE(now.milliseconds, 999);
    os::LocalTime local = os::local_time();
    EXPECT_GE(local.year, 2024);
    EXPECT_GE(local.month, 1);
    EXPECT_LE(local.month, 12);
}

TEST(PlatformClock, TheTestClockStandsInForTheSystemsClocks) {
    // The values are seconds and milliseconds of the wall clock, then user and system processor
    // time.
    os::set_test_clock({{1772701507, 250}, 40, 7});
    EXPECT_EQ(os::wall_clock().seconds, 1772701507);
    EXPECT_EQ(os::wall_clock().milliseconds, 250);
    EXPECT_EQ(os::local_time().millisecond, 250);
    // The hour depends on the machine's time zone, so the expected value is converted in the same
    // zone.
    EXPECT_EQ(os::local_time().second, os::local_time_of({1772701507, 250}).second);
    EXPECT_EQ(os::process_cpu_times().user, 40);
    EXPECT_EQ(os::process_cpu_times().system, 7);
    // The test clock stays in force until cleared, and later tests need the real one.
    os::clear_test_clock();
    EXPECT_LE(std::abs(static_cast<int64_t>(std::time(nullptr)) - os::wall_clock().seconds), 1);
    EXPECT_NE(os::process_cpu_times().user, 40);
}

TEST(PlatformClock, SleepsAtLeastAsLongAsAsked) {
    auto start = std::chrono::steady_clock::now();
    os::sleep_milliseconds(30);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    start = std::chrono::steady_clock::now();
    // Negative and zero waits must return at once; a whole second leaves room for a busy machine.
    os::sleep_milliseconds(-5);
    os::sleep_milliseconds(0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
