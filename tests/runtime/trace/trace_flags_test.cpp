/*
 * Checks the trace flag table: setting and reading flags, the registered copies that follow it,
 * and the monitors that may correct a proposed value. Flags count from 1, so flag n sits at index
 * n - 1 in the table and in a copy. The monitor types below answer a change with a fixed, rounded
 * or unchanged value, and the tests compare the flag, the answer of MTRSFL and the recorded offers
 * to see how a correction goes round.
 */
#include "runtime/trace/trace_flags.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_monitor.h"
#include "trace_fixture.h"

namespace krv {
namespace {

using FlagTest = testing::TraceTest;

std::array<int, kTraceFlagCount> filled(int value) {
    std::array<int, kTraceFlagCount> copy;
    copy.fill(value);
    return copy;
}

TEST_F(FlagTest, SetterAnswersThePreviousValueAndTheObjectLayerCopyFollows) {
    EXPECT_EQ(MTRSFL(3, 5), 0);
    EXPECT_EQ(MTRSFL(3, -7), 5);
    EXPECT_EQ(trace_flag(3), -7);
    EXPECT_EQ(trace_flag<3>(), -7);
    EXPECT_EQ(MTR_Entry::flagControlBlock[2], -7);
    EXPECT_EQ(MTR_Entry::GetTrace(3), -7);
    EXPECT_EQ(MTR_Entry::SetTraceFlag(50, 1), 0);
    EXPECT_EQ(MTR_Entry::flagControlBlock[49], 1);
}

TEST_F(FlagTest, FlagNumbersOutsideTheTableAreRefused) {
    // The first and the last flag hold different values, so that a refused write that landed on
    // either end would show in the comparison of the whole table below.
    MTRSFL(1, 11);
    MTRSFL(50, 12);
    for (int32_t flag : {0, -1, 51, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(flag);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(MTRSFL(flag, 9), 0);
        EXPECT_EQ(trace_flag(flag), 0);
        EXPECT_EQ(MTR_Entry::GetTrace(flag), 0);
        EXPECT_FALSE(MTR_Entry::TestFlag(flag));
        MTR_Entry::SetMonitor(flag, nullptr);
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(errors.find("MTRSFL: trace flag " + std::to_string(flag) + " is not a flag number"),
                  std::string::npos)
            << errors;
    }
    std::array<int32_t, kTraceFlagCount> expected{};
    expected[0] = 11;
    expected[49] = 12;
    EXPECT_EQ(trace_flags().value, expected);
}

TEST_F(FlagTest, RegisteredCopiesFollowUntilUnregistered) {
    MTRSFL(4, 2);
    // No flag holds -1 here, so the comparison shows that registering overwrites every element and
    // not just the flag that is set.
    auto copy = filled(-1);
    MTR_RegisterCB(copy.data(), 1);
    auto expected = filled(0);
    expected[3] = 2;
    EXPECT_EQ(copy, expected);  // filled at once

    MTR_RegisterCB(copy.data(), 1);  // present already: still one registration
    MTRSFL(5, 1);
    EXPECT_EQ(copy[4], 1);

    MTR_RegisterCB(copy.data(), 0);
    MTRSFL(5, 3);
    EXPECT_EQ(copy[4], 1);  // one unregistration was enough
    MTR_RegisterCB(copy.data(), 0);  // not registered: nothing happens
}

TEST_F(FlagTest, ManyCopiesAndUnregisteringFromTheMiddle) {
    std::vector<std::array<int, kTraceFlagCount>> copies(25, filled(-1));
    for (auto& copy : copies) MTR_RegisterCB(copy.data(), 1);
    MTR_RegisterCB(copies[3].data(), 0);  // the last registered moves into its place
    MTRSFL(17, 6);
    // Copy 3 got 0 when it was registered and was taken out before flag 17 became 6, so it still
    // holds that 0.
    for (std::size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(copies[i][16], i == 3 ? 0 : 6) << i;
    for (auto& copy : copies) MTR_RegisterCB(copy.data(), 0);
    MTRSFL(17, 8);
    for (const auto& copy : copies) EXPECT_NE(copy[16], 8);

    ::testing::internal::CaptureStderr();
    MTR_RegisterCB(nullptr, 1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("MTR_RegisterCB"), std::string::npos);
}

TEST_F(FlagTest, FlagBitsAreTakenModulo32) {
    MTRSFL(19, 2);
    EXPECT_TRUE(MTR_Entry::TestFlag(19));
    EXPECT_TRUE(MTR_Entry::TestFlagBit(19, 1));
    // Only bit 1 of the value 2 is set; 33 - 32 and -31 + 32 both come to 1.
    EXPECT_TRUE(MTR_Entry::TestFlagBit(19, 33));
    EXPECT_TRUE(MTR_Entry::TestFlagBit(19, -31));
    EXPECT_FALSE(MTR_Entry::TestFlagBit(19, 0));
    // INT_MIN has the sign bit alone, so the highest bit number is covered too.
    MTRSFL(19, INT_MIN);
    EXPECT_TRUE(MTR_Entry::TestFlagBit(19, 31));
    MTRSFL(19, 0);
    EXPECT_FALSE(MTR_Entry::TestFlagBit(19, 1));
}

// Monitors ---------------------------------------------------------------

struct Pin : MTR_TraceMonitor {
    int attached = 0;
    int detached = 0;
    int Attached(int) override {
        ++attached;
        return 0;
    }
    void Detached() override { ++detached; }
    // Answering 0 to whatever is proposed holds the flag at 0.
    int Changed(int, int) override { return 0; }
};

// Wants one value, and records what it was offered.
struct Wants : MTR_TraceMonitor {
    explicit Wants(int v) : wanted(v) {}
    int wanted;
    std::vector<std::pair<int, int>> offers;
    int Changed(int proposed, int previous) override {
        offers.emplace_back(proposed, previous);
        return wanted;
    }
};

// Accepts each proposed value as it is, so it notes the offers without taking part in the
// correcting.
struct Recorder : MTR_TraceMonitor {
    std::vector<std::pair<int, int>> offers;
    int Changed(int proposed, int previous) override {
        offers.emplace_back(proposed, previous);
        return proposed;
    }
};

// Corrects 3 to 4 and accepts 4 as it stands, so its corrections come to an end after one further
// round.
struct RoundsUp : MTR_TraceMonitor {
    int Changed(int proposed, int) override { return proposed % 2 == 0 ? proposed : proposed + 1; }
};

TEST_F(FlagTest, AMonitorThatAnswersZeroPinsItsFlag) {
    MTRSFL(8, 5);
    Pin pin;
    MTR_Entry::SetMonitor(8, &pin);
    EXPECT_EQ(pin.attached, 1);
    EXPECT_EQ(trace_flag(8), 0);  // its answer on attaching was set at once
    EXPECT_EQ(MTR_Entry::GetTrace(8), 0);
    EXPECT_EQ(MTRSFL(8, 3), 0);
    EXPECT_EQ(MTRSFL(8, -1), 0);
    EXPECT_EQ(trace_flag(8), 0);

    MTR_Entry::SetMonitor(8, &pin);  // attached already: nothing happens
    EXPECT_EQ(pin.attached, 1);

    MTR_Entry::UnsetMonitor(8, &pin);
    EXPECT_EQ(pin.detached, 1);
    // Flag() answers 0 for a monitor that watches no flag.
    EXPECT_EQ(pin.Flag(), 0);
    MTR_Entry::UnsetMonitor(8, &pin);
    EXPECT_EQ(pin.detached, 1);
    MTRSFL(8, 3);
    EXPECT_EQ(trace_flag(8), 3);
}

TEST_F(FlagTest, ACorrectionIsOfferedToAllMonitorsAgain) {
    RoundsUp rounds;
    Recorder recorder;
    MTR_Entry::SetMonitor(10, &rounds);
    MTR_Entry::SetMonitor(10, &recorder);
    MTRSFL(10, 2);
    // Drops the offer of 2, so that only the change from 2 to 3 is compared below.
    recorder.offers.clear();
    // The 3 is corrected to 4, which starts the nested round; the answer is still the value before
    // the call, 2.
    EXPECT_EQ(MTRSFL(10, 3), 2);
    EXPECT_EQ(trace_flag(10), 4);
    // Once in the nested round, once as the outer round goes on; the previous
    // value is the one before the change throughout.
    const std::vector<std::pair<int, int>> expected = {{4, 2}, {4, 2}};
    EXPECT_EQ(recorder.offers, expected);
}

TEST_F(FlagTest, MonitorsThatKeepCorrectingEachOtherStopAfterTenRounds) {
    Wants one(1);
    Wants two(2);
    MTR_Entry::SetMonitor(9, &one);
    MTR_Entry::SetMonitor(9, &two);
    // Whatever one monitor accepts the other corrects, 1 to 2 and 2 to 1, so the rounds would
    // never end by agreement.
    MTRSFL(9, 7);
    EXPECT_EQ(trace_flag(9), 2);  // the last value proposed
    EXPECT_EQ(MTR_Entry::GetTrace(9), 2);
    // Two monitors in ten rounds get at most 20 offers.
    EXPECT_LE(one.offers.size() + two.offers.size(), 20U);
    for (const auto& offer : one.offers) EXPECT_EQ(offer.second, 0);
    for (const auto& offer : two.offers) EXPECT_EQ(offer.second, 0);
}

TEST_F(FlagTest, AttachedAnswerSetsTheFlagThroughAllMonitors) {
    struct Raises : MTR_TraceMonitor {
        // The answer on attaching is a new value for the flag: with the flag at 1 it is 11.
        int Attached(int current) override { return current + 10; }
    } raises;
    Recorder recorder;
    MTRSFL(12, 1);
    // Attaching the recorder leaves the flag at 1 and brings it no offer, so the single offer
    // expected below stems from the second monitor.
    MTR_Entry::SetMonitor(12, &recorder);
    MTR_Entry::SetMonitor(12, &raises);
    EXPECT_EQ(trace_flag(12), 11);
    const std::vector<std::pair<int, int>> expected = {{11, 1}};
    EXPECT_EQ(recorder.offers, expected);
}

TEST_F(FlagTest, AMonitorWatchesOneFlagAtATime) {
    Recorder recorder;
    MTR_Entry::SetMonitor(13, &recorder);
    ::testing::internal::CaptureStderr();
    MTR_Entry::SetMonitor(14, &recorder);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("watches trace flag 13"), std::string::npos);
    EXPECT_EQ(recorder.Flag(), 13);
    // The refused attachment must have left flag 14 without the recorder, and the recorder still
    // on flag 13, as the next two changes show.
    MTRSFL(14, 1);
    EXPECT_TRUE(recorder.offers.empty());
    MTRSFL(13, 1);
    EXPECT_EQ(recorder.offers.size(), 1U);
}

TEST_F(FlagTest, AMonitorThatGoesAwayLeavesItsFlagUsable) {
    {
        Pin first;
        Recorder second;
        MTR_Entry::SetMonitor(15, &first);
        MTR_Entry::SetMonitor(15, &second);
    }
    // Both monitors were destroyed while attached. The list must be empty by now, or the next
    // change would call into objects that are gone. The 4 is then kept, where the first monitor
    // would have held the flag at 0.
    EXPECT_EQ(trace_flags().monitors[14], nullptr);
    EXPECT_EQ(MTRSFL(15, 4), 0);
    EXPECT_EQ(trace_flag(15), 4);
}

}  // namespace
}  // namespace krv
