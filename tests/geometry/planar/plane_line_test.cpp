/*
 * Checks lines whose extent is set by a type (D2_Line) and segments bounded at both ends
 * (D2_FLine). The expected values are small enough to work out by hand, and most use a line along
 * the x axis, where the foot of a perpendicular simply keeps the point's x. Two kinds of query are
 * told apart: those that respect the ends, such as closestPoint() and distance(), and those that
 * work on the unbounded carrier line, such as project() and intersect(). Zero-length lines and
 * unknown types are covered too.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>
#include <sstream>

#include "geometry/planar/d2_fline.h"
#include "geometry/planar/d2_line.h"

namespace {

TEST(D2LineTest, ConstructionFromPointAndVector) {
    // The vector runs from start to end, so with semiWithEnd the given point becomes the end and
    // the start is (5,5) - (1,0) = (4,5).
    const D2_Line before_end(D2_Point(5, 5), D2_Vector(1, 0), D2_Line::semiWithEnd);
    EXPECT_EQ(before_end.start(), D2_Point(4, 5));
    EXPECT_EQ(before_end.end(), D2_Point(5, 5));
    const D2_Line from_start(D2_Point(5, 5), D2_Vector(1, 0), D2_Line::semiWithStart);
    EXPECT_EQ(from_start.start(), D2_Point(5, 5));
    EXPECT_EQ(from_start.end(), D2_Point(6, 5));
    const D2_Line copied(D2_FLine(1, 2, 3, 4), D2_Line::finite);
    EXPECT_EQ(copied, D2_Line(1, 2, 3, 4, D2_Line::finite));
    EXPECT_NE(copied, D2_Line(1, 2, 3, 4, D2_Line::infinite));
}

TEST(D2LineTest, ClosestPointsFollowTheExtent) {
    struct Case {
        int type;
        D2_Point p;
        D2_Point expected;
    };
    // The type decides which side is clamped on the line (0,0)-(1,0): semiWithStart stops at x =
    // 0, semiWithEnd at x = 1, finite at both. For the point (-2,1) that gives x = 0 with
    // semiWithStart but x = -2 with semiWithEnd.
    const Case cases[] = {
        {D2_Line::semiWithStart, {-2, 1}, {0, 0}}, {D2_Line::semiWithStart, {3, 1}, {3, 0}},
        {D2_Line::finite, {3, 1}, {1, 0}},         {D2_Line::finite, {-2, 1}, {0, 0}},
        {D2_Line::semiWithEnd, {3, 1}, {1, 0}},    {D2_Line::semiWithEnd, {-2, 1}, {-2, 0}},
        {D2_Line::infinite, {-2, 1}, {-2, 0}},     {7, {3, 1}, {3, 0}},  // an unknown type is unbounded
    };
    for (const Case& c : cases) {
        const D2_Line line(0, 0, 1, 0, c.type);
        EXPECT_EQ(line.closestPoint(c.p), c.expected) << "type " << c.type << " point " << c.p;
        EXPECT_DOUBLE_EQ(line.distance(c.p), c.p.distance(c.expected));
    }
    EXPECT_EQ(D2_FLine(0, 0, 1, 0).closestPoint({3, 1}), D2_Point(1, 0));
    // Without an argument the origin is meant: its foot (0,1) lies before the start, so the start
    // (1,1) is the closest point.
    EXPECT_EQ(D2_FLine(1, 1, 2, 1).closestPoint(), D2_Point(1, 1));
    // The infinite line x = 1 passes the origin at (1,0), hence 1; bounded to its two points it
    // would be sqrt(2) away.
    EXPECT_DOUBLE_EQ(D2_Line(1, 1, 1, 2, D2_Line::infinite).distance(), 1.0);
}

TEST(D2LineTest, ParametersAndPoints) {
    const D2_FLine segment(0, 0, 4, 0);
    EXPECT_EQ(segment.pointAt(0.75), D2_Point(3, 0));
    EXPECT_EQ(segment.pointAt(1.0), D2_Point(4, 0));
    // Parameters are fractions of the length, 1 / 4 here.
    EXPECT_DOUBLE_EQ(segment.parameter({1, 5}), 0.25);
    // The offset is also divided by the length, 2 / 4, and is positive to the left of the
    // direction of travel.
    EXPECT_DOUBLE_EQ(segment.offsetParameter({1, 2}), 0.5);
    EXPECT_DOUBLE_EQ(segment.offsetParameter({1, -2}), -0.5);
    EXPECT_EQ(segment.project({1, 5}), D2_Point(1, 0));
    // The point lies beyond the end at x = 4, yet only its height above the carrier line counts.
    EXPECT_DOUBLE_EQ(segment.perpendicularDistance({9, 5}), 5.0);
    // Here the end does count: (5,0) is exactly 1 from (4,0), and a distance equal to the
    // tolerance passes.
    EXPECT_TRUE(segment.isCloseTo({5, 0}, 1.0));
    EXPECT_FALSE(segment.isCloseTo({5.5, 0}, 1.0));
    EXPECT_EQ(segment.limits(), D2_Limits(0, 4, 0, 0));
    // Pointing straight down gives 3/2 pi, not -pi/2.
    EXPECT_DOUBLE_EQ(D2_Line(0, 0, 0, -2, D2_Line::finite).angle(), 1.5 * std::numbers::pi);
    EXPECT_EQ(D2_Line(0, 0, 0, -2, D2_Line::finite).direction(), D2_Vector(0, -1));
}

TEST(D2LineTest, ZeroLengthLinesAreDegenerate) {
    const D2_Line point_line(2, 3, 2, 3, D2_Line::finite);
    const D2_FLine point_segment(2, 3, 2, 3);
    for (const D2_Point p : {D2_Point(0, 0), D2_Point(2, 3), D2_Point(-5, 7)}) {
        // With no direction to measure along, DBL_MAX stands in for the parameter, even for the
        // point itself; closestPoint() and project() fall back to the single point.
        EXPECT_EQ(point_line.parameter(p), DBL_MAX);
        EXPECT_EQ(point_line.offsetParameter(p), DBL_MAX);
        EXPECT_EQ(point_segment.parameter(p), DBL_MAX);
        EXPECT_EQ(point_line.closestPoint(p), D2_Point(2, 3));
        EXPECT_EQ(point_segment.closestPoint(p), D2_Point(2, 3));
        EXPECT_EQ(point_line.project(p), D2_Point(2, 3));
    }
    EXPECT_EQ(point_line.direction(), D2_Vector());
    // A preset value shows that a failed intersect() leaves its output untouched.
    D2_Point out(9, 9);
    EXPECT_FALSE(point_line.intersect(D2_Line(0, 0, 5, 5, D2_Line::infinite), out));
    EXPECT_EQ(out, D2_Point(9, 9));
    // The two classes part at exactly the tolerance.
    EXPECT_FALSE(D2_Line(0, 0, 1e-6, 0, D2_Line::finite).hasLength(1e-6));
    EXPECT_TRUE(D2_FLine(0, 0, 1e-6, 0).hasLength(1e-6));
}

TEST(D2LineTest, IntersectionAndDistanceBetweenLines) {
    D2_Point out;
    ASSERT_TRUE(D2_FLine(0, 0, 2, 2).intersect(D2_FLine(0, 2, 2, 0), out));
    EXPECT_EQ(out, D2_Point(1, 1));
    // Carrier lines meet whatever the extents.
    ASSERT_TRUE(D2_Line(0, 0, 1, 0, D2_Line::finite).intersect(D2_Line(5, 1, 5, 2, D2_Line::finite), out));
    EXPECT_EQ(out, D2_Point(5, 0));
    EXPECT_FALSE(D2_FLine(0, 0, 1, 0).intersect(D2_FLine(0, 1, 1, 1), out));
    EXPECT_FALSE(D2_FLine(0, 0, 1, 0).intersect(D2_FLine(1, 1, 0, 1), out));  // antiparallel

    // Touching only at an end: found through the end-point distances.
    EXPECT_EQ(D2_FLine(0, 0, 1, 0).distance(D2_FLine(1, 0, 1, 1)), 0.0);
    EXPECT_EQ(D2_FLine(0, 0, 2, 2).distance(D2_FLine(0, 2, 2, 0)), 0.0);
    EXPECT_DOUBLE_EQ(D2_FLine(0, 0, 1, 0).distance(D2_FLine(0, 3, 1, 3)), 3.0);
    // The carriers meet at (5,0), past the end of the first segment, so the distance runs from
    // (1,0) to (5,0).
    EXPECT_DOUBLE_EQ(D2_FLine(0, 0, 1, 0).distance(D2_FLine(5, -1, 5, 1)), 4.0);
    // The same lines unbounded do cross.
    EXPECT_EQ(D2_Line(0, 0, 1, 0, D2_Line::semiWithStart).distance(D2_Line(5, -1, 5, 1, D2_Line::finite)), 0.0);
    // This half line runs towards negative x and stops at (1,0), so it never reaches x = 5.
    EXPECT_DOUBLE_EQ(D2_Line(0, 0, 1, 0, D2_Line::semiWithEnd).distance(D2_Line(5, -1, 5, 1, D2_Line::finite)), 4.0);
}

TEST(D2LineTest, ParallelTests) {
    const D2_FLine x(0, 0, 1, 0);
    EXPECT_TRUE(x.isParallel(D2_FLine(0, 1, 3, 1), 0.0));
    EXPECT_TRUE(x.isParallel(D2_FLine(0, 0, 1, 0.001), 0.01));
    // Direction matters: a segment running the opposite way is antiparallel and fails isParallel()
    // whatever its carrier line.
    EXPECT_FALSE(x.isParallel(D2_FLine(1, 0, 0, 0), 0.01));
    EXPECT_TRUE(x.isAntiParallel(D2_FLine(1, 0, 0, 0), 1e-12));
    EXPECT_TRUE(x.isAntiParallel(D2_FLine(1, 0, 0, -0.001), 0.01));
    EXPECT_TRUE(D2_FLine().isParallel(D2_FLine(), 0.0));
}

TEST(D2LineTest, ReversalAndMoves) {
    D2_Line line(0, 0, 1, 0, D2_Line::semiWithStart);
    line.reverse();
    // Reversing swaps the points and the bounded end together, so the line still covers the same
    // half line.
    EXPECT_EQ(line, D2_Line(1, 0, 0, 0, D2_Line::semiWithEnd));
    EXPECT_TRUE(line.isSemiWithEnd() && line.isSemi() && !line.isFinite());
    line.reverse();
    EXPECT_TRUE(line.isSemiWithStart());
    D2_FLine segment(1, 0, 2, 0);
    segment.reverse();
    EXPECT_EQ(segment, D2_FLine(2, 0, 1, 0));

    segment.translate({1, 1});
    EXPECT_EQ(segment, D2_FLine(3, 1, 2, 1));
    segment.mirrorX();
    EXPECT_EQ(segment, D2_FLine(-3, 1, -2, 1));
    // Mirroring about y = 2 takes y = 1 to 2 * 2 - 1 = 3 and leaves x alone.
    segment.mirrorY(D2_Point(0, 2));
    EXPECT_EQ(segment, D2_FLine(-3, 3, -2, 3));
    // The end is the centre of scaling and stays put, while the start moves from one unit away to
    // two, to x = -4.
    segment.scale(2, D2_Point(-2, 3));
    EXPECT_EQ(segment, D2_FLine(-4, 3, -2, 3));
    segment.set(1, 0, 2, 0);
    segment.rotateRadians(std::numbers::pi / 2);
    EXPECT_NEAR(segment.start().x(), 0.0, 1e-15);
    EXPECT_NEAR(segment.end().y(), 2.0, 1e-15);
}

TEST(D2LineTest, PrintForms) {
    std::ostringstream line;
    line << D2_Line(0, 0.5, 1, 2, D2_Line::semiWithEnd);
    EXPECT_EQ(line.str(),
              "D2_Line [   line type: semiWithEnd\n          start point: (0,0.5)\n            end point: (1,2) ]");
    std::ostringstream odd;
    odd << D2_Line(0, 0, 1, 1, 9);
    // For an unknown type, a blank stands where the name would begin.
    EXPECT_EQ(odd.str().substr(0, 24), "D2_Line [   line type:  ");
    std::ostringstream segment;
    segment << D2_FLine(0, 0, 1, 2);
    std::ostringstream a;
    a << D2_Point(0, 0);
    std::ostringstream b;
    b << D2_Point(1, 2);
    EXPECT_EQ(segment.str(), "D2_FLine [\n  start: " + a.str() + "\n    end: " + b.str() + "\n]");
}

}  // namespace
