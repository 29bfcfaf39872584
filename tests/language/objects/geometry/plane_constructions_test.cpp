// The oriented plane, intersections, arc constructions, orientation angles and
// the linear solver.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "language/objects/geometry/near_values.h"

#include "language/objects/geometry/maths/arc_constructions.h"
#include "language/objects/geometry/maths/constants.h"
#include "language/objects/geometry/maths/intersections.h"
#include "language/objects/geometry/maths/linear_solver.h"
#include "language/objects/geometry/maths/mth_3arc.h"
#include "language/objects/geometry/maths/orientation_angles.h"

namespace {

TEST(MthOrientedPlane, AxesFromDirectionsAndAngles) {
    // The second direction need not be perpendicular to the first: (1, 1, 0) loses its part along
    // x, which leaves y as (0, 1, 0).
    const mthOrientedPlane slanted(D3_Point(), D3_Vector(1, 0, 0), D3_Vector(1, 1, 0));
    ASSERT_TRUE(slanted.isValid());
    expectNear(slanted.yAxis(), D3_Vector(0, 1, 0));
    expectNear(slanted.normal(), D3_Vector(0, 0, 1));
    // Parallel directions span no plane, so the normal stays zero. The NaN, opposite and zero
    // directions below are refused as well.
    const mthOrientedPlane parallel(D3_Point(), D3_Vector(1, 0, 0), D3_Vector(2, 0, 0));
    EXPECT_FALSE(parallel.isValid());
    EXPECT_TRUE(parallel.normal().isZero());
    EXPECT_FALSE(mthOrientedPlane(D3_Point(), D3_Vector(NAN, 0, 0), D3_Vector(0, 1, 0)).isValid());
    EXPECT_FALSE(mthOrientedPlane(D3_Point(), D3_Vector(1, 0, 0), D3_Vector(-3, 0, 0)).isValid());
    EXPECT_FALSE(mthOrientedPlane(D3_Point(), D3_Vector(), D3_Vector(0, 1, 0)).isValid());

    // A first angle of 90 turns the frame about x: x stays, y swings up to (0, 0, 1), and the
    // normal, x cross y, becomes (0, -1, 0).
    mthOrientedPlane turned(D3_Point(1, 2, 3), 90.0, 0.0, 0.0);
    expectNear(turned.xAxis(), D3_Vector(1, 0, 0));
    expectNear(turned.yAxis(), D3_Vector(0, 0, 1));
    expectNear(turned.normal(), D3_Vector(0, -1, 0));
    std::vector<double> angles;
    // The normal goes in before the x axis. The size is asserted next because the indexing after
    // it would read past a shorter vector.
    ASSERT_TRUE(orientationOfAxes(turned.normal(), turned.xAxis(), angles));
    ASSERT_EQ(angles.size(), 3u);
    EXPECT_NEAR(angles[0], 90.0, 1e-9);
    EXPECT_NEAR(angles[1], 0.0, 1e-9);
    EXPECT_NEAR(angles[2], 0.0, 1e-9);
}

TEST(MthOrientedPlane, PlaneCoordinatesProjectionAndContainment) {
    // World y and z serve as the plane's x and y, so its normal is world x. The point (13, 4, 5)
    // then has plane coordinates (4, 5) and height 13 - 10 = 3.
    const mthOrientedPlane plane(D3_Point(10, 0, 0), D3_Vector(0, 1, 0), D3_Vector(0, 0, 1));
    const D3_Point p(13, 4, 5);
    EXPECT_EQ(plane.to2D(p), D2_Point(4, 5));
    expectNear(plane.to3D(D2_Point(4, 5)), D3_Point(10, 4, 5));
    expectNear(plane.project(p), D3_Point(10, 4, 5));
    // The transform takes plane coordinates with the height as third number, so (4, 5, 3) leads
    // back to the full point, while project drops the height.
    expectNear(plane.transform().apply(D3_Point(4, 5, 3)), p);
    EXPECT_TRUE(plane.contains(D3_Point(10, -7, 2)));
    // These two pin the containment tolerance from both sides: a height of 1e-6 is already
    // outside, 9e-7 is still inside.
    EXPECT_FALSE(mthOrientedPlane().contains(D3_Point(5, 5, 1e-6)));
    EXPECT_TRUE(mthOrientedPlane().contains(D3_Point(5, 5, 9e-7)));
    EXPECT_NEAR(plane.plane().distance(p), 3.0, 1e-12);

    // With false as the last argument the line must lie in the plane to be valid. Its end (10, 3,
    // 4) becomes (3, 4), and the kind is carried over.
    const Line2 onPlane(mth3Line(D3_Point(10, 0, 0), D3_Point(10, 3, 4), 1), plane, false);
    ASSERT_TRUE(onPlane.isValid());
    EXPECT_EQ(onPlane.end(), D2_Point(3, 4));
    EXPECT_EQ(onPlane.kind(), 1);
    // The start is 1 off the plane while the end lies on it, so one stray end is enough for
    // refusal. Passing true accepts the same line.
    EXPECT_FALSE(Line2(mth3Line(D3_Point(11, 0, 0), D3_Point(10, 3, 4), 1), plane, false).isValid());
    EXPECT_TRUE(Line2(mth3Line(D3_Point(11, 0, 0), D3_Point(10, 3, 4), 1), plane, true).isValid());

    // All three points are 1 away from (10, 0, 0), hence the radius of 1.
    const mth3Arc space(D3_Point(10, -1, 0), D3_Point(10, 1, 0), D3_Point(10, 0, 1));
    const mth2Arc inPlane(space, plane);
    ASSERT_TRUE(inPlane.isValid());
    EXPECT_NEAR(inPlane.radius(), 1.0, 1e-12);
    // The same arc moved to x = 0 lies 10 off the plane, and the result is not valid.
    EXPECT_FALSE(mth2Arc(mth3Arc(D3_Point(0, -1, 0), D3_Point(0, 1, 0), D3_Point(0, 0, 1)), plane).isValid());
}

TEST(OrientationAngles, RoundTripThroughSetOrientation) {
    const double cases[][3] = {{0, 0, 0}, {30, 45, 60}, {-120, 10, 170}, {0, 90, 25}, {0, -90, -40}, {90, 0, 0}};
    for (const auto& c : cases) {
        // Angles go to a frame, back to angles and to a second frame. The axes are compared
        // instead of the angles because different triples can describe one frame.
        const mthOrientedPlane frame(D3_Point(), c[0], c[1], c[2]);
        std::vector<double> angles;
        ASSERT_TRUE(orientationOfAxes(frame.normal(), frame.xAxis(), angles));
        const mthOrientedPlane back(D3_Point(), angles[0], angles[1], angles[2]);
        expectNear(back.xAxis(), frame.xAxis());
        expectNear(back.yAxis(), frame.yAxis());
        expectNear(back.normal(), frame.normal());
    }
    std::vector<double> angles;
    // A direction alone leaves the turn about it open. The checks below fix the choice for
    // straight up: x along world y, y along negative world x. The length 5 shows that no unit
    // vector is needed.
    ASSERT_TRUE(orientationOfDirection(D3_Vector(0, 0, 5), angles));
    const mthOrientedPlane up(D3_Point(), angles[0], angles[1], angles[2]);
    expectNear(up.xAxis(), D3_Vector(0, 1, 0));
    expectNear(up.yAxis(), D3_Vector(-1, 0, 0));
    angles.clear();
    ASSERT_TRUE(orientationOfDirection(D3_Vector(-2, 0, 0), angles));
    expectNear(mthOrientedPlane(D3_Point(), angles[0], angles[1], angles[2]).normal(), D3_Vector(-1, 0, 0));
    EXPECT_FALSE(orientationOfDirection(D3_Vector(), angles));
    // The dot product of the two axes is 0.1, so they are not perpendicular and give no frame.
    EXPECT_FALSE(orientationOfAxes(D3_Vector(0, 0, 1), D3_Vector(1, 0, 0.1), angles));
    D3_Matrix skew;
    // A single entry off the diagonal keeps the matrix from being a pure rotation, so there are no
    // angles to find.
    skew.element(0, 1) = 0.5;
    EXPECT_FALSE(orientationAngles(skew, angles));
}

TEST(Intersections, PlanesAndLinesInSpaceAndInAPlane) {
    std::vector<D3_Point> points;
    const mth3Line xAxis(D3_Point(0, 0, 0), D3_Point(1, 0, 0), 2);
    // The lines pass each other at distance 1. The answer then holds two points, the nearest one
    // on the first line followed by the nearest one on the second.
    ASSERT_TRUE(intersectLines3(xAxis, mth3Line(D3_Point(0, 0, 1), D3_Vector(0, 1, 0), 2), points));
    ASSERT_EQ(points.size(), 2u);
    expectNear(points[0], D3_Point(0, 0, 0));
    expectNear(points[1], D3_Point(0, 0, 1));
    // Lines that really meet give one point. The vector still held two from the call before, so
    // the size of 1 also shows that old points are replaced.
    ASSERT_TRUE(intersectLines3(xAxis, mth3Line(D3_Point(5, -1, 0), D3_Point(5, 1, 0), 0), points));
    ASSERT_EQ(points.size(), 1u);
    expectNear(points[0], D3_Point(5, 0, 0));
    // The first refusal is the x axis itself run backwards, the next a parallel at distance 1, the
    // last a line without a direction.
    EXPECT_FALSE(intersectLines3(xAxis, mth3Line(D3_Point(1, 0, 0), D3_Point(0, 0, 0), 2), points));
    EXPECT_FALSE(intersectLines3(xAxis, mth3Line(D3_Point(0, 1, 0), D3_Point(3, 1, 0), 2), points));
    EXPECT_FALSE(intersectLines3(xAxis, mth3Line(), points));

    D3_Point meet;
    const D3_Plane z5(D3_Vector(0, 0, 1), D3_Point(0, 0, 5));
    // The meeting point (5, 5, 5) lies well past the second point (1, 1, 1), so this line is not
    // cut off at its ends.
    ASSERT_TRUE(intersectPlaneLine(z5, mth3Line(D3_Point(0, 0, 0), D3_Point(1, 1, 1), 0), meet));
    expectNear(meet, D3_Point(5, 5, 5));
    EXPECT_FALSE(intersectPlaneLine(z5, xAxis, meet));

    mth3Line line;
    // Opposite normals still mean parallel planes, which share no line.
    EXPECT_FALSE(intersectPlanes(z5, D3_Plane(D3_Vector(0, 0, -1), D3_Point(0, 0, 1)), line));
    const D3_Plane x2(D3_Vector(1, 0, 0), D3_Point(2, 0, 0));
    const D3_Plane y3(D3_Vector(0, 1, 0), D3_Point(0, 3, 0));
    // Each plane fixes one coordinate, x = 2, y = 3 and z = 5, so the three meet in a single
    // point.
    ASSERT_TRUE(intersectPlanes(z5, x2, y3, meet));
    expectNear(meet, D3_Point(2, 3, 5));

    D2_Point crossing;
    // The crossing (4, 4) lies beyond the given ends of both lines, so here too they count as
    // unbounded.
    ASSERT_TRUE(intersectLines2(Line2(D2_Point(0, 0), D2_Point(1, 1), 0), Line2(D2_Point(4, 0), D2_Point(4, 1), 0),
                                crossing));
    EXPECT_NEAR(crossing.distance(D2_Point(4, 4)), 0.0, 1e-12);
    EXPECT_FALSE(
        intersectLines2(Line2(D2_Point(0, 0), D2_Point(1, 0), 0), Line2(D2_Point(0, 1), D2_Point(-1, 1), 0), crossing));
}

// A line met with a plane as before its two tests shared one branch.
bool plane_line_as_before(const D3_Plane& plane, const mth3Line& line, D3_Point& out) {
    if (!line.isValid()) return false;
    const D3_Vector& n = plane.normal();
    const double along = n.dot(line.direction());
    // The bound is absolute and includes 1e-6 itself. A NaN compares false, so it is not refused
    // here and goes on into the division.
    if (std::fabs(along) <= 1e-6) return false;
    // Putting start + t * direction into n.p + d = 0 gives t = -(n.start + d) / along. For the
    // plane z = 5 and a line from the origin along z, the quotient is -5 and the point (0, 0, 5).
    // Keep the grouping: another order of operations can round differently, and the comparison is
    // made on bits.
    out = line.start() - line.direction() * ((n.dot(line.start().asVector()) + plane.d()) / along);
    return true;
}

TEST(Intersections, APlaneAndALineMeetAsTheyDidBeforeBitForBit) {
    // Seeded planes and lines, lines along the plane, lines that are not
    // valid (no direction, ends together) and directions that are not
    // numbers; a point not answered stays as it was.
    std::mt19937_64 random(20270103);
    std::uniform_real_distribution<double> coordinate(-10000.0, 10000.0);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    const double nan = std::nan("");
    std::vector<std::pair<D3_Plane, mth3Line>> cases;
    for (int i = 0; i < 20000; ++i) {
        // The order in which the arguments draw their numbers is up to the compiler, so the cases
        // may differ between builds. The check needs just that both functions get the same case.
        const D3_Vector n(unit(random), unit(random), unit(random));
        const D3_Plane plane(n, D3_Point(coordinate(random), coordinate(random), coordinate(random)));
        const D3_Point p(coordinate(random), coordinate(random), coordinate(random));
        D3_Vector d(unit(random), unit(random), unit(random));
        // The cross product is perpendicular to the normal, so along comes out as zero or close to
        // it. Later conditions overwrite earlier ones: i = 77 ends with the zero direction, i =
        // 143 with the NaN one.
        if (i % 7 == 0) d = plane.normal().cross(d);  // along the plane
        if (i % 11 == 0) d = D3_Vector();
        if (i % 13 == 0) d = D3_Vector(nan, 0.0, 1.0);
        // At multiples of 17 the direction d is ignored and the line gets two ends 1e-5 apart.
        cases.emplace_back(plane, i % 17 == 0 ? mth3Line(p, p + D3_Vector(1e-5, 0, 0), 0) : mth3Line(p, d, 2));
    }
    cases.emplace_back(D3_Plane(), mth3Line(D3_Point(1, 2, 3), D3_Vector(0, 0, 1), 2));
    cases.emplace_back(D3_Plane(D3_Vector(0, 0, 1), D3_Point()), mth3Line());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Both outputs start from the same marker values, so a refusal that still wrote to its
        // output would show up as a difference.
        D3_Point got(7, 8, 9);
        D3_Point want(7, 8, 9);
        ASSERT_EQ(intersectPlaneLine(cases[i].first, cases[i].second, got),
                  plane_line_as_before(cases[i].first, cases[i].second, want))
            << i;
        for (int k = 0; k < 3; ++k) {
            const double g[] = {got.x(), got.y(), got.z()};
            const double w[] = {want.x(), want.y(), want.z()};
            // Comparing bits lets equal NaNs match, which == would not, and tells 0.0 from -0.0.
            EXPECT_EQ(std::bit_cast<uint64_t>(g[k]), std::bit_cast<uint64_t>(w[k])) << i;
        }
    }
}

