/*
 * Checks the planar point and vector values: lengths, angles, rotation, mirroring, scaling and
 * printing. Much of it concerns the limits of double arithmetic, where squares overflow or vanish
 * and signed zeros or rounding could change an answer. Exact comparison is used where a result
 * must carry no rounding error, and a small tolerance where sine and cosine enter. Rotation keeps
 * a cached sine and cosine, so several tests turn values repeatedly to show that no earlier angle
 * leaks into a later call.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>
#include <numbers>
#include <sstream>

#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d3_point_vector.h"
#include "tests/geometry/values/value_checks.h"

namespace {

// Being usable in a static_assert shows that the axis constants are compile-time values, free of
// initialisation order.
static_assert(D2_YAxis.y() == 1.0 && D2_MinusXAxis.x() == -1.0);
// Two doubles and nothing else: a virtual method or an added field would break this.
static_assert(sizeof(D2_Point) == 16 && sizeof(D2_Vector) == 16);

TEST(D2VectorTest, LengthIsExactAlongAnAxis) {
    EXPECT_EQ(D2_Vector(0, -3).length(), 3.0);
    EXPECT_EQ(D2_Vector(4, 0).length(), 4.0);
    EXPECT_EQ(D2_Vector(3, 4).length(), 5.0);
    EXPECT_EQ(D2_Vector(1e200, 0).length(), 1e200);  // no square to overflow
    // A zero vector has no direction, so unit returns it unchanged instead of dividing by zero.
    EXPECT_EQ(D2_Vector().unit(), D2_Vector());
    EXPECT_EQ(D2_Vector(0, -7).unit(), D2_Vector(0, -1));
}

// The length as it was taken before one test of the sum of squares served
// the common path.
double length_as_before(const D2_Vector& v) {
    // The comparison also holds for -0.0, and abs drops the sign, so an axis vector's length is
    // its coordinate without any squaring.
    if (v.x() == 0.0) return std::abs(v.y());
    if (v.y() == 0.0) return std::abs(v.x());
    return std::sqrt(v.x() * v.x() + v.y() * v.y());
}

TEST(D2VectorTest, LengthIsTheEarlierLengthBitForBit) {
    // Axis vectors at every scale (their squares normal, subnormal, zero or
    // infinite), the largest and smallest numbers, and seeded vectors.
    std::vector<D2_Vector> cases;
    // Several values straddle the limits of a square: 1.5e-154 squares to 2.25e-308, just normal,
    // and 1.49e-154 to a subnormal; 1e154 squares to 1e308, while 1.35e154 overflows.
    for (double m : {1e-320, 4.9e-324, 2.2250738585072014e-308, 1.5e-154, 1e-154, 1.49e-154, 1e-150, 0.3, 1.0,
                     3.0, 7.77e77, 1e154, 1.35e154, 1.4e154, 1e200, 1.7976931348623157e308}) {
        for (double s : {1.0, -1.0}) {
            cases.emplace_back(s * m, 0.0);
            cases.emplace_back(0.0, s * m);
            cases.emplace_back(-0.0, s * m);
            cases.emplace_back(s * m, m);
        }
    }
    // The fixed seed gives the same sequence on each run, so a failing pair can be reproduced.
    std::mt19937_64 random(20270103);
    std::uniform_real_distribution<double> exponent(-320.0, 308.0);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        const double x = mantissa(random) * std::pow(10.0, exponent(random));
        // Half the pairs of about one size, half of any two sizes.
        const double y = i % 2 == 0 ? mantissa(random) * x : mantissa(random) * std::pow(10.0, exponent(random));
        cases.emplace_back(x, y);
        cases.emplace_back(x, 0.0);
        cases.emplace_back(0.0, y);
    }
    cases.emplace_back(std::numeric_limits<double>::infinity(), 0.0);
    cases.emplace_back(3.0, std::numeric_limits<double>::infinity());
    for (const D2_Vector& v : cases) {
        const double got = v.length();
        const double want = length_as_before(v);
        // Comparing the bits also tells 0.0 from -0.0, which an ordinary comparison calls equal.
        // NaN is checked apart, since its bit pattern is not part of the promise.
        EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(want)) << v.x() << " " << v.y();
    }
    EXPECT_TRUE(std::isnan(D2_Vector(std::nan(""), 1.0).length()));
}

TEST(D2VectorTest, DirectionAngles) {
    struct Case {
        D2_Vector v;
        double angle;
    };
    const Case cases[] = {
        {{0, 0}, 0.0}, {{1, 0}, 0.0}, {{0, 1}, kPi / 2}, {{-1, 0}, kPi}, {{0, -1}, 4.71238898038469}, {{1, -1e-300}, 2 * kPi},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.v.angle(), c.angle, 1e-14) << c.v;
}

TEST(D2VectorTest, SignedAnglesAndDirectionTests) {
    const D2_Vector x(1, 0);
    EXPECT_DOUBLE_EQ(x.angleTo({0, 1}), kPi / 2);
    EXPECT_DOUBLE_EQ(x.angleTo({0, -1}), -kPi / 2);
    EXPECT_DOUBLE_EQ(x.angleTo({-1, 0}), kPi);
    EXPECT_EQ(x.angleTo({}), 0.0);
    EXPECT_EQ(D2_Vector(-0.0, 0.0).angleTo({-1, -0.0}), 0.0);  // no pi from signed zeros
    EXPECT_TRUE(D2_Vector().isParallel({3, 4}, 0.0));
    // The tolerance is an angle in radians: (2, 0.01) is turned by about 0.005 and passes.
    EXPECT_TRUE(x.isParallel({2, 0.01}, 0.01));
    EXPECT_FALSE(x.isParallel({-1, 0}, 0.01));
    EXPECT_TRUE(x.isAntiParallel({-1, 0}, 0.01));
    // The signed angle here is near -pi, so the test must hold on both sides of the half turn and
    // not just near +pi.
    EXPECT_TRUE(x.isAntiParallel({-1, -0.001}, 0.01));
    EXPECT_TRUE(x.isPerpendicular({0, -2}, 1e-12));
    // The lengths 1 and 2 differ by 1.0, which the first tolerance still admits and 0.5 does not.
    EXPECT_TRUE(x.isEqual({2, 0}, 1.0, 0.0));
    EXPECT_FALSE(x.isEqual({2, 0}, 0.5, 0.0));
    EXPECT_EQ(cross(x, {0, 1}), 1.0);
    EXPECT_EQ(dot(D2_Vector(1, 2), D2_Vector(3, 4)), 11.0);
}

TEST(D2VectorTest, NearestAxis) {
    // On a tie between the coordinates the x axis wins, with the sign of x; the zero vector gives
    // the positive x axis.
    EXPECT_EQ(D2_Vector(1, 1).nearestAxis(), D2_XAxis);
    EXPECT_EQ(D2_Vector(-1, 1).nearestAxis(), D2_MinusXAxis);
    EXPECT_EQ(D2_Vector(0.5, 1).nearestAxis(), D2_YAxis);
    EXPECT_EQ(D2_Vector(0, -2).nearestAxis(), D2_MinusYAxis);
    EXPECT_EQ(D2_Vector().nearestAxis(), D2_XAxis);
}

TEST(D2VectorTest, RotationAndPerpendicular) {
    D2_Vector v(1, 0);
    v.rotate(90);
    EXPECT_NEAR(v.x(), 0.0, 1e-16);
    EXPECT_EQ(v.y(), 1.0);
    v.rotateRadians(kPi);
    EXPECT_NEAR(v.x(), 0.0, 1e-15);
    EXPECT_NEAR(v.y(), -1.0, 1e-15);
    // If the half turn of the previous call were reused, y would come back as +1.
    v.rotate(0);  // a zero angle turns by exactly nothing, whatever came before
    EXPECT_NEAR(v.y(), -1.0, 1e-15);
    D2_Vector p(2, 3);
    p.makePerpendicular();
    // The quarter turn maps (x, y) to (-y, x) without sine or cosine, so the result is exact.
    EXPECT_EQ(p, D2_Vector(-3, 2));
}

TEST(D2PointTest, RotationAboutOriginAndCentre) {
    D2_Point p(1, 0);
    p.rotate(90);
    // The cosine of the double nearest pi / 2 is not quite zero, and that remainder is kept in x
    // rather than rounded away.
    EXPECT_NEAR(p.x(), 6.123233995736766e-17, 1e-30);
    EXPECT_EQ(p.y(), 1.0);
    D2_Point q(2, 1);
    q.rotate(180, D2_Point(1, 1));
    EXPECT_NEAR(q.x(), 0.0, 1e-15);
    EXPECT_NEAR(q.y(), 1.0, 1e-15);

    // The cached sine and cosine must follow each new angle, in either unit.
    D2_Point a(1, 0);
    D2_Point b(1, 0);
    a.rotateRadians(kPi / 2);
    // The second point uses the angle of the call before it, and must match the first exactly.
    b.rotateRadians(kPi / 2);
    EXPECT_EQ(a, b);
    a.rotateRadians(kPi / 2);
    EXPECT_NEAR(a.x(), -1.0, 1e-15);
    D2_Point c(0, 1);
    // The opposite angle follows pi / 2 here, and a stale sine would send the point to (-1, 0).
    c.rotateRadians(-kPi / 2, D2_Point(0, 0));
    EXPECT_NEAR(c.x(), 1.0, 1e-15);
    EXPECT_NEAR(c.y(), 0.0, 1e-15);
    D2_Point d(3, 0);
    d.rotate(0);
    EXPECT_EQ(d, D2_Point(3, 0));
}

TEST(D2PointTest, DistanceNearnessMirrorAndScale) {
    const D2_Point o;
    EXPECT_EQ(o.distance({3, 4}), 5.0);
    EXPECT_TRUE(o.closeTo({3, 4}, -5.0));  // the tolerance's absolute value
    EXPECT_FALSE(o.closeTo({3, 4}, 4.99));
    EXPECT_TRUE(o.closeTo(o, 0.0));
    // The square of 1e-300 underflows to zero, so a test on squared distances alone would wrongly
    // call these points equal.
    EXPECT_FALSE(o.closeTo({1e-300, 0}, 0.0));
    EXPECT_EQ(o.nearerOf({1, 0}, {0, 1}), D2_Point(1, 0));  // a tie gives the first
    EXPECT_EQ(o.nearerOf({2, 0}, {0, 1}), D2_Point(0, 1));
    EXPECT_EQ(midpoint(D2_Point(1, 2), D2_Point(3, 6)), D2_Point(2, 4));

    D2_Point p(1, 2);
    p.mirrorX();
    EXPECT_EQ(p, D2_Point(-1, 2));
    // The centre's x alone matters: 2 * 5 - (-1) = 11, with y untouched.
    p.mirrorX(D2_Point(5, 0));
    EXPECT_EQ(p, D2_Point(11, 2));
    p.mirrorY(D2_Point(0, 3));
    EXPECT_EQ(p, D2_Point(11, 4));
    p.mirrorY();
    EXPECT_EQ(p, D2_Point(11, -4));
    p.scale(0.5);
    EXPECT_EQ(p, D2_Point(5.5, -2));
    // Each coordinate moves away from the centre: 1 + 2 * (5.5 - 1) = 10 and 1 + 2 * (-2 - 1) =
    // -5.
    p.scale(2, D2_Point(1, 1));
    EXPECT_EQ(p, D2_Point(10, -5));
    p += D2_Point(1, 1);
    p += D2_Vector(1, 1);
    EXPECT_EQ(p, D2_Point(12, -3));
    EXPECT_EQ(D2_Vector(D2_Point(1, 1), D2_Point(4, 5)), D2_Vector(3, 4));
    EXPECT_EQ(D3_Point(1, 2, 3).xy(), D2_Point(1, 2));
}

TEST(D2PointTest, PrintForms) {
    std::ostringstream out;
    out << D2_Point(1, 2) << "|" << D2_Vector(1, 2) << "|";
    // The vector form ends with a space after its bracket and the point form does not.
    EXPECT_EQ(out.str(), "D2_Point[1, 2]|D2_Vector[1, 2] |");
}

}  // namespace
