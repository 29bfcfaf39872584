/*
 * Checks the small geometric helpers one by one against values that can be worked out by hand:
 * quadrants and angles, arc splitting, bulges, distances, span circles, line intersections and box
 * tests. Most calls take plain numbers or points and answer through the return value or reference
 * arguments. Some also report through the shared work area, in errorWord or errorWord2, and INIG2D
 * changes the tolerances kept there. The order of calls matters around those: an error word is
 * checked for 0 before the call meant to set it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "geometry/planar/setops/z2q_builder.h"
#include "geometry/planar/setops/z2q_primitives.h"

namespace krv::testing {
namespace {

constexpr double kPi = std::numbers::pi;
const double kRoot2 = std::sqrt(2.0);

using Z2QPrimitivesTest = Z2QTest;

// On an axis dir picks the neighbouring quadrant: 1 the counter-clockwise one, -1 the clockwise
// one, so (0, 1) is in 2 or 1. Off the axes it makes no difference, and the zero vector is treated
// like (1, 0).
TEST_F(Z2QPrimitivesTest, QuadrantsAndClampedAngles) {
    struct Quadrant {
        double dx, dy;
        int32_t dir, expected;
    };
    for (const Quadrant& c : {Quadrant{0, 1, -1, 1}, Quadrant{0, 1, 1, 2}, Quadrant{1, 0, -1, 4},
                              Quadrant{1, 0, 1, 1}, Quadrant{-1, -1, -1, 3}, Quadrant{-1, -1, 1, 3},
                              Quadrant{-1, 0, -1, 2}, Quadrant{-1, 0, 1, 3}, Quadrant{0, -1, -1, 3},
                              Quadrant{0, -1, 1, 4}, Quadrant{2, 3, 0, 1}, Quadrant{0, 0, -1, 4},
                              Quadrant{0, 0, 1, 1}})
        EXPECT_EQ(JQUAD(c.dx, c.dy, c.dir), c.expected) << c.dx << "," << c.dy << " dir " << c.dir;
    struct Angle {
        double angle;
        int32_t quad;
        double expected;
    };
    // Quadrants 3 and 4 use negative angles, from -pi to 0. An angle outside its quadrant moves to
    // the nearer limit going round the circle: -0.1 in quadrant 2 becomes pi, as if it had passed
    // the cut, while 1 becomes pi/2.
    for (const Angle& c : {Angle{-0.1, 1, 0}, Angle{2, 1, kPi / 2}, Angle{-0.1, 2, kPi}, Angle{1, 2, kPi / 2},
                           Angle{0.1, 3, -kPi}, Angle{-1, 3, -kPi / 2}, Angle{0.1, 4, 0}, Angle{-2, 4, -kPi / 2},
                           Angle{0.5, 1, 0.5}, Angle{-2, 3, -2}, Angle{-0.1, 9, 0}})
        EXPECT_DOUBLE_EQ(ADJANG(c.angle, c.quad), c.expected) << c.angle << " in " << c.quad;
}

TEST_F(Z2QPrimitivesTest, ArcParametersStayContinuousAcrossPi) {
    double a1 = 0, a2 = 0;
    int32_t quad = 0;
    // The ends lie just above and just below the negative x axis, where plain atan2 values would
    // be about pi and -pi, nearly a full turn apart. One of them must be shifted so that the
    // difference is the true 0.002.
    ARCPAR(-1, 0.001, -1, -0.001, 0, 0, a1, a2, quad);
    EXPECT_TRUE(quad == 2 || quad == 3) << quad;
    EXPECT_NEAR(std::fabs(a1 - a2), 0.002, 1e-6);
    EXPECT_NEAR(std::fabs(a1), kPi, 0.01);
    EXPECT_GT(a1 * a2, 0.0) << "both on one side of the cut";
    ARCPAR(1, 0, 0, 1, 0, 0, a1, a2, quad);
    EXPECT_EQ(quad, 1);
    EXPECT_DOUBLE_EQ(a2, kPi / 2);
    ARCPAR(0, -1, 1, 0, 0, 0, a1, a2, quad);
    EXPECT_EQ(quad, 4);
}

TEST_F(Z2QPrimitivesTest, ArcSplitAtAxisExtremes) {
    struct Case {
        const char* what;
        double b, x1, y1, x2, y2;
        int32_t n;
        double xs0, ys0, end_x, end_y;
    };
    // b is the bulge, the tangent of a quarter of the sweep, negative for clockwise: 1 is a half
    // circle and 2.414 = tan(67.5°) three quarters. That last arc passes (0, 1) and (-1, 0), so n
    // is 2; its end on (0, -1) is no split. An end 1e-10 past an axis is moved onto it instead of
    // leaving a sliver.
    const Case cases[] = {
        {"upper half", 1, 1, 0, -1, 0, 1, 0, 1, -1, 0},
        {"lower half", -1, 1, 0, -1, 0, 1, 0, -1, -1, 0},
        {"within a quadrant", 0.2, 1, 0.5, 0.5, 1, 0, 0, 0, 0.5, 1},
        {"ending just past an axis", 0.42, 1, 0, -1e-10, 1, 0, 0, 0, 0, 1},
        {"three quarters", 2.414213562373095, 1, 0, 0, -1, 2, 0, 1, 0, -1},
    };
    for (const Case& c : cases) {
        // ASPLIT may move the end point, so it works on copies of the constant case.
        double x2 = c.x2, y2 = c.y2;
        double xs[4] = {}, ys[4] = {};
        int32_t n = -1;
        const double r = std::hypot(c.x1, c.y1);
        ASPLIT(c.b, c.x1, c.y1, x2, y2, 0, 0, n, xs, ys);
        EXPECT_EQ(n, c.n) << c.what;
        if (n > 0) {
            EXPECT_NEAR(xs[0], c.xs0 * r, 1e-12) << c.what;
            EXPECT_NEAR(ys[0], c.ys0 * r, 1e-12) << c.what;
        }
        EXPECT_EQ(x2, c.end_x) << c.what;
        EXPECT_EQ(y2, c.end_y) << c.what;
    }
}

TEST_F(Z2QPrimitivesTest, BulgesLinesAndDistances) {
    // A quarter turn has bulge tan(22.5°) = 0.4142; the sign turns negative when the ends are
    // exchanged, since the arc is then clockwise.
    EXPECT_NEAR(CALCT(1, 0, 0, 1, 0, 0), 0.41421356, 1e-8);
    EXPECT_NEAR(CALCT(0, 1, 1, 0, 0, 0), -0.41421356, 1e-8);
    double a = 9, b = 9, c = 9;
    // a and b form the unit normal to the left of the direction: for (3, 4) that is (-4, 3) / 5 =
    // (-0.8, 0.6).
    EQULIN(0, 0, 1, 0, a, b, c);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 1.0);
    EXPECT_EQ(c, 0.0);
    EQULIN(0, 1, 0, 0, a, b, c);
    EXPECT_EQ(a, 1.0);
    EXPECT_EQ(b, 0.0);
    EXPECT_EQ(c, 0.0);
    EQULIN(0, 0, 3, 4, a, b, c);
    EXPECT_DOUBLE_EQ(a, -0.8);
    EXPECT_DOUBLE_EQ(b, 0.6);
    EXPECT_NEAR(LINDIS(0, 1, 0, 0, 2, 2), 0.70710678, 1e-8);
    EXPECT_NEAR(LINDIS(0, 1, 2, 2, 0, 0), 0.70710678, 1e-8);
    // With both line points equal there is no direction, and the distance to that point is the
    // answer.
    EXPECT_DOUBLE_EQ(LINDIS(3, 4, 0, 0, 0, 0), 5.0);
    // √(25 - 16) = 3, not the gap 5 - 4 = 1 to the circle.
    EXPECT_DOUBLE_EQ(CIRDIS(3, 4, 0, 0, 4), 3.0);
    double r2 = 0, lo = 0, hi = 0;
    RADSQ(1, 1, 4, 5, r2);
    EXPECT_EQ(r2, 25.0);
    XYMIMA(3, -2, lo, hi);
    EXPECT_EQ(lo, -2.0);
    EXPECT_EQ(hi, 3.0);
}

TEST_F(Z2QPrimitivesTest, PointAndSegmentDistances) {
    EXPECT_EQ(DISTPP({0, 0}, {3, 4}), 5.0);
    EXPECT_EQ(DISTPP({0, 0}, {5e-9, 1}), 1.0);
    // Differences this small count as zero axis by axis; otherwise the result would be about 7e-9.
    EXPECT_EQ(DISTPP({0, 0}, {5e-9, -5e-9}), 0.0);
    // Signed, positive to the left of the direction; DISTPS below has no sign.
    EXPECT_EQ(DNRMPS({0, 1}, {0, 0}, {2, 0}), 1.0);
    EXPECT_EQ(DNRMPS({0, -1}, {0, 0}, {2, 0}), -1.0);
    // The foot of the perpendicular falls beyond (2, 0), so the distance is measured to that end.
    EXPECT_NEAR(DISTPS({3, 1}, {0, 0}, {2, 0}), kRoot2, 1e-12);
    EXPECT_NEAR(DISTPS({-1, 1}, {0, 0}, {2, 0}), kRoot2, 1e-12);
    EXPECT_EQ(DISTPS({1, -3}, {0, 0}, {2, 0}), 3.0);
    // A quarter arc of radius 1 about the origin, from (1, 0) to (0, 1).
    const Z2QCircle unit{1, {0, 0}};
    EXPECT_DOUBLE_EQ(DISTPQ({2, 2}, {1, 0}, {0, 1}, unit), 2 * kRoot2 - 1);
    EXPECT_DOUBLE_EQ(DISTPQ({0, 0}, {1, 0}, {0, 1}, unit), 1.0);
    // The direction to (2, -1) leaves the quarter arc, so the nearer end (1, 0) counts. DISTPA
    // does the same for (0, -3): √(1 + 9).
    EXPECT_DOUBLE_EQ(DISTPQ({2, -1}, {1, 0}, {0, 1}, unit), kRoot2);
    EXPECT_DOUBLE_EQ(DISTPC({0, 3}, unit), 2.0);
    const Z2QBulgedSpan upper{1, 0, 1, -1, 0};  // the upper half circle
    EXPECT_NEAR(DISTPA({0, 3}, upper), 2.0, 1e-12);
    EXPECT_NEAR(DISTPA({0, -3}, upper), std::sqrt(10.0), 1e-12);
    Z2QPoint q;
    CLOSP({0, 0}, {4, 0}, {1, 5}, q);
    EXPECT_EQ(q.x, 1.0);
    EXPECT_EQ(q.y, 0.0);
    CLOCP(unit, {0, 3}, q);
    EXPECT_EQ(z2q_work_area().errorWord, 0);
    EXPECT_DOUBLE_EQ(q.y, 1.0);
    // The centre has no single nearest point on the circle. The preset 7 shows that q is left
    // untouched when the error is raised.
    q = {7, 7};
    CLOCP(unit, {0, 0}, q);
    EXPECT_EQ(z2q_work_area().errorWord, 835);
    EXPECT_EQ(q.x, 7.0);
}

TEST_F(Z2QPrimitivesTest, SpanCircles) {
    Z2QCircle c;
    int32_t error = -1;
    CONVAC({0, 0, 1, 2, 0}, c, error);
    EXPECT_EQ(error, 0);
    EXPECT_DOUBLE_EQ(c.r, 1.0);
    EXPECT_DOUBLE_EQ(c.o.x, 1.0);
    EXPECT_NEAR(c.o.y, 0.0, 1e-15);
    // A quarter arc over a chord of length 2 has radius √2, with its centre one unit to the left
    // of the chord.
    CONVAC({0, 0, kRoot2 - 1, 2, 0}, c, error);
    EXPECT_NEAR(c.r, kRoot2, 1e-12);
    EXPECT_NEAR(c.o.x, 1.0, 1e-12);
    EXPECT_NEAR(c.o.y, 1.0, 1e-12);
    c = {5, {5, 5}};
    // So flat a bulge would need a radius of about 2 / (4 * 3e-5) = 16667 and is refused.
    CONVAC({0, 0, 3e-5, 2, 0}, c, error);
    EXPECT_EQ(error, 836);
    EXPECT_EQ(c.r, 5.0) << "the circle is left alone";
    EXPECT_NEAR(BPPC({1, 0}, {0, 1}, {0, 0}), kRoot2 - 1, 1e-12);
    // Always the counter-clockwise arc: here the three-quarter one.
    EXPECT_NEAR(BPPC({0, 1}, {1, 0}, {0, 0}), 1 + kRoot2, 1e-12);
    EXPECT_EQ(z2q_work_area().errorWord2, 0);
    // Equal points leave no arc to measure. This error goes to errorWord2, whereas CONVAC hands
    // its own back through an argument.
    BPPC({0, 0}, {0, 0}, {0, 0});
    EXPECT_EQ(z2q_work_area().errorWord2, 836);
    double scale = 10;
    INIG2D(scale);
    EXPECT_DOUBLE_EQ(z2q_work_area().geometryTolerance, 1e-7);
    EXPECT_DOUBLE_EQ(z2q_work_area().geometryToleranceSquared, 1e-14);
    // The tolerances live in the shared work area, so the scale is put back for whatever runs
    // next.
    scale = 1;
    INIG2D(scale);
}

TEST_F(Z2QPrimitivesTest, LineIntersections) {
    Z2QPoint p1, p2;
    int32_t flag = 9;
    INTSC({-5, 0}, {5, 0}, {2, {0, 0}}, p1, p2, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_DOUBLE_EQ(p1.x, -2.0);
    EXPECT_DOUBLE_EQ(p2.x, 2.0);
    // A tangent line is still a success: both answers are the touching point (0, 2).
    INTSC({-5, 2}, {5, 2}, {2, {0, 0}}, p1, p2, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(p1.x, 0.0);
    EXPECT_EQ(p2.y, 2.0);
    INTSC({-5, 3}, {5, 3}, {2, {0, 0}}, p1, p2, flag);
    EXPECT_EQ(flag, -1);
    Z2QPoint p;
    INTSS({0, 0}, {10, 10}, {0, 10}, {10, 0}, p, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_DOUBLE_EQ(p.x, 5.0);
    EXPECT_DOUBLE_EQ(p.y, 5.0);
    INTSS({0, 1}, {10, 1}, {0, 0}, {10, 0}, p, flag);
    EXPECT_EQ(flag, -1);
    // Colinear segments that overlap have no single crossing. The ends of the first are 0 and 3,
    // the second's middle is 6, so 3 is chosen.
    INTSS({0, 0}, {3, 0}, {2, 0}, {10, 0}, p, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(p.x, 3.0) << "the end nearer the other segment's middle";
}

TEST_F(Z2QPrimitivesTest, BoxAndOnSpanTests) {
    // Boxes touching at a corner overlap only once a tolerance is given. Corners may come in any
    // order, as the third check shows.
    EXPECT_FALSE(LAPBOX({0, 0}, {1, 1}, {1, 1}, {2, 2}, 0.0));
    EXPECT_TRUE(LAPBOX({0, 0}, {1, 1}, {1, 1}, {2, 2}, 1e-8));
    EXPECT_TRUE(LAPBOX({1, 1}, {0, 0}, {0.5, 3}, {0.7, -3}, 0.0));
    EXPECT_TRUE(PINBOX({2, 1}, {2, 0}, {0, 2}));
    EXPECT_FALSE(PINBOX({2.0000001, 1}, {2, 0}, {0, 2}));
    // The tolerance is a distance, so corners are rounded: (2.5, 2.5) is 0.71 from the corner and
    // inside, (2.8, 2.8) is 1.13 away and outside, though it is within 1 on each axis. A distance
    // of exactly 1, as at (3, 1), is outside.
    EXPECT_TRUE(PINBXT({2.5, 2.5}, {0, 0}, {2, 2}, 1.0));
    EXPECT_FALSE(PINBXT({2.8, 2.8}, {0, 0}, {2, 2}, 1.0));
    EXPECT_TRUE(PINBXT({2.9, 1}, {0, 0}, {2, 2}, 1.0));
    EXPECT_FALSE(PINBXT({3, 1}, {0, 0}, {2, 2}, 1.0));
    EXPECT_TRUE(PONSTR({1, 0}, {0, 0}, {2, 0}));
    EXPECT_FALSE(PONSTR({5, 0}, {0, 0}, {2, 0}));
    const Z2QBulgedSpan upper{1, 0, 1, -1, 0};
    EXPECT_TRUE(PONARC({0, 1}, upper));
    EXPECT_FALSE(PONARC({0, -3}, upper));
    EXPECT_TRUE(PTARC({0, 1}, upper));
    // PTARC also requires the point to lie on the circle itself, so points slightly outside or
    // well inside it fail.
    EXPECT_FALSE(PTARC({0, 1.01}, upper));
    EXPECT_FALSE(PTARC({0.5, 0.5}, upper));
}

}  // namespace
}  // namespace krv::testing