TEST(ArcConstructions, TrimsAndResizesKeepTheCircleAndSense) {
    const mth2Arc quarter(D2_Point(0, 0), 10.0, mthAngle0, mthAngle90, true);
    mth2Arc out;
    // A chord is 2 r sin(sweep / 2), so at radius 10 a chord of 20 is the diameter and means 180
    // degrees. Anything longer, or negative, fits no arc.
    ASSERT_TRUE(arcOfChord(quarter, 20.0, out));
    EXPECT_NEAR(out.sweep().value(0), 180.0, 1e-9);
    EXPECT_FALSE(arcOfChord(quarter, 20.001, out));
    EXPECT_FALSE(arcOfChord(quarter, -1.0, out));
    // The height is r (1 - cos(sweep / 2)): 10 gives a half circle and 20 the full one, with the
    // start kept in place. A height of 21 exceeds the diameter.
    ASSERT_TRUE(arcOfHeight(quarter, 20.0, out));
    EXPECT_TRUE(out.isCircle());
    EXPECT_EQ(out.start(), quarter.start());
    ASSERT_TRUE(arcOfHeight(quarter, 10.0, out));
    EXPECT_NEAR(out.sweep().value(0), 180.0, 1e-9);
    EXPECT_FALSE(arcOfHeight(quarter, 21.0, out));
    // A clockwise arc from 10 degrees resized past 0 keeps turning clockwise.
    const mth2Arc down(D2_Point(0, 0), 10.0, mthAngle(10.0, 0), mthAngle(350.0, 0), false);
    // The chord, about 5.18, belongs to a sweep of 30 degrees. The arc had 20, so its end moves on
    // from 350 to 340, and the clockwise sense makes the sweep negative.
    ASSERT_TRUE(arcOfChord(down, 2.0 * 10.0 * std::sin(15.0 * M_PI / 180.0), out));
    EXPECT_NEAR(out.sweep().value(0), -30.0, 1e-9);

    // The point need not be on the circle: (5, 5) is about 7.07 from the centre, and what counts
    // is its direction, 45 degrees.
    ASSERT_TRUE(trimArcStart(quarter, D2_Point(5, 5), out));
    EXPECT_NEAR(out.startAngle().value(0), 45.0, 1e-9);
    EXPECT_NEAR(out.endAngle().value(0), 90.0, 1e-9);
    // Trimming can also lengthen: the direction of (0, -3) is 270 degrees, beyond the old end at
    // 90. The centre itself has no direction and is refused.
    ASSERT_TRUE(trimArcEnd(quarter, D2_Point(0, -3), out));
    EXPECT_NEAR(out.sweep().value(0), 270.0, 1e-9);
    EXPECT_FALSE(trimArcEnd(quarter, D2_Point(0, 0), out));
    // A full circle stays full when trimmed, but its start moves to the given point.
    ASSERT_TRUE(trimArcEnd(mth2Arc(D2_Point(0, 0), 10.0), D2_Point(0, 10), out));
    EXPECT_TRUE(out.isCircle());
    EXPECT_EQ(out.start(), D2_Point(0, 10));

    D3_Point corner;
    const mthOrientedPlane lifted(D3_Point(0, 0, 7), D3_Vector(1, 0, 0), D3_Vector(0, 1, 0));
    // The tangents at (10, 0) and (0, 10) cross at (10, 10), and the lifted plane adds z = 7. For
    // the half circle below, the end tangents are parallel and never cross.
    ASSERT_TRUE(arcTangentPoint(quarter, lifted, corner));
    expectNear(corner, D3_Point(10, 10, 7));
    EXPECT_FALSE(arcTangentPoint(mth2Arc(D2_Point(0, 0), D2_Point(2, 0), 1.0), lifted, corner));
}

