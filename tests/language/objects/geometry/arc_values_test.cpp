// Arcs in a plane by their bulge, and arcs in space through three points.
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "language/objects/geometry/near_values.h"

#include "geometry/values/d3_plane.h"
#include "language/objects/geometry/maths/constants.h"
#include "language/objects/geometry/maths/mth_2arc.h"
#include "language/objects/geometry/maths/mth_3arc.h"

namespace {

TEST(Mth2Arc, ConstructionsGiveBulgeCentreAndRadius) {
    // The bulge is the tangent of a quarter of the sweep: 90 / 4 = 22.5 degrees for a quarter
    // circle and 270 / 4 = 67.5 for three quarters. It is positive anticlockwise and negative
    // clockwise.
    const double tan22 = std::tan(M_PI / 8.0);
    const double tan67 = std::tan(3.0 * M_PI / 8.0);
    struct Case {
        const char* name;
        mth2Arc arc;
        bool valid;
        double bulge;
        D2_Point centre;
        double radius;
    };
    // The last argument of the three-point form decides what the middle point is: with 0 the arc
    // passes through it, with 1 it is the centre. Points in a line make a valid straight arc with
    // bulge 0 and radius -1. Going clockwise from 0 to 90 covers 270 degrees, hence -tan67. A full
    // circle carries DBL_MAX, as the tangent of 360 / 4 has no finite value.
    const Case cases[] = {
        {"through above", mth2Arc(D2_Point(0, 0), D2_Point(1, 1), D2_Point(2, 0), 0), true, -1.0, {1, 0}, 1.0},
        {"through below", mth2Arc(D2_Point(0, 0), D2_Point(1, -1), D2_Point(2, 0), 0), true, 1.0, {1, 0}, 1.0},
        {"collinear", mth2Arc(D2_Point(0, 0), D2_Point(1, 0), D2_Point(2, 0), 0), true, 0.0, {1, 0}, -1.0},
        {"quarter about", mth2Arc(D2_Point(1, 0), D2_Point(0, 0), D2_Point(0, 1), 1), true, tan22, {0, 0}, 1.0},
        {"270 about", mth2Arc(D2_Point(1, 0), D2_Point(0, 0), D2_Point(0, -1), 1), true, tan67, {0, 0}, 1.0},
        {"angles ccw", mth2Arc(D2_Point(0, 0), 10.0, mthAngle0, mthAngle90, true), true, tan22, {0, 0}, 10.0},
        {"angles cw", mth2Arc(D2_Point(0, 0), 10.0, mthAngle0, mthAngle90, false), true, -tan67, {0, 0}, 10.0},
        {"bulge half", mth2Arc(D2_Point(0, 0), D2_Point(2, 0), 1.0), true, 1.0, {1, 0}, 1.0},
        {"circle", mth2Arc(D2_Point(3, 0), D2_Point(1, 0)), true, DBL_MAX, {1, 0}, 2.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.arc.isValid(), c.valid) << c.name;
        EXPECT_NEAR(c.arc.bulge(), c.bulge, 1e-8) << c.name;
        expectNear(c.arc.centre(), c.centre);
        EXPECT_NEAR(c.arc.radius(), c.radius, 1e-9) << c.name;
    }
    // The refused forms are a start that repeats the middle point, a mode other than 0 and 1, and
    // ends at different distances, 1 and 2, from the centre.
    EXPECT_FALSE(mth2Arc(D2_Point(0, 0), D2_Point(0, 0), D2_Point(2, 0), 0).isValid());
    EXPECT_FALSE(mth2Arc(D2_Point(0, 0), D2_Point(1, 0), D2_Point(2, 0), 2).isValid());
    EXPECT_FALSE(mth2Arc(D2_Point(1, 0), D2_Point(0, 0), D2_Point(0, 2), 1).isValid());
    // Equal ends about a centre do not make a full circle: the bulge is 0.
    EXPECT_EQ(mth2Arc(D2_Point(1, 0), D2_Point(0, 0), D2_Point(1, 0), 1).bulge(), 0.0);
    EXPECT_FALSE(mth2Arc(D2_Point(0, 0), 1e-7).isValid());
    EXPECT_FALSE(mth2Arc(D2_Point(0, 0), 10.0, mthAngle30, mthAngle30, true).isValid());
    // Whole turns from the start make a circle, while equal angles, as with 30 and 30 above, make
    // nothing. The end angle must equal the one passed in.
    for (const mthAngle& end : {mthAngle360, mthAngle(720.0, 0)}) {
        const mth2Arc circle(D2_Point(0, 0), 10.0, mthAngle0, end, true);
        EXPECT_TRUE(circle.isCircle());
        EXPECT_EQ(circle.endAngle(), end);
    }
}

TEST(Mth2Arc, AnglesSweepHeightLengthAndTheWrapAtZero) {
    const mth2Arc cw(D2_Point(0, 0), 10.0, mthAngle0, mthAngle90, false);
    // The end angle is kept on the side the arc runs to, so that end minus start is the signed
    // sweep: 90 reached clockwise from 0 is -270.
    EXPECT_EQ(cw.endAngle().value(0), -270.0);
    expectNear(cw.start(), D2_Point(10, 0));
    expectNear(cw.end(), D2_Point(0, 10));

    const mth2Arc half(D2_Point(0, 0), D2_Point(2, 0), 1.0);
    EXPECT_DOUBLE_EQ(half.startAngle().value(0), 180.0);
    // The centre is (1, 0), the start lies at 180 and the end at 360 rather than 0, as the bulge
    // is positive. With bulge -1 the same end is 0 and the sweep -180.
    EXPECT_DOUBLE_EQ(half.endAngle().value(0), 360.0);
    EXPECT_DOUBLE_EQ(half.height(), 1.0);
    EXPECT_DOUBLE_EQ(half.length(), M_PI);
    const mth2Arc under(D2_Point(0, 0), D2_Point(2, 0), -1.0);
    EXPECT_DOUBLE_EQ(under.endAngle().value(0), 0.0);
    EXPECT_DOUBLE_EQ(under.sweep().value(0), -180.0);

    const mth2Arc circle(D2_Point(0, 0), 2.0);
    EXPECT_EQ(circle.sweep(), mthAngle360);
    EXPECT_DOUBLE_EQ(circle.length(), 4.0 * M_PI);
    // The height of a full circle is its diameter.
    EXPECT_EQ(circle.height(), 4.0);
    const mth2Arc straight(D2_Point(0, 0), D2_Point(3, 4), 0.0);
    EXPECT_EQ(straight.length(), 5.0);
    EXPECT_EQ(straight.height(), 0.0);
    // A straight arc has no centre to measure from and answers 0 for the point.
    EXPECT_EQ(straight.angleOf(D2_Point(7, 7)), mthAngle0);

    // From 350 through 0 to 10 anticlockwise: a sweep of 20, not -340.
    const mth2Arc wrap(D2_Point(0, 0), 1.0, mthAngle(350.0, 0), mthAngle(10.0, 0), true);
    EXPECT_NEAR(wrap.sweep().value(0), 20.0, 1e-9);
    EXPECT_TRUE(wrap.spans(D2_Point(1, 0)));
    EXPECT_FALSE(wrap.spans(D2_Point(-1, 0)));
}

TEST(Mth2Arc, TangentsPointsAndSpans) {
    const mth2Arc ccw(D2_Point(0, 0), 1.0, mthAngle0, mthAngle90, true);
    // The vector is added to a default point so that expectNear can compare it as a point.
    expectNear(D2_Point() + ccw.startTangent(), D2_Point(0, 1));
    expectNear(D2_Point() + ccw.endTangent(), D2_Point(-1, 0));
    const mth2Arc cw(D2_Point(0, 0), 1.0, mthAngle90, mthAngle0, false);
    // Tangents follow the direction of travel: at 90 degrees a clockwise arc heads east, an
    // anticlockwise one west.
    expectNear(D2_Point() + cw.startTangent(), D2_Point(1, 0));
    expectNear(D2_Point() + cw.tangentAtAngle(mthAngle0), D2_Point(0, -1));
    // The angle is not held within the arc: 180 lies outside 0 to 90 and still gives its point on
    // the circle.
    expectNear(ccw.pointAt(mthAngle180), D2_Point(-1, 0));
    EXPECT_DOUBLE_EQ(ccw.angleOf(D2_Point(0, -3)).value(0), 270.0);
    // Only the direction from the centre counts, not the distance: (1, 1) is spanned though it
    // lies off the radius. The centre itself has no direction and is refused.
    EXPECT_FALSE(ccw.spans(D2_Point(0, 0)));
    EXPECT_TRUE(ccw.spans(D2_Point(1, 1)));
    EXPECT_FALSE(ccw.spans(D2_Point(-1, -1)));
    const mth2Arc down(D2_Point(0, 0), 1.0, mthAngle(350.0, 0), mthAngle300, false);
    // Clockwise from 350 to 300 sweeps 50 degrees, and 330 lies within it.
    EXPECT_TRUE(down.spans(D2_Point(std::cos(330.0 * M_PI / 180.0), std::sin(330.0 * M_PI / 180.0))));
    EXPECT_FALSE(down.spans(D2_Point(0, 1)));
    EXPECT_TRUE(mth2Arc(D2_Point(0, 0), 1.0).spans(D2_Point(-5, 2)));
    EXPECT_FALSE(mth2Arc(D2_Point(0, 0), D2_Point(1, 0), 0.0).spans(D2_Point(3, 3)));
}

TEST(Mth2Arc, IntersectionsOfLinesAndCircles) {
    std::vector<D2_Point> out;
    const mth2Arc xAxis(D2_Point(0, 0), D2_Point(1, 0), 0.0);
    // Bulge 0 is treated as an endless line: the crossing at (0, 0) lies outside the piece from
    // (0, 1) to (0, 2).
    ASSERT_TRUE(xAxis.intersections(mth2Arc(D2_Point(0, 1), D2_Point(0, 2), 0.0), out));
    ASSERT_EQ(out.size(), 1u);
    expectNear(out[0], D2_Point(0, 0));
    EXPECT_FALSE(xAxis.intersections(mth2Arc(D2_Point(0, 1), D2_Point(5, 1), 0.0), out));

    const mth2Arc unit(D2_Point(0, 0), 1.0);
    ASSERT_TRUE(xAxis.intersections(unit, out));
    ASSERT_EQ(out.size(), 2u);
    expectNear(out[0], D2_Point(-1, 0));
    expectNear(out[1], D2_Point(1, 0));
    ASSERT_TRUE(unit.intersections(mth2Arc(D2_Point(-3, 1), D2_Point(3, 1), 0.0), out));
    ASSERT_EQ(out.size(), 1u);
    expectNear(out[0], D2_Point(0, 1));
    EXPECT_FALSE(unit.intersections(mth2Arc(D2_Point(-3, 2), D2_Point(3, 2), 0.0), out));

    ASSERT_TRUE(unit.intersections(mth2Arc(D2_Point(1, 0), 1.0), out));
    ASSERT_EQ(out.size(), 2u);
    // The first point lies to the left of the way from this centre to the other. Swapping the
    // circles would swap the points.
    expectNear(out[0], D2_Point(0.5, std::sqrt(0.75)));
    expectNear(out[1], D2_Point(0.5, -std::sqrt(0.75)));
    ASSERT_TRUE(unit.intersections(mth2Arc(D2_Point(2, 0), 1.0), out));
    EXPECT_EQ(out.size(), 1u);
    EXPECT_FALSE(unit.intersections(mth2Arc(D2_Point(3, 0), 1.0), out));
    EXPECT_FALSE(unit.intersections(mth2Arc(D2_Point(0, 0), 2.0), out));
    EXPECT_FALSE(unit.intersections(unit, out));
    // The call that found a touching point left one entry here, so an empty list shows that a
    // failed call clears it.
    EXPECT_TRUE(out.empty());
}

// Two circles met as they were before both centres were tested in one
// branch, the length took one test of its sum and the points were handed
// over together.
bool circles_as_before(const mth2Arc& a, const mth2Arc& b, std::vector<D2_Point>& out) {
    out.clear();
    const D2_Point c1 = a.centre();
    const D2_Point c2 = b.centre();
    const double r1 = a.radius();
    const double r2 = b.radius();
    const D2_Vector v = c2 - c1;
    // The two shortcuts along the axes are part of the comparison: this function is the yardstick
    // for the last bit and has to keep its steps as they stand.
    const double d = v.x() == 0.0   ? std::abs(v.y())
                     : v.y() == 0.0 ? std::abs(v.x())
                                    : std::sqrt(v.x() * v.x() + v.y() * v.y());
    // No meeting when the circles lie apart, one lies within the other, or the centres coincide.
    // The last test also keeps d away from zero for the divisions below.
    if (r1 + r2 < d || std::fabs(r1 - r2) > d || d <= 1e-6) return false;
    // Distance from the first centre to the chord the circles share. Two unit circles with centres
    // 1 apart give (1 - 1 + 1) / 2 = 0.5, and then l = sqrt(0.75).
    const double along = (d * d - r2 * r2 + r1 * r1) / (2.0 * d);
    const D2_Vector u = (c2 - c1) / d;
    const D2_Point h = c1 + u * along;
    // For touching circles rounding can bring the difference just below zero, where the square
    // root would be NaN.
    const double l = std::sqrt(std::max(0.0, r1 * r1 - along * along));
    // A half chord this short counts as touching and gives one point instead of two almost equal
    // ones.
    if (l > 1e-6) {
        const D2_Vector n(-u.y(), u.x());
        out.push_back(h + n * l);
        out.push_back(h - n * l);
    } else {
        out.push_back(h);
    }
    return true;
}

TEST(Mth2Arc, CirclesMeetAsTheyDidBeforeBitForBit) {
    // Full circles about a centre, arcs whose centre is worked out on first
    // use (before, after and without reading it), circles touching, within
    // one another and concentric, and the circle of radius -1.
    std::mt19937_64 random(20270103);
    std::uniform_real_distribution<double> coordinate(-5000.0, 5000.0);
    std::uniform_real_distribution<double> radius(0.5, 4000.0);
    std::uniform_real_distribution<double> bulge(-3.0, 3.0);
    const auto arc = [&](int kind) {
        const D2_Point c(coordinate(random), coordinate(random));
        switch (kind) {
            case 0:
                return mth2Arc(c, radius(random));
            case 1:
                return mth2Arc(c, D2_Point(coordinate(random), coordinate(random)), bulge(random));
            case 2:
                // Three points almost in a line: the radius is about 900 for ends only some 60
                // apart.
                return mth2Arc(c, D2_Point(c.x() + 30.0, c.y()), D2_Point(c.x() + 60.0, c.y() + 1.0), 0);
            default:
                return mth2Arc(c, -1.0);
        }
    };
    std::vector<std::pair<mth2Arc, mth2Arc>> pairs;
    // The second kind changes after every three pairs, so the kinds meet in changing combinations.
    // Kind 3, the radius of -1, occurs only as the second arc here.
    for (int i = 0; i < 20000; ++i) pairs.emplace_back(arc(i % 4 == 3 ? 0 : i % 3), arc((i / 3) % 4));
    const mth2Arc unit(D2_Point(0, 0), 1.0);
    for (const mth2Arc& other : {mth2Arc(D2_Point(2, 0), 1.0), mth2Arc(D2_Point(1e-7, 0), 1.0), unit,
                                 mth2Arc(D2_Point(0, 0), 3.0), mth2Arc(D2_Point(0.5, 0), 0.5),
                                 mth2Arc(D2_Point(0, 1.5), 0.5 + 1e-9), mth2Arc(D2_Point(0, 0), -1.0),
                                 mth2Arc(D2_Point(-1, 0), D2_Point(1, 0), 1.0)}) {
        // Both orders are tried, since the direction between the centres decides which point comes
        // first.
        pairs.emplace_back(unit, other);
        pairs.emplace_back(other, unit);
    }
    std::vector<D2_Point> got;
    std::vector<D2_Point> want;
    int met = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Half of the arcs have their centres read first, half not.
        const mth2Arc a = pairs[i].first;
        const mth2Arc b = pairs[i].second;
        // Copied before a centre is read, so the yardstick works from arcs in the same untouched
        // state.
        const mth2Arc a_before = a;
        const mth2Arc b_before = b;
        if (i % 2 == 0) (void)a.centre();
        // Three stray points are put in first; an answer that appended to them, or left them after
        // a miss, would fail on the size.
        got.assign(3, D2_Point(9, 9));
        const bool answer = a.intersections(b, got);
        ASSERT_EQ(answer, circles_as_before(a_before, b_before, want)) << i;
        ASSERT_EQ(got.size(), want.size()) << i;
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(std::bit_cast<uint64_t>(got[k].x()), std::bit_cast<uint64_t>(want[k].x())) << i;
            EXPECT_EQ(std::bit_cast<uint64_t>(got[k].y()), std::bit_cast<uint64_t>(want[k].y())) << i;
        }
        // Each arc answers its centre as it did.
        EXPECT_EQ(a.centre(), a_before.centre()) << i;
        EXPECT_EQ(b.radius(), b_before.radius()) << i;
        met += answer ? 1 : 0;
    }
    // Guards against a test that proves little: both outcomes must occur more than 1000 times.
    EXPECT_GT(met, 1000);
    EXPECT_LT(met, static_cast<int>(pairs.size()) - 1000);
}

