#include "system/text/dates/clock_timers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace krv {
namespace {

TEST(ClockTimers, TimeRecordHoldsTheLocalTime) {
    std::time_t before = std::time(nullptr);
    TimeRecord time{};
    SYTIME(time);
    std::tm local{};
    localtime_r(&before, &local);
    EXPECT_EQ(time.years_since_1900, local.tm_year);
    EXPECT_EQ(time.month, local.tm_mon + 1);
    EXPECT_GE(time.day, 1);
    EXPECT_LE(time.day, 31);
    EXPECT_GE(time.weekday, 0);
    EXPECT_LE(time.weekday, 6);
    EXPECT_GE(time.millisecond, 0);
    EXPECT_LE(time.millisecond, 999);
}

TEST(ClockTimers, ElapsedWallClockSeconds) {
    TimerRecord timer{};
    SYTIM0(timer);
    EXPECT_GE(timer.milliseconds, 0);
    EXPECT_LE(timer.milliseconds, 999);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    float seconds = -1;
    SYTIMD(timer, seconds);
    EXPECT_GE(seconds, 0.029f);
    EXPECT_LT(seconds, 5.0f);
}

}  // namespace
}  // namespace krv