TEST(ArcConstructions, ArcsFromPointsRadiiFilletsAndTangents) {
    const D3_Vector up(0, 0, 1);
    mth2Arc arc;
    mthOrientedPlane plane;
    // The points lie on a circle of radius 10 about the origin and run counterclockwise seen from
    // up, so the sweep is positive. Points in a row, as in the refusal below, have no such circle.
    ASSERT_TRUE(arcThroughPoints(D3_Point(10, 0, 0), D3_Point(0, 10, 0), D3_Point(-10, 0, 0), up, arc, plane));
    expectNear(plane.origin(), D3_Point(0, 0, 0));
    EXPECT_NEAR(arc.radius(), 10.0, 1e-9);
    EXPECT_NEAR(arc.sweep().value(0), 180.0, 1e-9);
    EXPECT_FALSE(arcThroughPoints(D3_Point(0, 0, 0), D3_Point(1, 0, 0), D3_Point(2, 0, 0), up, arc, plane));

    // The corner comes first, then a point on each leg. The centre is 2 from both legs, at (2, 2),
    // and the arc runs from the first leg to the second.
    ASSERT_TRUE(arcFillet(D3_Point(0, 0, 0), D3_Point(10, 0, 0), D3_Point(0, 10, 0), up, 2.0, arc, plane));
    expectNear(plane.origin(), D3_Point(2, 2, 0));
    expectNear(plane.to3D(arc.start()), D3_Point(2, 0, 0));
    expectNear(plane.to3D(arc.end()), D3_Point(0, 2, 0));
    EXPECT_NEAR(arc.radius(), 2.0, 1e-9);
    // Legs in opposite directions form a straight line, and legs in the same direction lie on each
    // other. Neither leaves a corner to round.
    EXPECT_FALSE(arcFillet(D3_Point(0, 0, 0), D3_Point(10, 0, 0), D3_Point(-10, 0, 0), up, 2.0, arc, plane));
    EXPECT_FALSE(arcFillet(D3_Point(0, 0, 0), D3_Point(10, 0, 0), D3_Point(5, 0, 0), up, 2.0, arc, plane));

    for (bool longer : {false, true}) {
        // The third point tells which side the arc bulges to. Half the chord is 5, so the centre
        // is sqrt(100 - 25) from it: away from that side for the short arc of 60 degrees, on that
        // side for the long one of 300.
        ASSERT_TRUE(arcOfRadius(D3_Point(0, 0, 0), D3_Point(10, 0, 0), D3_Point(5, 1, 0), up, 10.0, longer, arc,
                                plane));
        const double v = std::sqrt(75.0);
        expectNear(plane.origin(), D3_Point(5, longer ? v : -v, 0));
        EXPECT_NEAR(arc.radius(), 10.0, 1e-9);
        EXPECT_EQ(std::fabs(arc.sweep().value(0)) > 180.0, longer);
        expectNear(plane.to3D(arc.end()), D3_Point(10, 0, 0));
    }
    // A radius of 4 cannot span half a chord of 5. In the next call the third point lies on the
    // chord and names no side.
    EXPECT_FALSE(arcOfRadius(D3_Point(0, 0, 0), D3_Point(10, 0, 0), D3_Point(5, 1, 0), up, 4.0, false, arc, plane));
    EXPECT_FALSE(arcOfRadius(D3_Point(0, 0, 0), D3_Point(10, 0, 0), D3_Point(5, 0, 0), up, 10.0, false, arc, plane));

    // Unlike the fillet, which cuts the corner, this arc passes through the middle point. Its
    // centre is one radius along the bisector, at about (0.707, 0.707), where a fillet of radius 1
    // would have (1, 1).
    ASSERT_TRUE(arcBendThrough(D3_Point(10, 0, 0), D3_Point(0, 0, 0), D3_Point(0, 10, 0), up, 1.0, arc, plane));
    expectNear(plane.origin(), D3_Point(std::sqrt(0.5), std::sqrt(0.5), 0));
    EXPECT_NEAR(arc.radius(), 1.0, 1e-9);
    // The first point coincides with the middle one, so that leg has no direction.
    EXPECT_FALSE(arcBendThrough(D3_Point(10, 0, 0), D3_Point(10, 0, 0), D3_Point(0, 10, 0), up, 1.0, arc, plane));

    const D3_Point a1(-5, -5, 0);
    const D3_Point a2(5, -5, 0);
    ASSERT_TRUE(arcAroundPoint(D3_Point(0, 0, 0), a1, a2, D3_Point(0, 5, 0), up, 2.0, arc, plane));
    EXPECT_NEAR(arc.radius(), 2.0, 1e-9);
    // Each end of the arc is a tangent point. With a1 and a2 at distance sqrt(50) from the centre
    // and radius 2, Pythagoras gives a tangent length of sqrt(46), about 6.78.
    const double reach = std::sqrt(50.0 - 4.0);
    EXPECT_NEAR(plane.to3D(arc.start()).distance(a1), reach, 1e-9);
    EXPECT_NEAR(plane.to3D(arc.end()).distance(a2), reach, 1e-9);
    EXPECT_LT(std::fabs(arc.sweep().value(0)), 180.0);
    // Both points are about 7.07 from the centre, inside a circle of radius 8, so no tangent
    // exists. In the next call a2 is lifted out of the plane by 3.
    EXPECT_FALSE(arcAroundPoint(D3_Point(0, 0, 0), a1, a2, D3_Point(0, 5, 0), up, 8.0, arc, plane));
    EXPECT_FALSE(arcAroundPoint(D3_Point(0, 0, 0), a1, D3_Point(5, -5, 3), D3_Point(0, 5, 0), up, 2.0, arc, plane));
}

