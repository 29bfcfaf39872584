/*
 * Checks D2_Span, a straight line or circular arc given by two end points and a bulge, together
 * with gm_circleSegments, which picks the number of facets for a circle. The sign of the bulge
 * gives the direction of travel: positive is anticlockwise, with angles that rise from start to
 * end. Centre, radius and angles follow from the three stored values, and several tests read them
 * before a change to show that results kept from earlier are carried along or renewed. Faceting
 * comes in two kinds, by steps of a full circle and by equal steps along the span.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "geometry/modeller/circle_segments.h"
#include "geometry/values/d2_span.h"
#include "tests/geometry/values/value_checks.h"

namespace {

constexpr double kNear = 1e-9;
// The bulge is the tangent of a quarter of the sweep, so a quarter circle has tan(90 / 4 degrees)
// = tan(pi / 8).
const double kQuarterBulge = std::tan(kPi / 8.0);  // 0.41421356...

void expect_point(const D2_Point& p, double x, double y) {
    EXPECT_NEAR(p.x(), x, kNear) << p;
    EXPECT_NEAR(p.y(), y, kNear) << p;
}

TEST(D2SpanTest, StraightBelowTheToleranceAnArcAbove) {
    // The limit is on the bulge itself and lies between 3.0e-5 and 3.1e-5. Below it the radius
    // reads -1, the centre is the middle of the chord and the length is the chord's.
    const D2_Span straight(D2_Point(0, 0), 3.0e-5, D2_Point(2, 0));
    EXPECT_TRUE(straight.isStraight());
    EXPECT_EQ(straight.radius(), -1.0);
    EXPECT_EQ(straight.centre(), D2_Point(1, 0));
    EXPECT_EQ(straight.length(), 2.0);

    const D2_Span arc(D2_Point(0, 0), 3.1e-5, D2_Point(2, 0));
    EXPECT_FALSE(arc.isStraight());
    EXPECT_GT(arc.radius(), 0.0);
}

TEST(D2SpanTest, HalfCircles) {
    const D2_Span clockwise(D2_Point(-1, 0), -1.0, D2_Point(1, 0));
    expect_point(clockwise.centre(), 0, 0);
    EXPECT_DOUBLE_EQ(clockwise.radius(), 1.0);
    EXPECT_DOUBLE_EQ(clockwise.startAngle(), kPi);
    EXPECT_DOUBLE_EQ(clockwise.endAngle(), 0.0);
    expect_point(clockwise.midPoint(), 0, 1);
    EXPECT_DOUBLE_EQ(clockwise.length(), kPi);

    // The same start point reads as pi on the clockwise arc and -pi here, so that end minus start
    // is the signed sweep: -pi there, +pi here.
    const D2_Span anticlockwise(D2_Point(-1, 0), 1.0, D2_Point(1, 0));
    expect_point(anticlockwise.midPoint(), 0, -1);
    EXPECT_DOUBLE_EQ(anticlockwise.startAngle(), -kPi);
    EXPECT_DOUBLE_EQ(anticlockwise.endAngle(), 0.0);

    const D2_Limits box = D2_Span(D2_Point(1, 0), 1.0, D2_Point(-1, 0)).limits();
    expect_point(box.min(), -1, 0);
    expect_point(box.max(), 1, 1);
}

TEST(D2SpanTest, ThroughThreePoints) {
    EXPECT_DOUBLE_EQ(D2_Span(D2_Point(1, 0), D2_Point(0, 1), D2_Point(-1, 0)).bulge(), 1.0);
    EXPECT_EQ(D2_Span(D2_Point(0, 0), D2_Point(1, 0), D2_Point(2, 0)).bulge(), 0.0);
    // The middle point lies on the line but beyond the start, and in the next check it equals the
    // start. No circle fits either, so the span comes out straight.
    EXPECT_EQ(D2_Span(D2_Point(0, 0), D2_Point(-1, 0), D2_Point(1, 0)).bulge(), 0.0);
    EXPECT_EQ(D2_Span(D2_Point(0, 0), D2_Point(0, 0), D2_Point(1, 0)).bulge(), 0.0);
}

TEST(D2SpanTest, Tangents) {
    // This bulge counts as straight, and the tangent is then end minus start, not a unit vector.
    EXPECT_EQ(D2_Span(D2_Point(0, 0), 1e-6, D2_Point(3, 4)).tangentAt(0.3), D2_Vector(3, 4));
    const D2_Span quarter(D2_Point(1, 0), kQuarterBulge, D2_Point(0, 1));
    const D2_Vector t = quarter.tangentAt(0.0);
    EXPECT_NEAR(t.x(), 0.0, kNear);
    // The tangent is the derivative over a parameter from 0 to 1, so its length is radius times
    // sweep, 1 * pi / 2.
    EXPECT_NEAR(t.y(), kPi / 2.0, kNear);

    const D2_Span first(D2_Point(0, 0), 0.0, D2_Point(1, 0));
    // Only directions matter: the tangents have lengths 1 and 2 and still join smoothly.
    EXPECT_TRUE(first.joinsSmoothly(D2_Span(D2_Point(1, 0), 0.0, D2_Point(3, 0))));
    EXPECT_FALSE(first.joinsSmoothly(D2_Span(D2_Point(1, 0), 0.0, D2_Point(1, 1))));
    // A zero tangent gives a NaN cosine, which counts as smooth.
    EXPECT_TRUE(first.joinsSmoothly(D2_Span(D2_Point(1, 0), 0.0, D2_Point(1, 0))));
}

TEST(D2SpanTest, FacetingAtFixedCircleAngles) {
    const D2_Span quarter(D2_Point(1, 0), kQuarterBulge, D2_Point(0, 1));
    const D2_PolyLine eight = quarter.facetBySegments(8);
    // Eight segments a circle are 45 degrees apart, so the quarter gains one point between its
    // ends. With 4 the steps are 90 degrees and only the ends remain.
    ASSERT_EQ(eight.numberOfPoints(), 3);
    EXPECT_EQ(eight.firstPoint(), D2_Point(1, 0));
    expect_point(eight.point(1), std::sqrt(0.5), std::sqrt(0.5));
    EXPECT_EQ(eight.lastPoint(), D2_Point(0, 1));
    EXPECT_EQ(quarter.facetBySegments(4).numberOfPoints(), 2);

    // Clockwise arcs take the angles downwards.
    D2_Span back = quarter;
    back.reverse();
    const D2_PolyLine down = back.facetBySegments(16);
    // Steps of 22.5 degrees put points at 67.5, 45 and 22.5 degrees between the ends, so x grows
    // along the way and point 2 sits at 45.
    ASSERT_EQ(down.numberOfPoints(), 5);
    EXPECT_LT(down.point(1).x(), down.point(2).x());
    expect_point(down.point(2), std::sqrt(0.5), std::sqrt(0.5));

    // A straight span gives its ends, a closed one its start alone.
    EXPECT_EQ(D2_Span(D2_Point(0, 0), 0.0, D2_Point(1, 1)).facet(0.1).numberOfPoints(), 2);
    EXPECT_EQ(D2_Span(D2_Point(1, 1), 0.0, D2_Point(1, 1)).facet(0.1).numberOfPoints(), 1);

    // Radius 25 at tolerance 0.1 takes 36 segments a circle, so 9 a quarter.
    const D2_Span big(D2_Point(25, 0), kQuarterBulge, D2_Point(0, 25));
    EXPECT_EQ(big.facet(0.1).numberOfPoints(), 10);
}

// Appended to a list of points, a span's facets are its polyline's points,
// its start left out only where the list ends exactly there already.
TEST(D2SpanTest, FacetPointsAppendAsThePolylineWould) {
    const D2_Span quarter(D2_Point(1, 0), kQuarterBulge, D2_Point(0, 1));
    D2_Span back = quarter;
    back.reverse();
    const D2_Span spans[] = {quarter, back, D2_Span(D2_Point(0, 0), 0.0, D2_Point(1, 1)),
                             D2_Span(D2_Point(1, 1), 0.0, D2_Point(1, 1)), D2_Span(D2_Point(2, 0), 1.0, D2_Point(-2, 0))};
    const D2_Point elsewhere(5, 5);
    for (const D2_Span& span : spans) {
        // 101 does not divide evenly into a quarter: 90 degrees hold 25.25 steps, so an end falls
        // between two of the fixed angles.
        for (const int n : {1, 8, 16, 101}) {
            const D2_PolyLine line = span.facetBySegments(n);
            std::vector<D2_Point> want;
            for (int i = 0; i < line.numberOfPoints(); ++i) want.push_back(line.point(i));
            std::vector<D2_Point> points;
            span.appendFacetPoints(n, points);
            EXPECT_EQ(points, want) << span.start() << " " << n;
            // After a point elsewhere: every point; after the start itself:
            // all but the start.
            points.assign(1, elsewhere);
            span.appendFacetPoints(n, points);
            want.insert(want.begin(), elsewhere);
            EXPECT_EQ(points, want) << n;
            points.assign(1, span.start());
            span.appendFacetPoints(n, points);
            // Erasing the point elsewhere leaves the plain polyline again, start included, since
            // that start is already in the list. For the closed span nothing at all is appended.
            want.erase(want.begin());
            EXPECT_EQ(points, want) << n;
        }
    }
}

TEST(D2SpanTest, FacetingByParameter) {
    const D2_Span quarter(D2_Point(1, 0), kQuarterBulge, D2_Point(0, 1));
    // A piece spans at most 90 degrees however coarse the tolerance.
    EXPECT_EQ(quarter.polyLine(10.0).numberOfPoints(), 2);
    const D2_PolyLine half = D2_Span(D2_Point(1, 0), 1.0, D2_Point(-1, 0)).polyLine(10.0);
    ASSERT_EQ(half.numberOfPoints(), 3);
    expect_point(half.point(1), 0, 1);
    // Radius 1 at 0.01: steps of 2 acos(0.99), about 16.2 degrees, 6 to a quarter.
    EXPECT_EQ(quarter.polyLine(0.01).numberOfPoints(), 7);
    EXPECT_EQ(D2_Span(D2_Point(0, 0), 0.0, D2_Point(5, 0)).polyLine(0.1).numberOfPoints(), 2);
    // 1e-300 is positive, yet 1 - 1e-300 rounds to 1, whose arc cosine is 0, leaving a step of no
    // size.
    for (const double refused : {0.0, -0.1, std::numeric_limits<double>::quiet_NaN(), 1e-300})
        EXPECT_THROW((void)quarter.polyLine(refused), std::invalid_argument) << refused;
}

TEST(D2SpanTest, CircleSegmentCounts) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double r;
        double t;
        int expected;
    };
    // Counts are rounded up to a multiple of 4. Radius 50 at 0.1 gives steps of 2 acos(0.998),
    // about 7.25 degrees, or 49.7 a circle, so 52. A radius that is zero, negative or NaN gives 1;
    // an unusable tolerance or an infinite radius gives 8.
    const Case cases[] = {{1, 0.1, 8},    {2, 0.1, 12},     {5, 0.1, 16}, {25, 0.1, 36}, {50, 0.1, 52},
                          {100, 0.1, 72}, {1000, 0.1, 224}, {-1, 0.1, 1}, {0, 0.1, 1},   {nan, 0.1, 1},
                          {10, 0.0, 8},   {10, nan, 8},     {10, inf, 8}, {10, -inf, 8}, {inf, 0.1, 8}};
    for (const Case& c : cases) EXPECT_EQ(gm_circleSegments(c.r, c.t), c.expected) << c.r << " " << c.t;
}

TEST(D2SpanTest, AreaTerms) {
    EXPECT_EQ(D2_Span(D2_Point(0, 0), 0.0, D2_Point(1, 0)).areaTerm(), 0.0);
    // The span runs leftwards at height 1 over a width of 1; the value matches the area beneath
    // it, counted negative.
    EXPECT_EQ(D2_Span(D2_Point(1, 1), 0.0, D2_Point(0, 1)).areaTerm(), -1.0);
}

TEST(D2SpanTest, ReverseAndComplementKeepTheCircle) {
    D2_Span quarter(D2_Point(1, 0), kQuarterBulge, D2_Point(0, 1));
    (void)quarter.endAngle();
    // The copy is taken after the angles were asked for, so two reversals must restore them
    // exactly, not just nearly.
    D2_Span twice = quarter;
    twice.reverse();
    twice.reverse();
    EXPECT_EQ(twice, quarter);
    EXPECT_EQ(twice.startAngle(), quarter.startAngle());
    EXPECT_EQ(twice.endAngle(), quarter.endAngle());

    // With the angles cached and computed afresh alike.
    for (const bool cached : {true, false}) {
        D2_Span other(D2_Point(1, 0), kQuarterBulge, D2_Point(0, 1));
        if (cached) (void)other.startAngle();
        // The complement joins the same ends round the rest of the circle, the other way. The
        // bulge becomes -1 / bulge, here -1 / 0.41421 = -2.41421, and a sweep of 90 degrees
        // becomes -270.
        other.complement();
        EXPECT_NEAR(other.bulge(), -2.414213562, 1e-9);
        EXPECT_NEAR(other.endAngle() - other.startAngle(), -1.5 * kPi, kNear) << cached;
        expect_point(other.centre(), 0, 0);
        expect_point(other.midPoint(), -std::sqrt(0.5), -std::sqrt(0.5));
    }

    D2_Span straight(D2_Point(0, 0), 0.0, D2_Point(1, 0));
    straight.complement();
    // A zero bulge has no such reciprocal, so a straight span stays as it is.
    EXPECT_EQ(straight.bulge(), 0.0);
}

TEST(D2SpanTest, Offsets) {
    struct Case {
        double bulge;
        double x;
        double radius;
    };
    // A positive distance moves the span to the right of its direction of travel. The clockwise
    // arc has its centre on that side and shrinks to 0.75; the anticlockwise one grows to 1.25.
    for (const Case c : {Case{-1.0, 0.75, 0.75}, Case{1.0, 1.25, 1.25}}) {
        D2_Span span(D2_Point(-1, 0), c.bulge, D2_Point(1, 0));
        EXPECT_EQ(span.radius(), 1.0);
        span.offset(0.25);
        expect_point(span.start(), -c.x, 0);
        expect_point(span.end(), c.x, 0);
        EXPECT_DOUBLE_EQ(span.radius(), c.radius);
    }
    D2_Span straight(D2_Point(0, 0), 0.0, D2_Point(2, 0));
    straight.offset(1.0);
    EXPECT_EQ(straight, D2_Span(D2_Point(0, -1), 0.0, D2_Point(2, -1)));

    // A span whose ends coincide has no direction to offset across.
    D2_Span closed(D2_Point(1, 1), 0.5, D2_Point(1, 1));
    closed.offset(1.0);
    EXPECT_EQ(closed, D2_Span(D2_Point(1, 1), 0.5, D2_Point(1, 1)));
}

TEST(D2SpanTest, MovesCarryTheCache) {
    D2_Span span(D2_Point(-1, 0), -1.0, D2_Point(1, 0));
    (void)span.startAngle();
    span.shift(D2_Vector(2, 3));
    expect_point(span.centre(), 2, 3);
    span.rotate(90.0, D2_Point(2, 3));
    expect_point(span.start(), 2, 2);
    // The angle goes from pi to 1.5 pi and is not brought back into the range -pi to pi.
    EXPECT_NEAR(span.startAngle(), 1.5 * kPi, kNear);
    expect_point(span.midPoint(), 1, 3);

    // The ends stay at (2, 2) and (2, 4); the changed sign sends the arc round the other side,
    // from (1, 3) to (3, 3).
    span.setBulge(1.0);
    expect_point(span.midPoint(), 3, 3);
}

TEST(D2SpanTest, NonFiniteValuesEnd) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const D2_Span& span :
         {D2_Span(D2_Point(nan, 0), 0.5, D2_Point(1, 0)), D2_Span(D2_Point(0, 0), nan, D2_Point(1, 0)),
          D2_Span(D2_Point(0, 0), 0.5, D2_Point(inf, 0))}) {
        (void)span.limits();
        (void)span.length();
        (void)span.areaTerm();
        // Only a lower bound on the number of points is asked for: with NaN or infinite input the
        // calls must return, whatever the coordinates.
        EXPECT_GE(span.facet(0.1).numberOfPoints(), 1);
        EXPECT_GE(span.polyLine(0.1).numberOfPoints(), 2);
        D2_Span copy = span;
        copy.offset(1.0);
        copy.complement();
    }
}

TEST(D2SpanTest, Print) {
    std::ostringstream out;
    out << D2_Span(D2_Point(0, 0), 0.5, D2_Point(1, 0));
    EXPECT_EQ(out.str(), "D2_Span[D2_Point[0, 0], D2_Point[1, 0], 0.5]");
}

}  // namespace
