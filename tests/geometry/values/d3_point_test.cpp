/*
 * Exercises points as positions: reading and writing coordinates, moving them by vectors,
 * interpolating, measuring nearness and printing. The number helpers come last: the angle factors,
 * minimum and maximum, the tolerance tests and access to a plain array of three. No state is
 * shared between the tests, so their order is free.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>

#include "geometry/values/d3_point_vector.h"

namespace {

TEST(D3PointTest, AccessAndIndexRule) {
    D3_Point p;
    EXPECT_EQ(p, D3_Point(0, 0, 0));
    p.set(1, 2, 3);
    EXPECT_EQ(p.component(0), 1);
    EXPECT_EQ(p.component(1), 2);
    for (int i : {2, -7, 3}) EXPECT_EQ(p.component(i), 3) << i;
    // component() gives a writable reference, and an index other than 0 or 1 falls through to z,
    // so this turns the 3 into 8.
    p.component(-1) = 8;
    p.setX(-1);
    EXPECT_EQ(p, D3_Point(-1, 2, 8));
    EXPECT_EQ(p.asVector(), D3_Vector(-1, 2, 8));
    // 8.000000000000002 is the next double above 8, so equality allows no tolerance at all.
    EXPECT_NE(p, D3_Point(-1, 2, 8.000000000000002));
}

TEST(D3PointTest, PointAndVectorArithmetic) {
    const D3_Point p(1, 2, 3);
    const D3_Vector v(0.5, -1, 2);
    EXPECT_EQ(p + v, D3_Point(1.5, 1, 5));
    EXPECT_EQ(p - v, D3_Point(0.5, 3, 1));
    EXPECT_EQ(D3_Point(4, 4, 4) - p, D3_Vector(3, 2, 1));
    D3_Point q = p;
    EXPECT_EQ(&(q += v), &q);
    EXPECT_EQ(q, p + v);
    EXPECT_EQ((q - p), v);
}

TEST(D3PointTest, InterpolateAndMidpoint) {
    const D3_Point p(1, -2, 10);
    const D3_Point q(3, 6, -10);
    EXPECT_EQ(interpolate(p, q, 0), p);
    EXPECT_EQ(interpolate(p, q, 1), q);
    EXPECT_EQ(interpolate(p, q, 0.25), D3_Point(1.5, 0, 5));
    // A fraction outside 0 to 1 is not clamped: at -1 the step from p to q, (2, 8, -20), is taken
    // backwards, giving (1 - 2, -2 - 8, 10 + 20).
    EXPECT_EQ(interpolate(p, q, -1), D3_Point(-1, -10, 30));
    EXPECT_EQ(midpoint(p, q), D3_Point(2, 2, 0));
}

TEST(D3PointTest, DistanceAndNearness) {
    struct Case {
        D3_Point q;
        double tolerance;
        bool near;
        bool close;
    };
    const D3_Point origin;
    const Case cases[] = {
        {{0.9, 0.9, 0.9}, 1, false, false},  // each axis passes, the distance 1.5588 does not
        {{0.5, 0.5, 0.5}, 1, true, true},
        {{1, 0, 0}, 1, true, false},         // near includes the bound, close excludes it
        {{1, 0, 0}, -1, true, false},        // near takes the tolerance's size
        {{0, 0, 0}, 0, true, false},         // close is never true for a zero tolerance
        {{0, 0, 0}, -0.5, true, false},
        {{0, 0, 1.0000001}, 1, false, false},
        {{0.6, 0.6, 0.6}, 1.04, true, true},  // distance 1.0392
    };
    // Both tests go by the straight distance, and swapping the two points must not change the
    // answer of isNear.
    for (const Case& c : cases) {
        EXPECT_EQ(origin.isNear(c.q, c.tolerance), c.near) << c.q << " " << c.tolerance;
        EXPECT_EQ(origin.closeTo(c.q, c.tolerance), c.close) << c.q << " " << c.tolerance;
        EXPECT_EQ(c.q.isNear(origin, c.tolerance), c.near) << c.q;
    }
    EXPECT_DOUBLE_EQ(D3_Point(1, 2, 3).distance({4, 6, 3}), 5);
    EXPECT_EQ(D3_Point(1, 2, 3).distance({1, 2, 3}), 0);
}

TEST(D3PointTest, PrintsInTheStreamsFormat) {
    std::ostringstream out;
    out << D3_Point(1, 2, 3) << "|" << D3_Point(-1.5, 0, 123456789);
    EXPECT_EQ(out.str(), "D3_Point[1, 2, 3]|D3_Point[-1.5, 0, 1.23457e+08]");
    std::ostringstream fixed;
    // The stream's own flags reach each coordinate, so two fixed decimals turn 2.3456 into 2.35.
    fixed << std::fixed << std::setprecision(2) << D3_Point(1, 2.3456, -3);
    EXPECT_EQ(fixed.str(), "D3_Point[1.00, 2.35, -3.00]");
}

TEST(GeometryNumbersTest, Helpers) {
    EXPECT_EQ(degrees_to_radians, 0.017453292519943295);
    EXPECT_EQ(radians_to_degrees, 57.29577951308232);
    EXPECT_NEAR(180 * degrees_to_radians, 3.141592653589793, 1e-15);
    EXPECT_EQ(max_of(1, 2), 2);
    EXPECT_EQ(max_of(2, 1), 2);
    // Equal values give the first, which tells the zeros apart.
    EXPECT_TRUE(std::signbit(max_of(-0.0, 0.0)));
    EXPECT_FALSE(std::signbit(max_of(0.0, -0.0)));
    EXPECT_EQ(min_of(1, 2), 1);
    EXPECT_EQ(min_of(2, 1), 1);
    EXPECT_TRUE(std::signbit(min_of(-0.0, 0.0)));
    EXPECT_FALSE(std::signbit(min_of(0.0, -0.0)));
    // The bound itself is within, on either side of zero; NaN never is.
    EXPECT_TRUE(within_tolerance(0.1, 0.1));
    EXPECT_TRUE(within_tolerance(-0.1, 0.1));
    EXPECT_TRUE(within_tolerance(-0.0, 0.0));
    EXPECT_FALSE(within_tolerance(0.1000001, 0.1));
    EXPECT_FALSE(within_tolerance(-0.1000001, 0.1));
    EXPECT_FALSE(within_tolerance(std::nan(""), 1.0));
    // This bound is strict: -0.1 is not below -0.1, so a value exactly on the negative bound
    // counts as within tolerance and not as below it.
    EXPECT_TRUE(is_below_minus(-0.2, 0.1));
    EXPECT_FALSE(is_below_minus(-0.1, 0.1));
    EXPECT_FALSE(is_below_minus(-0.05, 0.1));
    double v[3] = {1, 2, 3};
    EXPECT_EQ(vec3_component(v, 0), 1);
    EXPECT_EQ(vec3_component(v, 1), 2);
    EXPECT_EQ(vec3_component(v, 5), 3);
    // The array helper follows the same index rule as the points and is writable too, so -3 lands
    // on v[2].
    vec3_component(v, -3) = 7;
    EXPECT_EQ(v[2], 7);
}

}  // namespace