// Arguments that overflow on the way, or a radius whose circle the tangents
// cannot touch, pass the constructions' own tests: each answers no arc
// rather than one with undefined numbers in it.
TEST(ArcConstructions, ArgumentsThatLeaveTheNumbersMakeNoArc) {
    const D3_Vector up(0, 0, 1);
    // 1e300 is itself a finite double, but its square is past the largest one, about 1.8e308, and
    // turns into infinity.
    const double huge = 1e300;
    const D3_Point origin;
    const D3_Point far_x(huge, 0, 0);
    const D3_Point far_y(0, huge, 0);
    struct Case {
        const char* what;
        // The lambdas hold references to the local points, so they may be called just while this
        // test is running.
        std::function<bool(mth2Arc&, mthOrientedPlane&)> build;
    };
    const std::vector<Case> cases = {
        {"fillet of a huge radius between far legs",
         [&](mth2Arc& a, mthOrientedPlane& p) { return arcFillet(origin, far_x, far_y, up, huge, a, p); }},
        {"through three far points",
         [&](mth2Arc& a, mthOrientedPlane& p) {
             return arcThroughPoints(far_x, far_y, D3_Point(-huge, huge, 0), up, a, p);
         }},
        {"bend of a huge radius",
         [&](mth2Arc& a, mthOrientedPlane& p) { return arcBendThrough(far_x, origin, far_y, up, huge, a, p); }},
        {"bend of a negative radius larger than the legs",
         [&](mth2Arc& a, mthOrientedPlane& p) {
             return arcBendThrough(D3_Point(-0.001, -0.001, -0.001), D3_Point(-4737.025, -0.001, -1212696.763),
                                   D3_Point(-1212696.649, -1212742.985, -1212696.649),
                                   D3_Vector(-1212696.649, -1212696.649, -1212696.649), -1212696.832, a, p);
         }},
        {"radius from points far apart",
         [&](mth2Arc& a, mthOrientedPlane& p) {
             // 1e160 overflows when squared. 1e154 squared is 1e308 and still fits, but the sum of
             // two such squares does not.
             return arcOfRadius(D3_Point(-2e6, 1e160, 1), D3_Point(2e6, 1e160, 0), D3_Point(-1e154, 5, -1e300),
                                D3_Vector(1e154, 3, -10), -1e154, false, a, p);
         }},
        {"around a point from far tangent points",
         [&](mth2Arc& a, mthOrientedPlane& p) {
             return arcAroundPoint(origin, far_x, far_y, D3_Point(1, 1, 0), up, 1e200, a, p);
         }},
    };
    const auto finite = [](double v) { return std::isfinite(v); };
    for (const Case& c : cases) {
        mth2Arc arc;
        mthOrientedPlane plane;
        // Refusing is an accepted answer. A case can fail just by reporting success with an
        // infinite or NaN number in the arc or the plane origin.
        if (!c.build(arc, plane)) continue;
        EXPECT_TRUE(finite(arc.start().x()) && finite(arc.start().y()) && finite(arc.bulge()) &&
                    finite(plane.origin().x()) && finite(plane.origin().y()) && finite(plane.origin().z()))
            << c.what << ": start " << arc.start().x() << " " << arc.start().y() << ", bulge " << arc.bulge();
    }
}

