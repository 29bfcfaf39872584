#include <gtest/gtest.h>

#include "geometry/modeller/gm_intersect.h"
#include "modeller_fixture.h"

namespace {

class Intersect2DTest : public gm_testing::ModellerTest {};

TEST_F(Intersect2DTest, StraddleTestsAreHalfOpenTheOppositeWays) {
    struct Case {
        D3_Point a;
        D3_Point b;
        int32_t first_form;   // clashEdVt2D
        int32_t second_form;  // clashVtEd2D
    };
    // The plane is x = 1.
    const D3_Point p(1, 0, 0);
    const Case cases[] = {
        {{0, 0, 0}, {2, 0, 0}, 1, 1},    // across towards +x
        {{2, 0, 0}, {0, 0, 0}, -1, -1},  // across towards -x
        {{1, 0, 0}, {2, 0, 0}, 1, 0},    // starting on the plane
        {{0, 0, 0}, {1, 0, 0}, 0, 1},    // ending on it
        {{2, 0, 0}, {1, 0, 0}, -1, 0},
        {{1, 0, 0}, {0, 0, 0}, 0, -1},
        {{1, 0, 0}, {1, 5, 0}, 0, 0},    // lying in it
        {{2, 0, 0}, {3, 0, 0}, 0, 0},    // beyond it
    };
    for (const Case& c : cases) {
        double y = 0.0;
        double z = 0.0;
        EXPECT_EQ(clashEdVt2D(p, c.a, c.b, y, z), c.first_form) << c.a << c.b;
        EXPECT_EQ(clashVtEd2D(c.a, c.b, p, y, z), c.second_form) << c.a << c.b;
    }
}

TEST_F(Intersect2DTest, StraddleValuesComeFromTheNearerEnd) {
    double y = 0.0;
    double z = 0.0;
    EXPECT_EQ(clashEdVt2D({0.25, 9, 9}, {0, 0, 10}, {1, 4, 2}, y, z), 1);
    EXPECT_DOUBLE_EQ(y, 1.0);
    EXPECT_DOUBLE_EQ(z, 8.0);
    EXPECT_EQ(clashEdVt2D({0.75, 9, 9}, {1, 4, 2}, {0, 0, 10}, y, z), -1);
    EXPECT_DOUBLE_EQ(y, 3.0);
    EXPECT_DOUBLE_EQ(z, 4.0);
    EXPECT_EQ(clashVtEd2D({0, 0, 10}, {1, 4, 2}, {0.75, 9, 9}, y, z), 1);
    EXPECT_DOUBLE_EQ(y, 3.0);
    EXPECT_DOUBLE_EQ(z, 4.0);
    // An end on the plane gives its own values exactly.
    EXPECT_EQ(clashEdVt2D({0, 9, 9}, {0, 0.1, 0.3}, {3, 7, 1}, y, z), 1);
    EXPECT_EQ(y, 0.1);
    EXPECT_EQ(z, 0.3);
}

TEST_F(Intersect2DTest, CrossingSegmentsGiveSignAndPlace) {
    double x = 0.0;
    double y = 0.0;
    double z1 = 0.0;
    double z2 = 0.0;
    // The second runs from below the first to above it: from its right to
    // its left seen from +z.
    EXPECT_EQ(clashEdEd2D({0, 0, 0}, {4, 0, 4}, {1, -1, 10}, {1, 1, 20}, x, y, z1, z2), 1);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 0.0);
    EXPECT_DOUBLE_EQ(z1, 1.0);
    EXPECT_DOUBLE_EQ(z2, 15.0);
    EXPECT_EQ(clashEdEd2D({0, 0, 0}, {4, 0, 4}, {1, 1, 20}, {1, -1, 10}, x, y, z1, z2), -1);
    EXPECT_EQ(clashEdEd2D({4, 0, 4}, {0, 0, 0}, {1, -1, 10}, {1, 1, 20}, x, y, z1, z2), -1);
    // Slanted both ways: the second crosses from the first's left to its right.
    EXPECT_EQ(clashEdEd2D({0, 0, 0}, {2, 2, 2}, {0, 2, 0}, {2, 0, 4}, x, y, z1, z2), -1);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
    EXPECT_DOUBLE_EQ(z1, 1.0);
    EXPECT_DOUBLE_EQ(z2, 2.0);
    // Apart, parallel, or only touching at the first segment's end beyond
    // which the other does not reach.
    x = -7.0;
    EXPECT_EQ(clashEdEd2D({0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, 1, 0}, x, y, z1, z2), 0);
    EXPECT_EQ(clashEdEd2D({0, 0, 0}, {4, 0, 0}, {0, 1, 0}, {4, 1, 0}, x, y, z1, z2), 0);
    EXPECT_EQ(x, -7.0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(Intersect2DTest, TouchingCrossingsCountOnceBetweenTheTwoOrders) {
    // The second segment's end lies on the first: a T. Which of the two
    // rules counts it depends on the side, never both and never neither of
    // a segment and its continuation.
    double x = 0.0;
    double y = 0.0;
    double z1 = 0.0;
    double z2 = 0.0;
    const D3_Point e0(0, 0, 0);
    const D3_Point e1(4, 0, 0);
    const int32_t below = clashEdEd2D(e0, e1, {1, -1, 0}, {1, 0, 0}, x, y, z1, z2);
    const int32_t above = clashEdEd2D(e0, e1, {1, 0, 0}, {1, 1, 0}, x, y, z1, z2);
    EXPECT_EQ(below + above, 1);
    EXPECT_TRUE(messages().empty());
}

}  // namespace
