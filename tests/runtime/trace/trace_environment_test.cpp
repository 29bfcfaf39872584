#include "runtime/trace/trace_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

#include "runtime/trace/trace_flags.h"
#include "trace_fixture.h"

namespace krv {
namespace {

using Settings = std::vector<std::pair<int32_t, int32_t>>;
using EnvironmentTest = testing::TraceTest;

TEST(TraceSettings, PairsOfFlagAndValue) {
    struct Case {
        std::string_view text;
        Settings settings;
    };
    const Case cases[] = {
        {"3 1 7 2", {{3, 1}, {7, 2}}},
        {"  4   -2  ", {{4, -2}}},
        {"3 A", {}},             // a flag without a readable value sets nothing
        {"3", {}},
        {"51 1 3 1", {{3, 1}}},  // a flag number outside 1..50 is skipped
        {"0 1 -3 1 50 9", {{50, 9}}},
        {"5 1 x 7 2", {{5, 1}}}, // reading stops at the first word that is no integer
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(trace_settings(c.text), c.settings);
    }
}

TEST_F(EnvironmentTest, FlagsComeFromMuvoTrace) {
    MTRSFL(12, 5);
    ASSERT_EQ(::setenv("MUVO_TRACE", "3 1 7 2 51 4", 1), 0);
    TRCENV();
    std::array<int32_t, kTraceFlagCount> expected{};
    expected[2] = 1;
    expected[6] = 2;
    EXPECT_EQ(trace_flags().value, expected);  // flag 12 was cleared first

    ASSERT_EQ(::unsetenv("MUVO_TRACE"), 0);
    TRCENV();
    EXPECT_EQ(trace_flags().value, (std::array<int32_t, kTraceFlagCount>{}));
}

// What the change hook saw: the flag, the old value it was given, the new
// value, and the flag's own value at the call.
using Seen = std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>>;
Seen seen_changes;

TEST_F(EnvironmentTest, EachFlagGoesThroughTheChangeHookAndKeepsTheValueNamed) {
    seen_changes.clear();
    set_trace_flag_change([](int32_t flag, int32_t old_value, int32_t& value) {
        seen_changes.emplace_back(flag, old_value, value, trace_flag(flag));
        value = 77;  // as a one-time report puts the old value back
    });
    ASSERT_EQ(::setenv("MUVO_TRACE", "11 100 8 8 60 1", 1), 0);
    TRCENV();
    set_trace_flag_change(nullptr);
    ASSERT_EQ(::unsetenv("MUVO_TRACE"), 0);
    EXPECT_EQ(seen_changes, (Seen{{11, 0, 100, 100}, {8, 0, 8, 8}}));
    EXPECT_EQ(trace_flag(11), 100);
    EXPECT_EQ(trace_flag(8), 8);
}

}  // namespace
}  // namespace krv
