// The split's geometry tests against figures worked out by hand, at the
// size of a 1000 x 600 plate's enlarged box.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "model/modelling/split/split_geometry.h"

namespace krv::testing {
namespace {

constexpr float kSize = 816.08F;
constexpr std::array<float, 2> kUp{0.0F, 1.0F};

struct Crossing {
    bool crossing = false;
    int count = 0;
    int kind = 0;
    bool collinear = false;
    std::array<SplitPoint, 2> points{};
};

Crossing cross(std::array<float, 2> p, std::array<float, 2> d, std::array<float, 5> span) {
    Crossing c;
    c.crossing = INTSEC(p, d, span, c.points, kSize, c.count, c.kind, c.collinear);
    return c;
}

TEST(SplitGeometry, AVerticalLineCrossesAStraightSpanByWhereItMeetsIt) {
    const std::array<float, 5> span{0, 0, 0, 1000, 0};
    struct Case {
        float x;
        bool crossing;
        int kind;
    };
    // 1000.03 lies 0.03 beyond the end: (X - S).(E - X) = -30, far below
    // -size x 5e-5, so the line misses the span.
    for (const Case c : {Case{400, true, kCrossInside}, Case{0, true, kCrossAtStart}, Case{1000, true, kCrossAtEnd},
                         Case{1000.03F, false, 0}, Case{1001, false, 0}}) {
        const Crossing got = cross({c.x, 300}, kUp, span);
        EXPECT_EQ(got.crossing, c.crossing) << c.x;
        EXPECT_EQ(got.kind, c.kind) << c.x;
        if (c.crossing) {
            EXPECT_EQ(got.count, 1);
            EXPECT_NEAR(got.points[0][0], c.x, 1e-3);
            EXPECT_NEAR(got.points[0][1], 0.0F, 1e-3);
        }
    }
}

TEST(SplitGeometry, ASpanParallelToTheLineNeverCrossesAndIsCollinearOnIt) {
    const std::array<float, 5> span{0, 0, 0, 1000, 0};
    const Crossing on = cross({-50, 0}, {1, 0}, span);
    EXPECT_FALSE(on.crossing);
    EXPECT_TRUE(on.collinear);
    const Crossing beside = cross({-50, 10}, {1, 0}, span);
    EXPECT_FALSE(beside.crossing);
    EXPECT_FALSE(beside.collinear);
}

TEST(SplitGeometry, ALineThroughAHalfCircleMeetsItTwiceInTheArcsOrder) {
    // The upper half circle from (100, 0) to (-100, 0) about the origin
    // (bulge 1, anticlockwise), cut by the line y = 50.
    const std::array<float, 5> arc{100, 0, 1, -100, 0};
    const Crossing both = cross({0, 50}, {-1, 0}, arc);
    ASSERT_TRUE(both.crossing);
    ASSERT_EQ(both.count, 2);
    const float x = std::sqrt(100.0F * 100.0F - 50.0F * 50.0F);
    EXPECT_NEAR(both.points[0][0], x, 1e-3);
    EXPECT_NEAR(both.points[1][0], -x, 1e-3);
    EXPECT_EQ(both.kind, kCrossInside);
    // The same line from the other side gives the same order.
    const Crossing reversed = cross({0, 50}, {1, 0}, arc);
    ASSERT_EQ(reversed.count, 2);
    EXPECT_NEAR(reversed.points[0][0], x, 1e-3);
    // y = -50 meets only the rest of the circle.
    EXPECT_FALSE(cross({0, -50}, {1, 0}, arc).crossing);
    // y = 100 touches the arc at its top: one crossing there.
    const Crossing touch = cross({0, 100}, {1, 0}, arc);
    ASSERT_TRUE(touch.crossing);
    EXPECT_EQ(touch.count, 1);
    EXPECT_NEAR(touch.points[0][0], 0.0F, 1e-3);
    EXPECT_NEAR(touch.points[0][1], 100.0F, 1e-3);
    EXPECT_EQ(touch.kind, kCrossInside);
}

TEST(SplitGeometry, PointsAreEqualWithinTheAbsoluteOrTheRelativeTolerance) {
    const std::array<float, 2> origin{0, 0};
    // size x 1e-6 = 0.000816 decides near the origin.
    EXPECT_TRUE(POSEQ(origin, std::array<float, 2>{0.0008F, 0}, kSize));
    EXPECT_FALSE(POSEQ(origin, std::array<float, 2>{0.0009F, 0}, kSize));
    // 1e-5 of |a| + |b| decides far from it: 0.2 at 10,000.
    EXPECT_TRUE(POSEQ(std::array<float, 2>{10000, 0}, std::array<float, 2>{10000.15F, 0}, kSize));
    EXPECT_FALSE(POSEQ(std::array<float, 2>{10000, 0}, std::array<float, 2>{10000.25F, 0}, kSize));
}

TEST(SplitGeometry, AFilletSpanGivesItsPoleAndANotchItsCentre) {
    const float r = 50.0F;
    const float b = std::tan(22.5F * 3.14159265F / 180.0F);
    const std::array<float, 5> quarter{r, 0, b, 0, r};
    std::array<float, 2> point{};
    float radius = 0.0F;
    VERTEX(true, quarter, point, radius);
    EXPECT_NEAR(point[0], r, 1e-3);
    EXPECT_NEAR(point[1], r, 1e-3);
    EXPECT_NEAR(radius, r, 1e-3);
    VERTEX(false, quarter, point, radius);
    EXPECT_NEAR(point[0], 0.0F, 1e-3);
    EXPECT_NEAR(point[1], 0.0F, 1e-3);
    EXPECT_NEAR(radius, -r, 1e-3);
    VERTEX(true, std::array<float, 5>{3, 4, 0, 9, 9}, point, radius);
    EXPECT_EQ(point, (std::array<float, 2>{3, 4}));
    EXPECT_EQ(radius, 0.0F);
}

TEST(SplitGeometry, SpansRunTogetherWhenTheyShareTheirLineOrTheirArc) {
    EXPECT_TRUE(COINCD(std::array<float, 5>{0, 0, 0, 10, 0}, std::array<float, 5>{0, 0, 0, -5, 0}));
    EXPECT_FALSE(COINCD(std::array<float, 5>{0, 0, 0, 10, 0}, std::array<float, 5>{0, 0, 0, 0, 5}));
    EXPECT_FALSE(COINCD(std::array<float, 5>{0, 0, 0, 10, 0}, std::array<float, 5>{0, 0, 1, 10, 0}));
    // A shorter piece of the same half circle.
    const float x = std::sqrt(100.0F * 100.0F - 50.0F * 50.0F);
    EXPECT_TRUE(COINCD(std::array<float, 5>{100, 0, 1, -100, 0}, std::array<float, 5>{100, 0, 0.2679492F, x, 50}));
    EXPECT_NEAR(DIST2D(std::array<float, 5>{3, 7, 0, 9, 9}, kUp, std::array<float, 2>{0, 0}), 3.0F, 1e-6);
}

}  // namespace
}  // namespace krv::testing