TEST(SolveLinear, PivotsReportsSingularColumnsAndRefusesShortInput) {
    std::vector<double> x;
    int singular = -1;
    // The first pivot is 0, so the rows must be swapped before eliminating. Success overwrites the
    // -1 in singular with 0.
    ASSERT_TRUE(solveLinear(2, {{0, 1}, {1, 0}}, {2, 3}, x, singular));
    EXPECT_EQ(singular, 0);
    EXPECT_EQ(x, (std::vector<double>{3, 2}));
    // The second row is twice the first, so elimination leaves 0 where the second pivot should be.
    EXPECT_FALSE(solveLinear(2, {{1, 2}, {2, 4}}, {1, 2}, x, singular));
    EXPECT_EQ(singular, 1);
    ASSERT_TRUE(solveLinear(3, {{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}}, {8, -11, -3}, x, singular));
    EXPECT_NEAR(x[0], 2.0, 1e-12);
    EXPECT_NEAR(x[1], 3.0, 1e-12);
    EXPECT_NEAR(x[2], -1.0, 1e-12);
    // The shapes are wrong in turn: no rows, a right side too short, one row holding all four
    // numbers, and a second row too short. The last call has the right shape but a NaN pivot.
    EXPECT_FALSE(solveLinear(2, {}, {1, 2}, x, singular));
    EXPECT_FALSE(solveLinear(2, {{1, 0}, {0, 1}}, {1}, x, singular));
    EXPECT_FALSE(solveLinear(2, {{1, 0, 0, 0}}, {1, 2}, x, singular));
    EXPECT_FALSE(solveLinear(2, {{1, 0}, {0}}, {1, 2}, x, singular));
    EXPECT_FALSE(solveLinear(2, {{NAN, 0}, {0, 1}}, {1, 2}, x, singular));
}