TEST(Mth2Arc, TangentPointsAndCommonTangents) {
    std::vector<D2_Point> out;
    const mth2Arc unit(D2_Point(0, 0), 1.0);
    EXPECT_FALSE(unit.tangentPoints(D2_Point(0.5, 0), out));
    ASSERT_TRUE(unit.tangentPoints(D2_Point(0, 1), out));
    EXPECT_EQ(out.size(), 1u);
    ASSERT_TRUE(unit.tangentPoints(D2_Point(2, 0), out));
    ASSERT_EQ(out.size(), 2u);
    // The touching points lie at x = r * r / d = 1 / 2 and y = sqrt(1 - 0.25) on either side.
    expectNear(out[0], D2_Point(0.5, std::sqrt(0.75)));
    expectNear(out[1], D2_Point(0.5, -std::sqrt(0.75)));

    ASSERT_TRUE(unit.commonTangents(mth2Arc(D2_Point(4, 0), 1.0), out));
    // Four tangents with two touching points each, one on either circle, stored in pairs. The
    // outer tangents come first and last, the crossing ones between them.
    ASSERT_EQ(out.size(), 8u);
    expectNear(out[0], D2_Point(0, -1));
    expectNear(out[1], D2_Point(4, -1));
    expectNear(out[6], D2_Point(0, 1));
    expectNear(out[7], D2_Point(4, 1));
    // Overlapping circles keep only the outer pair.
    ASSERT_TRUE(unit.commonTangents(mth2Arc(D2_Point(1, 0), 1.0), out));
    EXPECT_EQ(out.size(), 4u);
    // Identical and concentric circles have none, and nothing is NaN.
    EXPECT_FALSE(unit.commonTangents(mth2Arc(D2_Point(0, 0), 1.0), out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(unit.commonTangents(mth2Arc(D2_Point(0, 0), 3.0), out));
}

TEST(Mth2Arc, EqualityTranslationAndPrintForms) {
    mth2Arc a(D2_Point(0, 0), D2_Point(2, 0), 1.0);
    const mth2Arc b(D2_Point(1, 0), 1.0);
    EXPECT_FALSE(a == b);  // same circle, different bulge
    // Equality goes by the bulge as well as the place, so two ways of building the same half
    // circle agree.
    EXPECT_TRUE(a == mth2Arc(D2_Point(0, 0), D2_Point(1, 0), D2_Point(2, 0), 1));
    // Reading the angle first fills what the arc remembers. After the move the centre must have
    // shifted by the vector, while angle and radius stay.
    a.startAngle();
    a.translate(D2_Vector(5, 5));
    EXPECT_EQ(a.start(), D2_Point(5, 5));
    EXPECT_EQ(a.centre(), D2_Point(6, 5));
    EXPECT_DOUBLE_EQ(a.startAngle().value(0), 180.0);
    EXPECT_EQ(a.radius(), 1.0);

    std::ostringstream circle;
    circle << b;
    EXPECT_EQ(circle.str(),
              "mth2Arc[ start: D2_Point[2, 0];\n\tend: D2_Point[2, 0];\n\tcentre: D2_Point[1, 0];\n\tradius: 1;\n\t"
              "circle]\n");
    std::ostringstream arc;
    arc << mth2Arc(D2_Point(0, 0), 1.0, mthAngle0, mthAngle90, true);
    // An angle prints its own line end, which is why a semicolon opens the next line.
    EXPECT_NE(arc.str().find("start angle: mthAngle[0, 1, 0]\n;\n\tend angle: mthAngle[90, 0, 1]\n;\n\tbulge: "),
              std::string::npos)
        << arc.str();
}

TEST(Mth3Arc, ThroughThreePointsAndAboutACentre) {
    const mth3Arc above(D3_Point(-1, 0, 0), D3_Point(1, 0, 0), D3_Point(0, 0.5, 0));
    ASSERT_TRUE(above.isValid());
    // The third point lies on the arc and the second is its end. Half the chord is 1 and the
    // height 0.5, so the radius is (1 + 0.25) / (2 * 0.5) = 1.25 and the centre lies at 0.5 - 1.25
    // = -0.75.
    EXPECT_DOUBLE_EQ(above.radius(), 1.25);
    expectNear(above.centre(), D3_Point(0, -0.75, 0));
    expectNear(above.mid(), D3_Point(0, 0.5, 0));
    // The same circle taken the other way round: its lowest point is -0.75 - 1.25 = -2.
    const mth3Arc below(D3_Point(-1, 0, 0), D3_Point(1, 0, 0), D3_Point(0, -2, 0));
    ASSERT_TRUE(below.isValid());
    expectNear(below.centre(), D3_Point(0, -0.75, 0));
    expectNear(below.mid(), D3_Point(0, -2, 0));
    const mth3Arc half(D3_Point(-1, 0, 0), D3_Point(1, 0, 0), D3_Point(0, 0, 1));
    ASSERT_TRUE(half.isValid());
    expectNear(half.centre(), D3_Point(0, 0, 0));
    // Points in a line are refused in space, whereas the plane arc accepts them as a straight one.
    EXPECT_FALSE(mth3Arc(D3_Point(0, 0, 0), D3_Point(2, 0, 0), D3_Point(1, 0, 0)).isValid());

    const D3_Plane floor(D3_Vector(0, 0, 1), D3_Point(0, 0, 0));
    // Centre, start and plane give a full circle, so the end is the start. The middle point is a
    // quarter turn from it, not the point opposite.
    const mth3Arc circle(D3_Point(0, 0, 0), D3_Point(2, 0, 0), floor);
    ASSERT_TRUE(circle.isValid());
    EXPECT_EQ(circle.end(), circle.start());
    expectNear(circle.mid(), D3_Point(0, -2, 0));
    // The start must lie in the plane; here it is 1 above it. In the next case it coincides with
    // the centre, which leaves no radius.
    EXPECT_FALSE(mth3Arc(D3_Point(0, 0, 0), D3_Point(2, 0, 1), floor).isValid());
    EXPECT_FALSE(mth3Arc(D3_Point(0, 0, 0), D3_Point(0, 0, 0), floor).isValid());
}

}  // namespace
