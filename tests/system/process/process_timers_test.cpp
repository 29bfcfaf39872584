#include "system/process/process_timers.h"

#include <gtest/gtest.h>

namespace {

TEST(ProcessTimers, CpuSecondsReckonedFromTheTwoHalves) {
    EXPECT_DOUBLE_EQ(krv::cpu_seconds_between(0, 10'000'000), 1.0);
    // One step of the high half counts 429.4967295 seconds, not 429.4967296.
    const int64_t high = int64_t{1} << 32;
    EXPECT_DOUBLE_EQ(krv::cpu_seconds_between(0, high), 429.4967295);
    // Across a carry of the low half the two halves are reckoned apart.
    EXPECT_NEAR(krv::cpu_seconds_between(high - 5, high + 4), (4.0 - 4294967291.0) * 1e-7 + 429.4967295, 1e-9);
}

TEST(ProcessTimers, MeasureFromTheTimersStart) {
    krv::TimerRecord timer{};
    krv::SYTIM0(timer);
    volatile uint64_t sink = 0;
    for (uint64_t i = 0; i < 30'000'000; ++i) sink = sink + i;
    float cpu = 0.0f;
    krv::SYCPUT(timer, cpu);
    EXPECT_GT(cpu, 0.0f);
    EXPECT_LT(cpu, 60.0f);
    EXPECT_GE(krv::SYCPUF(timer), cpu);
    float wall = krv::SYTIMF(timer);
    EXPECT_GE(wall, 0.0f);
    EXPECT_LT(wall, 60.0f);
}

}  // namespace