// The sized elimination the intersections use takes the same steps as the
// general one: on seeded systems (pivots swapped, singular and nearly
// singular columns, NaN) both give the same answer bit for bit.
TEST(SolveLinear, SizedFormMatchesTheGeneralOneBitForBit) {
    std::mt19937_64 generator(20270103);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    // Each case holds the 2 by 2 matrix row by row in its first four numbers and the right side in
    // the last two.
    std::vector<std::array<double, 6>> cases = {
        {0, 1, 1, 0, 2, 3}, {1, 2, 2, 4, 1, 2}, {1e-7, 1, 1, 1e-7, 1, 1}, {0, 0, 0, 0, 1, 1},
        {NAN, 0, 0, 1, 1, 2}, {3, 1e-9, 3, 1e-9, 5, 5}, {-1e-6, 2, 4, -1e-6, 7, 1},
    };
    for (int i = 0; i < 2000; ++i) {
        std::array<double, 6> c{};
        for (double& v : c) v = value(generator);
        // A tenth made singular, a tenth nearly so.
        if (i % 10 == 0) c[2] = c[0] * 2, c[3] = c[1] * 2;
        // The rows differ by one part in 1e12 in the first column. With c[1] = 500, elimination
        // leaves a second pivot of roughly 5e-10 instead of 0.
        if (i % 10 == 1) c[2] = c[0] * (1 + 1e-12), c[3] = c[1];
        cases.push_back(c);
    }
    const auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    for (const auto& c : cases) {
        std::vector<double> general;
        int general_singular = -1;
        const bool general_ok = solveLinear(2, {{c[0], c[1]}, {c[2], c[3]}}, {c[4], c[5]}, general, general_singular);
        std::array<double, 2> sized{};
        int sized_singular = -1;
        const bool sized_ok = solveLinear<2>({{{c[0], c[1]}, {c[2], c[3]}}}, {c[4], c[5]}, sized, sized_singular);
        ASSERT_EQ(sized_ok, general_ok);
        ASSERT_EQ(sized_singular, general_singular);
        // The size is checked on refused systems as well, because the loop below reads both
        // entries whether or not the solve succeeded.
        ASSERT_EQ(general.size(), 2u);
        for (int k = 0; k < 2; ++k) ASSERT_EQ(bits(sized[k]), bits(general[k])) << c[0] << " " << c[1] << " " << k;
    }
}

}  // namespace
