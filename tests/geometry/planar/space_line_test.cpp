/*
 * Checks D3_Line, two points plus a type that says how far the line extends: 0 is infinite, 1
 * bounded at the start, 2 bounded at the end and 3 bounded at both. Parameters run from 0 at the
 * start to 1 at the end, and the type decides which of them belong to the line. Closest point and
 * distance respect that extent, while projection and perpendicular distance use the unbounded
 * line. The coplanarity tests also capture output, because lines with the same start are reported
 * on the debug stream.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "geometry/planar/d3_line.h"
#include "runtime/output/routing.h"
#include "runtime/output/streams.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Compares with an absolute tolerance of 1e-12, as computed points may differ from exact ones by
// rounding; what names the failing case.
void expect_point(const D3_Point& got, const D3_Point& want, const std::string& what) {
    EXPECT_NEAR(got.x(), want.x(), 1e-12) << what;
    EXPECT_NEAR(got.y(), want.y(), 1e-12) << what;
    EXPECT_NEAR(got.z(), want.z(), 1e-12) << what;
}

TEST(D3LineTest, ConstructionPutsTheGivenPointWhereTheTypeSays) {
    // With semiWithEnd the given point becomes the end and the start is found by going back along
    // the vector: 5 - 1 = 4. With finite the point is the start and the vector leads to the end.
    const D3_Line before_end(D3_Point(0, 0, 5), D3_Vector(0, 0, 1), D3_Line::semiWithEnd);
    EXPECT_EQ(before_end.start(), D3_Point(0, 0, 4));
    EXPECT_EQ(before_end.end(), D3_Point(0, 0, 5));
    const D3_Line from_start(D3_Point(0, 0, 5), D3_Vector(0, 0, 1), D3_Line::finite);
    EXPECT_EQ(from_start.start(), D3_Point(0, 0, 5));
    EXPECT_EQ(from_start.end(), D3_Point(0, 0, 6));
    EXPECT_EQ(D3_Line(1, 2, 3, 4, 5, 6, 3), D3_Line(D3_Point(1, 2, 3), D3_Point(4, 5, 6), 3));
    EXPECT_NE(D3_Line(1, 2, 3, 4, 5, 6, 3), D3_Line(1, 2, 3, 4, 5, 6, 0));
}

TEST(D3LineTest, ClosestPointFollowsTheExtentAndProjectIgnoresIt) {
    struct Case {
        int type;
        D3_Point p;
        D3_Point closest;
    };
    // Points beyond a bounded end snap to that end, while points beyond an open end keep their own
    // z. Type 9, which has no name, is treated here like an infinite line.
    const Case cases[] = {
        {D3_Line::semiWithStart, {1, 0, -5}, {0, 0, 0}}, {D3_Line::semiWithStart, {1, 0, 25}, {0, 0, 25}},
        {D3_Line::finite, {1, 0, 25}, {0, 0, 10}},       {D3_Line::finite, {1, 0, -5}, {0, 0, 0}},
        {D3_Line::semiWithEnd, {1, 0, 25}, {0, 0, 0}},   {D3_Line::semiWithEnd, {1, 0, -15}, {0, 0, -15}},
        {D3_Line::infinite, {1, 0, -5}, {0, 0, -5}},     {9, {1, 0, 25}, {0, 0, 25}},
    };
    for (const Case& c : cases) {
        // For semiWithEnd the given point is the end: the line runs up to (0, 0, 0).
        const D3_Line line(D3_Point(0, 0, 0), D3_Vector(0, 0, 10), c.type);
        const std::string what = "type " + std::to_string(c.type) + " z " + std::to_string(c.p.z());
        expect_point(line.closestPoint(c.p), c.closest, what);
        EXPECT_DOUBLE_EQ(line.distance(c.p), c.p.distance(c.closest)) << what;
        // Each test point lies at x = 1 beside a line on the z axis, so its foot keeps its z and
        // the perpendicular distance is 1 for every type.
        expect_point(line.project(c.p), D3_Point(0, 0, c.p.z()), what);
        EXPECT_DOUBLE_EQ(line.perpendicularDistance(c.p), 1.0) << what;
    }
    const D3_Line line(D3_Point(0, 0, 0), D3_Vector(0, 0, 10), D3_Line::finite);
    EXPECT_DOUBLE_EQ(line.parameter(D3_Point(3, 0, 5)), 0.5);
    EXPECT_EQ(line.pointAt(1.0), line.end());
    // The limit itself counts as close: (1, 0, 10) is exactly 1 from the end, whereas (1, 0, 11)
    // is about 1.41 from it.
    EXPECT_TRUE(line.isCloseTo(D3_Point(1, 0, 10), 1.0));
    EXPECT_FALSE(line.isCloseTo(D3_Point(1, 0, 11), 1.0));
    // Without an argument the distance is taken from the origin. The foot (3, 4, 0) lies before
    // the start at z = 5 but belongs to this infinite line, so the result is 5 and not the 7.07 to
    // the start.
    EXPECT_DOUBLE_EQ(D3_Line(3, 4, 5, 3, 4, 9, 0).distance(), 5.0);
}

TEST(D3LineTest, ExtentTestsAndTypeQueries) {
    struct Case {
        int type;
        bool below, inside, above;
    };
    // The parameters -0.1, 0.5 and 1.1 fall before, within and after the two points. An unnamed
    // type such as 4 contains none of them, although closestPoint does not bound such a type.
    const Case cases[] = {{0, true, true, true}, {1, false, true, true}, {2, true, true, false},
                          {3, false, true, false}, {4, false, false, false}};
    for (const Case& c : cases) {
        const D3_Line line(0, 0, 0, 1, 0, 0, c.type);
        EXPECT_EQ(line.containsParameter(-0.1), c.below) << c.type;
        EXPECT_EQ(line.containsParameter(0.5), c.inside) << c.type;
        EXPECT_EQ(line.containsParameter(1.1), c.above) << c.type;
        EXPECT_EQ(line.isSemi(), c.type == 1 || c.type == 2) << c.type;
    }
    EXPECT_TRUE(D3_Line(0, 0, 0, 1, 0, 0, 0).isInfinite());
    EXPECT_TRUE(D3_Line(0, 0, 0, 1, 0, 0, 3).isFinite());
}

TEST(D3LineTest, AnglesAndDirections) {
    EXPECT_DOUBLE_EQ(D3_Line(0, 0, 0, 0, 0, 7, 3).angleFromVertical(), 0.0);
    EXPECT_DOUBLE_EQ(D3_Line(0, 0, 0, 3, 4, 0, 3).angleFromVertical(), kPi / 2);
    EXPECT_DOUBLE_EQ(D3_Line(0, 0, 0, 0, 0, -7, 3).angleFromVertical(), kPi);
    // The plan angle drops z and runs from 0 up to a full turn, so (0, -2) gives 1.5 pi and not
    // -pi / 2. A vertical line has no plan direction and gives 0.
    EXPECT_DOUBLE_EQ(D3_Line(0, 0, 0, 0, -2, 1, 3).planAngle(), 1.5 * kPi);
    EXPECT_DOUBLE_EQ(D3_Line(0, 0, 0, 0, 0, 1, 3).planAngle(), 0.0);
    EXPECT_EQ(D3_Line(0, 0, 0, 0, 0, 2, 3).direction(), D3_Vector(0, 0, 1));
    const D3_Line a(0, 0, 0, 1, 0, 0, 3);
    // Parallel means the same sense: swapping the two points of the other line turns the answer to
    // antiparallel.
    EXPECT_TRUE(a.isParallel(D3_Line(5, 5, 5, 9, 5, 5, 0), 1e-9));
    EXPECT_FALSE(a.isParallel(D3_Line(9, 5, 5, 5, 5, 5, 0), 1e-9));
    EXPECT_TRUE(a.isAntiParallel(D3_Line(9, 5, 5, 5, 5, 5, 0), 1e-9));
}

TEST(D3LineTest, Coplanarity) {
    const D3_Line x_axis(0, 0, 0, 10, 0, 0, 3);
    struct Case {
        const char* what;
        D3_Line other;
        bool coplanar;
    };
    const Case cases[] = {
        {"skew", D3_Line(0, 5, 3, 0, 5, 13, 3), false},
        {"intersecting", D3_Line(5, -5, 0, 5, 5, 0, 3), true},
        {"parallel", D3_Line(0, 5, 3, 10, 5, 3, 3), true},
        {"antiparallel", D3_Line(10, 5, 3, 0, 5, 3, 3), true},
        {"same start", D3_Line(0, 0, 0, 0, 7, 0, 3), true},
        {"degenerate", D3_Line(5, 0, 0, 5, 0, 0, 3), false},
    };
    testing::internal::CaptureStdout();  // the same starts are reported
    for (const Case& c : cases) EXPECT_EQ(x_axis.isCoplanar(c.other, 1e-9), c.coplanar) << c.what;
    // Flushing before the capture ends keeps buffered text from appearing later in the output of
    // another test. The lookup may give null, hence the guard.
    if (RIO_StreamManager* debug = RIO_StreamRegistry::find(krv::kDebugStream)) debug->flush();
    testing::internal::GetCapturedStdout();
}

TEST(D3LineTest, SameStartsAreReportedOnTheDebugStream) {
    krv::RIOSET();
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const bool coplanar = D3_Line(0, 0, 0, 10, 0, 0, 3).isCoplanar(D3_Line(0, 0, 0, 0, 0, 7, 3), 1e-9);
    const bool skew = D3_Line(0, 0, 0, 10, 0, 0, 3).isCoplanar(D3_Line(0, 0, 0, 0, 5, 7, 3), 1e-9);
    if (RIO_StreamManager* debug = RIO_StreamRegistry::find(krv::kDebugStream)) debug->flush();
    // Both outputs are joined so that the test does not depend on which of them the debug stream
    // is routed to.
    const std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_TRUE(coplanar);
    EXPECT_TRUE(skew) << "lines from one point always share a plane";
    EXPECT_NE(out.find("\n neighbouring starts \n"), std::string::npos) << out;
}

TEST(D3LineTest, ZeroLengthLineMeasuresFromItsStart) {
    const D3_Line null(2, 2, 2, 2, 2, 2, D3_Line::finite);
    EXPECT_EQ(null.direction(), D3_Vector());
    // With no length to divide by, parameter returns DBL_MAX as a marker. Project and closestPoint
    // must therefore give the start instead of stepping along the line by that value.
    EXPECT_EQ(null.parameter(D3_Point(5, 5, 5)), DBL_MAX);
    EXPECT_EQ(null.project(D3_Point(5, 5, 5)), null.start());
    EXPECT_EQ(null.closestPoint(D3_Point(5, 5, 5)), null.start());
    EXPECT_TRUE(null.isCloseTo(D3_Point(2, 2, 3), 1.0));
    EXPECT_FALSE(null.isCloseTo(D3_Point(2, 2, 3.5), 1.0));
    EXPECT_DOUBLE_EQ(null.angleFromVertical(), 0.0);
    EXPECT_FALSE(null.hasLength(1e-6));
}

TEST(D3LineTest, ModifiersMoveBothPoints) {
    D3_Line line(1, 2, 3, 4, 5, 6, D3_Line::semiWithStart);
    line.reverse();
    // Reversing swaps the points and, for a half line, the type as well, so the bounded end stays
    // at (1, 2, 3). A finite line keeps its type, as the last check shows.
    EXPECT_EQ(line, D3_Line(4, 5, 6, 1, 2, 3, D3_Line::semiWithEnd));
    line.reverse();
    line.translate(D3_Vector(1, 1, 1));
    EXPECT_EQ(line, D3_Line(2, 3, 4, 5, 6, 7, 1));
    line.negateX();
    line.negateY();
    line.negateZ();
    EXPECT_EQ(line, D3_Line(-2, -3, -4, -5, -6, -7, 1));
    // Each mirror uses one coordinate of the given point c and maps v to 2 * c - v: x goes from -2
    // to 2 * 1 + 2 = 4, and z from -4 to 2 * -1 + 4 = 2.
    line.mirrorX(D3_Point(1, 0, 0));
    line.mirrorY(D3_Point(0, 0, 0));
    line.mirrorZ(D3_Point(0, 0, -1));
    EXPECT_EQ(line, D3_Line(4, 3, 2, 7, 6, 5, 1));
    line.scale(2.0);
    EXPECT_EQ(line, D3_Line(8, 6, 4, 14, 12, 10, 1));
    // Scaling about the line's own start leaves that point fixed and halves the rest: the end's x
    // becomes 8 + 0.5 * (14 - 8) = 11.
    line.scale(0.5, D3_Point(8, 6, 4));
    EXPECT_EQ(line, D3_Line(8, 6, 4, 11, 9, 7, 1));
    line.set(D3_Point(0, 0, 0), D3_Point(1, 1, 1));
    line.setEnd(2, 2, 2);
    line.setType(D3_Line::finite);
    EXPECT_EQ(line, D3_Line(0, 0, 0, 2, 2, 2, 3));
    D3_Line finite(0, 0, 0, 1, 0, 0, D3_Line::finite);
    finite.reverse();
    EXPECT_EQ(finite.type(), D3_Line::finite);
}

TEST(D3LineTest, PrintedForm) {
    std::ostringstream os;
    // Type 7 has no name, so the line type is left blank while both points are still printed.
    os << D3_Line(0, 0, 5, 1.5, -2, 3, D3_Line::semiWithEnd) << '|' << D3_Line(0, 0, 0, 1, 1, 1, 7);
    EXPECT_EQ(os.str(),
              "D3_Line [   line type: semiWithEnd\n          start point: (0,0,5)\n            end point: "
              "(1.5,-2,3) ]|D3_Line [   line type:  \n          start point: (0,0,0)\n            end point: "
              "(1,1,1) ]");
}

}  // namespace
