// Circles and arcs in the plane: arcs from chords and bulges, sweeps and
// the angles an arc holds, nearest points, and the circle meetings that
// answer false when there is nothing to meet.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>
#include <sstream>

#include "geometry/planar/d2_arc.h"
#include "geometry/planar/d2_circle.h"
#include "geometry/planar/d2_fline.h"
#include "geometry/planar/d2_line.h"

namespace circle_arc_tests {

// Angles are in radians except where a name or call takes degrees, as sweepDegrees() and rotate()
// do.
constexpr double kHalfTurn = std::numbers::pi;
constexpr double kArcTight = 1e-12;

// Points are compared at 1e-9, looser than kArcTight. Each check prints the whole point, so a
// failure in one coordinate shows the other too.
void expect_circle_point(const D2_Point& p, double x, double y) {
    EXPECT_NEAR(p.x(), x, 1e-9) << p;
    EXPECT_NEAR(p.y(), y, 1e-9) << p;
}

// The bulge is the tangent of a quarter of the sweep, and its sign gives the sense. A half turn
// has bulge tan(pi/4) = 1, and over a chord of 2 that means radius 1 and height 1.
TEST(CircleArc, ArcsFromAChordAndABulge) {
    const D2_Arc up(D2_Point(1, 0), D2_Point(-1, 0), 1.0);
    expect_circle_point(up.centre(), 0, 0);
    EXPECT_NEAR(up.radius(), 1.0, kArcTight);
    EXPECT_TRUE(up.isAnticlockwise());
    EXPECT_NEAR(up.startAngle(), 0.0, kArcTight);
    EXPECT_NEAR(up.endAngle(), kHalfTurn, kArcTight);
    EXPECT_NEAR(up.sweep(), kHalfTurn, kArcTight);
    EXPECT_NEAR(up.bulge(), 1.0, kArcTight);
    EXPECT_NEAR(up.height(), 1.0, kArcTight);
    EXPECT_NEAR(up.length(), kHalfTurn, kArcTight);

    // The same chord with the sign flipped runs clockwise through (0, -1), and the sweep turns
    // negative with it.
    const D2_Arc down(D2_Point(1, 0), D2_Point(-1, 0), -1.0);
    EXPECT_FALSE(down.isAnticlockwise());
    EXPECT_NEAR(down.sweep(), -kHalfTurn, kArcTight);
    EXPECT_TRUE(down.containsPoint(D2_Point(0, -1)));
    EXPECT_FALSE(down.containsPoint(D2_Point(0, 1)));

    // A bulge of 0 is a half circle, as bulge 1.
    EXPECT_EQ(D2_Arc(D2_Point(1, 0), D2_Point(-1, 0), 0.0), up);
    EXPECT_EQ(D2_Circle(D2_Point(1, 0), D2_Point(-1, 0), 0.0), D2_Circle(up.centre(), up.radius()));

    // A quarter: bulge tan(pi/8) from (1, 0) to (0, 1) about the origin.
    const D2_Arc quarter(D2_Point(1, 0), D2_Point(0, 1), std::tan(kHalfTurn / 8.0));
    expect_circle_point(quarter.centre(), 0, 0);
    // A quarter turn is pi/2, a quarter of that is pi/8, hence the bulge used above.
    EXPECT_NEAR(quarter.sweepDegrees(), 90.0, 1e-9);
}

TEST(CircleArc, SweepsAndTheAnglesAnArcHolds) {
    const D2_Point o(0, 0);
    // This arc starts at 3pi/2 and ends at pi/2, so its range wraps past zero. A plain test for
    // start <= angle <= end would hold nothing.
    const D2_Arc across_zero(o, 1.0, D2_Point(0, -1), D2_Point(0, 1), true);
    EXPECT_TRUE(across_zero.containsAngle(0.0));
    EXPECT_FALSE(across_zero.containsAngle(kHalfTurn));
    EXPECT_NEAR(across_zero.sweep(), kHalfTurn, kArcTight);
    // Ends and sense are both swapped, so the same points are covered and only the sign of the
    // sweep changes.
    const D2_Arc clockwise(o, 1.0, D2_Point(0, 1), D2_Point(0, -1), false);
    EXPECT_TRUE(clockwise.containsAngle(0.0));
    EXPECT_FALSE(clockwise.containsAngle(kHalfTurn));
    EXPECT_NEAR(clockwise.sweep(), -kHalfTurn, kArcTight);

    // Equal ends mean a whole turn, not an empty arc, and a negative radius is kept as its size.
    // The bulge would be tan(pi/2), which has no finite value, so DBL_MAX stands for it; the
    // height is the diameter, 4.
    const D2_Arc full(o, -2.0, D2_Point(2, 0), D2_Point(2, 0), true);
    EXPECT_EQ(full.radius(), 2.0);
    EXPECT_TRUE(full.isFullCircle());
    EXPECT_EQ(full.sweep(), 2.0 * kHalfTurn);
    EXPECT_EQ(full.bulge(), DBL_MAX);
    EXPECT_EQ(full.height(), 4.0);
    EXPECT_TRUE(full.containsAngle(4.0));
    // A point 1e-7 from the centre is not contained, even though a full circle leaves no angle
    // out.
    EXPECT_FALSE(full.containsPoint(D2_Point(1e-7, 0)));

    struct Row {
        double in;
        double out;
    };
    // Whole turns are added or removed: -pi/2 becomes 3pi/2 and 5pi becomes pi. The edge case is
    // -2pi, which becomes 2pi and not 0, while 0 stays 0.
    for (const Row row : {Row{-kHalfTurn / 2.0, 3.0 * kHalfTurn / 2.0}, Row{5.0 * kHalfTurn, kHalfTurn}, Row{-2.0 * kHalfTurn, 2.0 * kHalfTurn},
                          Row{0.0, 0.0}}) {
        EXPECT_NEAR(D2_Arc::normaliseAngle(row.in), row.out, 1e-12) << row.in;
    }
}

TEST(CircleArc, NearestPointsAndCloseness) {
    const D2_Arc quarter(D2_Point(0, 0), 1.0, D2_Point(1, 0), D2_Point(0, 1), true);
    // Outside the sweep the nearer end wins. From (-1, -0.1) the squared distances are 2.21 to (0,
    // 1) and 4.01 to (1, 0). Inside the sweep, as for (2, 2), the point is projected along the
    // radius.
    expect_circle_point(quarter.closestPoint(D2_Point(-1, -0.1)), 0, 1);
    expect_circle_point(quarter.closestPoint(D2_Point(0.1, -1)), 1, 0);
    expect_circle_point(quarter.closestPoint(D2_Point(2, 2)), std::sqrt(0.5), std::sqrt(0.5));
    expect_circle_point(quarter.closestPoint(), 1, 0);
    // (0.71, 0.71) lies about 1.004 from the centre, within 0.01 of the arc. The opposite point is
    // just as near the full circle but outside the sweep, and (1, -0.005) passes because the end
    // (1, 0) is 0.005 away.
    EXPECT_TRUE(quarter.isCloseTo(D2_Point(0.71, 0.71), 0.01));
    EXPECT_FALSE(quarter.isCloseTo(D2_Point(-0.71, -0.71), 0.01));
    EXPECT_TRUE(quarter.isCloseTo(D2_Point(1.0, -0.005), 0.01));
    const D2_Vector along = quarter.tangent(0.0);
    EXPECT_NEAR(along.x(), 0.0, kArcTight);
    EXPECT_NEAR(along.y(), 1.0, kArcTight);

    D2_Arc through;
    // The middle point picks the sense: going from (1, 0) to (-1, 0) by way of (0, -1) is
    // clockwise. Three points in a line give false.
    ASSERT_TRUE(D2_Arc::throughThreePoints(through, D2_Point(1, 0), D2_Point(0, -1), D2_Point(-1, 0)));
    EXPECT_FALSE(through.isAnticlockwise());
    EXPECT_TRUE(through.isCloseTo(D2_Arc(D2_Point(1, 0), D2_Point(-1, 0), -1.0), 1e-9));
    EXPECT_FALSE(D2_Arc::throughThreePoints(through, D2_Point(0, 0), D2_Point(1, 0), D2_Point(2, 0)));
}

TEST(CircleArc, CirclesMeetLinesAndEachOther) {
    D2_Circle circle;
    // The right angle at the origin puts the centre at the middle of the longest side, (1, 1). The
    // failed call after it must leave the circle as it was.
    ASSERT_TRUE(D2_Circle::throughThreePoints(circle, D2_Point(0, 0), D2_Point(2, 0), D2_Point(0, 2)));
    expect_circle_point(circle.centre(), 1, 1);
    EXPECT_FALSE(D2_Circle::throughThreePoints(circle, D2_Point(0, 0), D2_Point(1, 0), D2_Point(2, 0)));
    expect_circle_point(circle.centre(), 1, 1);

    const D2_Circle unit(D2_Point(0, 0), 1.0);
    // (9, 9) matches no expected answer, so an output left unwritten cannot pass by accident.
    D2_Point a(9, 9);
    D2_Point b(9, 9);
    // Touching circles still count as meeting, and both outputs get the one shared point.
    ASSERT_TRUE(unit.intersect(D2_Circle(D2_Point(2, 0), 1.0), a, b));
    expect_circle_point(a, 1, 0);
    expect_circle_point(b, 1, 0);
    // The three misses are circles too far apart (3 > 1 + 1), circles with one centre, and one
    // circle wholly inside the other (0.2 < 1 - 0.5).
    EXPECT_FALSE(unit.intersect(D2_Circle(D2_Point(3, 0), 1.0), a, b));
    EXPECT_FALSE(unit.intersect(D2_Circle(D2_Point(0, 0), 0.5), a, b));
    EXPECT_FALSE(unit.intersect(D2_Circle(D2_Point(0.2, 0), 0.5), a, b));
    // The circles cross at y = 0.5, where x is plus or minus sqrt(1 - 0.25). The order of a and b
    // is part of the expectation.
    ASSERT_TRUE(unit.intersect(D2_Circle(D2_Point(0, 1), 1.0), a, b));
    expect_circle_point(a, -std::sqrt(0.75), 0.5);
    expect_circle_point(b, std::sqrt(0.75), 0.5);

    // A segment is met on its whole carrier; a line that misses leaves the
    // outs alone.
    ASSERT_TRUE(unit.intersect(D2_FLine(5, 0.5, 6, 0.5), a, b));
    // The line runs towards +x, and a is the crossing further along it.
    expect_circle_point(a, std::sqrt(0.75), 0.5);
    expect_circle_point(b, -std::sqrt(0.75), 0.5);
    a = D2_Point(9, 9);
    EXPECT_FALSE(unit.intersect(D2_Line(D2_Point(0, 2), D2_Vector(1, 0), D2_Line::finite), a, b));
    expect_circle_point(a, 9, 9);
    // The foot (0, 2) lies off the segment from x = 5 to 6, so here too the whole carrier is used.
    expect_circle_point(unit.footOnLine(D2_FLine(5, 2, 6, 2)), 0, 2);

    // Seen from distance 2, the touching points sit 60 degrees either side of the x axis, at x =
    // 1/2.
    ASSERT_TRUE(unit.tangentPoint(D2_Point(2, 0), a, b));
    expect_circle_point(a, 0.5, -std::sqrt(0.75));
    expect_circle_point(b, 0.5, std::sqrt(0.75));
    // A point only 1e-7 outside the circle is treated as having no tangent point.
    EXPECT_FALSE(unit.tangentPoint(D2_Point(1.0000001, 0), a));
    // Touching from inside counts as contained: 0.5 + 0.5 = 1 passes, 0.5 + 0.6 = 1.1 does not.
    EXPECT_TRUE(unit.containsCircle(D2_Circle(D2_Point(0.5, 0), 0.5)));
    EXPECT_FALSE(unit.containsCircle(D2_Circle(D2_Point(0.5, 0), 0.6)));
}

TEST(CircleArc, TurnsKeepAFullCircleFullAndPrintingNamesTheKind) {
    D2_Arc half(D2_Point(1, 0), D2_Point(-1, 0), 1.0);
    half.rotate(90.0);
    expect_circle_point(half.startPoint(), 0, 1);
    expect_circle_point(half.endPoint(), 0, -1);
    EXPECT_TRUE(half.isAnticlockwise());
    D2_Arc full(D2_Point(1, 1), 1.0, D2_Point(2, 1), D2_Point(2, 1), true);
    // The sine of 60 degrees is not exact, so rounding must not part the equal ends and turn the
    // circle into a sliver.
    full.rotateRadians(kHalfTurn / 3.0, D2_Point(1, 1));
    EXPECT_TRUE(full.isFullCircle());
    full.translate(1.0, -1.0);
    expect_circle_point(full.centre(), 2, 0);

    D2_Circle circle(D2_Point(1, 2), 3.0);
    // Scaling about (1, 0) doubles the centre's offset from (0, 2) to (0, 4), and the radius along
    // with it.
    circle.scale(2.0, D2_Point(1, 0));
    expect_circle_point(circle.centre(), 1, 4);
    EXPECT_EQ(circle.radius(), 6.0);
    std::ostringstream text;
    text << circle;
    EXPECT_EQ(text.str(), "D2_Circle [ centre: (1,4)\n            radius:  6 ]");
    std::ostringstream arc_text;
    arc_text << D2_Arc(D2_Point(0, 0), 1.0, D2_Point(1, 0), D2_Point(1, 0), false);
    // The text is compared exactly, including the space after the closing bracket.
    EXPECT_EQ(arc_text.str(),
              "D2_Arc [ full circle \n        centre: D2_Point[0, 0]\n        radius: 1\n  start angle : 0 rads\n"
              "    end angle : 0 rads\n        sense : clockwise ] ");
}

}  // namespace circle_arc_tests
