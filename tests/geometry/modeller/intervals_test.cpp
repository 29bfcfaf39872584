#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "geometry/modeller/gm_intervals.h"

namespace {

using List = std::vector<double>;
constexpr double kIntervalTolerance = 0.001;

struct CombineCase {
    List a;
    List b;
    int32_t operation;
    List expected;
};

TEST(IntervalsTest, CombineJoinsMeetsAndCutsWithinTolerance) {
    const std::vector<CombineCase> cases = {
        {{0, 5}, {3, 8}, 1, {0, 8}},
        {{0, 5}, {3, 8}, 2, {3, 5}},
        {{0, 5}, {3, 8}, 3, {0, 3}},
        // A gap below the tolerance closes, a touch within it is no overlap.
        {{0, 5}, {5.0005, 8}, 1, {0, 8}},
        {{0, 5}, {5.0005, 8}, 2, {}},
        {{0, 2, 4, 6}, {1, 5}, 2, {1, 2, 4, 5}},
        {{0, 2, 4, 6}, {1, 5}, 1, {0, 6}},
        {{0, 10}, {2, 3, 6, 7}, 3, {0, 2, 3, 6, 7, 10}},
        {{0, 2}, {4, 6}, 1, {0, 2, 4, 6}},
        // What the operation cannot keep anything of.
        {{}, {}, 1, {}},
        {{0, 5}, {}, 2, {}},
        {{}, {0, 5}, 3, {}},
        // One list empty: the other, or a, as it is.
        {{}, {1, 2}, 1, {1, 2}},
        {{1, 2}, {}, 3, {1, 2}},
    };
    for (const CombineCase& c : cases) {
        EXPECT_EQ(GM_Intervals::combine(c.a, c.b, c.operation, kIntervalTolerance), c.expected)
            << "operation " << c.operation << " of " << c.a.size() << " and " << c.b.size() << " values";
    }
}

TEST(IntervalsTest, CrossingsDropRangesShorterThanTheTolerance) {
    EXPECT_EQ(GM_Intervals::fromCrossings({0, 2}, {0.0005, 3}, kIntervalTolerance), (List{2, 3}));
    // Unsorted input is sorted first; a start without its end is left out.
    EXPECT_EQ(GM_Intervals::fromCrossings({4, 1}, {5, 2}, kIntervalTolerance), (List{1, 2, 4, 5}));
    EXPECT_EQ(GM_Intervals::fromCrossings({1, 4}, {2}, kIntervalTolerance), (List{1, 2}));
    EXPECT_TRUE(GM_Intervals::fromCrossings({}, {}, kIntervalTolerance).empty());
}

TEST(IntervalsTest, ExtremeValuesKeepTheListInPairs) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(GM_Intervals::fromCrossings({nan, 1}, {nan, 2}, kIntervalTolerance), (List{1, 2}));
    const double lowest = -std::numeric_limits<double>::max();
    EXPECT_EQ(GM_Intervals::fromCrossings({lowest}, {0}, kIntervalTolerance), (List{lowest, 0}));
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(GM_Intervals::fromCrossings({-infinity}, {infinity}, kIntervalTolerance), (List{-infinity, infinity}));
}

}  // namespace
