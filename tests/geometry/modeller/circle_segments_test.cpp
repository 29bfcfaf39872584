/*
 * Checks the segment count of a whole circle and that of an arc, whose angles are in degrees. The
 * arc function also rewrites start and finish through references and reports in full whether the
 * arc became a whole circle. The arc cases share radius 50 and tolerance 0.1, for which a whole
 * circle takes 52 segments, so an arc gets its share of 52, rounded up.
 */
#include "geometry/modeller/circle_segments.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(CircleSegmentsTest, CountsGrowWithRadiusOverTolerance) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double r;
        double t;
        int32_t expected;
    };
    // For radius 50 a chord 0.1 deep spans about 7.25 degrees, which needs 49.7 segments, and the
    // expected count is the next multiple of four, 52. A radius of zero, below zero or NaN gives
    // 1, a zero tolerance gives 8, and a negative tolerance counts like its positive value.
    const Case cases[] = {{1, 0.1, 8},    {2, 0.1, 12},  {5, 0.1, 16}, {25, 0.1, 36},  {50, 0.1, 52},
                          {100, 0.1, 72}, {1000, 0.1, 224}, {0, 0.1, 1}, {-3, 0.1, 1}, {nan, 0.1, 1},
                          {50, 0.0, 8},   {50, -0.1, 52}, {1, 5.0, 8}};
    for (const Case& c : cases) EXPECT_EQ(gm_circleSegments(c.r, c.t), c.expected) << c.r << " " << c.t;
}

TEST(CircleSegmentsTest, ArcsTurnTheirFinishIntoRange) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double start;
        double finish;
        int32_t expected;
        bool full;
        double start_out;
        double finish_out;
    };
    // Equal angles mean a whole circle, reset to 0 and 360. From 350 to 10 the finish becomes 370,
    // and 20 degrees of 52 segments is 2.9, so 3. Half a degree still gets the minimum of 2.
    const Case cases[] = {
        {0, 90, 13, false, 0, 90},
        {30, 30, 52, true, 0, 360},
        {350, 10, 3, false, 350, 370},
        {10, 10.5, 2, false, 10, 10.5},
        {0, 360.0000005, 52, true, 0, 360},
        {90, -540, 13, false, 90, 180},
        {0, 7290, 13, false, 0, 90},
        {1e20, 1e20, 52, true, 0, 360},
        {0, inf, 52, true, 0, 360},
        {nan, 10, 52, true, 0, 360},
    };
    for (const Case& c : cases) {
        double start = c.start;
        double finish = c.finish;
        // Starts as the opposite of the expected value, so the call has to write it.
        bool full = !c.full;
        EXPECT_EQ(gm_arcSegments(50, 0.1, start, finish, full), c.expected) << c.start << " " << c.finish;
        EXPECT_EQ(full, c.full) << c.start << " " << c.finish;
        EXPECT_DOUBLE_EQ(start, c.start_out) << c.start << " " << c.finish;
        EXPECT_DOUBLE_EQ(finish, c.finish_out) << c.start << " " << c.finish;
    }
}

TEST(CircleSegmentsTest, HugeAnglesComeIntoRangeAtOnce) {
    // One turn no longer changes these angles, so turning the finish a turn
    // at a time would never end; the start stays where it was.
    const double max = std::numeric_limits<double>::max();
    const double cases[][2] = {{5, 1e300}, {5, -1e300}, {-max, max}, {max, -max}, {1e18, 1e18 + 2048}};
    for (const auto& c : cases) {
        double start = c[0];
        double finish = c[1];
        bool full = false;
        const int32_t n = gm_arcSegments(50, 0.1, start, finish, full);
        if (full) {
            EXPECT_EQ(n, 52) << c[0] << " " << c[1];
            EXPECT_EQ(start, 0.0);
            EXPECT_EQ(finish, 360.0);
            continue;
        }
        EXPECT_EQ(start, c[0]);
        EXPECT_GT(finish, start) << c[0] << " " << c[1];
        EXPECT_LE(finish - start, 360.0) << c[0] << " " << c[1];
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 52);
    }
    // A whole number of turns apart by far: a full circle.
    double start = 1e6;
    double finish = 1e6 + 360.0 * 1e9;
    bool full = false;
    EXPECT_EQ(gm_arcSegments(50, 0.1, start, finish, full), 52);
    EXPECT_TRUE(full);
    // 1e18 + 2048 lies 168 degrees beyond a whole number of turns.
    start = 0;
    finish = 1e18 + 2048;
    // 168 / 360 of 52 is 24.3, rounded up to 25. The flag is still true from the call before, so
    // this call must clear it.
    EXPECT_EQ(gm_arcSegments(50, 0.1, start, finish, full), 25);
    EXPECT_FALSE(full);
    EXPECT_EQ(finish, 168.0);
}

}  // namespace
