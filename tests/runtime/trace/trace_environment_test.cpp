#include "runtime/trace/trace_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

}  // namespace
}  // namespace krv
