/*
 * Checks D2_Profile, a chain of straight and arc spans that begins at one vertex and grows by a
 * bulge and an end point at a time. close() adds the span back to the first vertex, so a closed
 * profile holds that point at both ends. Vertices count from 0 and spans from 1, span i running
 * from vertex i - 1 to vertex i. Most tests start from a triangle or a unit circle made of two
 * half circles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "geometry/values/d2_profile.h"

namespace {

D2_Profile triangle() {
    // The 2 is no limit on the number of spans: three are added here, counting the closing one.
    D2_Profile p(2);
    p.addSpan(0, D2_Point(10, 0));
    p.addSpan(0, D2_Point(10, 10));
    p.close(0);
    return p;
}

D2_Profile unit_circle() {
    D2_Profile p(D2_Point(1, 0), 2);
    // A bulge is the tangent of a quarter of the arc's sweep, so 1.0 is a half circle, and
    // positive means anticlockwise. The first span passes over (0, 1), the closing one under (0,
    // -1).
    p.addSpan(1.0, D2_Point(-1, 0));
    p.close(1.0);
    return p;
}

TEST(D2ProfileTest, AreaAndReverse) {
    D2_Profile p = triangle();
    EXPECT_EQ(p.numberOfVertices(), 4);
    EXPECT_EQ(p.numberOfSpans(), 3);
    EXPECT_DOUBLE_EQ(p.area(), 50.0);
    p.reverse();
    EXPECT_DOUBLE_EQ(p.area(), -50.0);
    EXPECT_EQ(p.vertex(1), D2_Point(10, 10));

    const D2_Profile circle = unit_circle();
    EXPECT_NEAR(circle.area(), std::numbers::pi, 1e-12);
    // Both vertices lie on y = 0, so the heights -1 and 1 can come only from the arcs.
    const D2_Limits box = circle.limits();
    EXPECT_NEAR(box.min().x(), -1, 1e-12);
    EXPECT_NEAR(box.min().y(), -1, 1e-12);
    EXPECT_NEAR(box.max().x(), 1, 1e-12);
    EXPECT_NEAR(box.max().y(), 1, 1e-12);
}

TEST(D2ProfileTest, ReverseRunsEverySpanBackwards) {
    D2_Profile p(D2_Point(0, 0), 3);
    p.addSpan(0.1, D2_Point(1, 0));
    p.addSpan(0.2, D2_Point(2, 0));
    p.addSpan(0.3, D2_Point(3, 0));
    p.reverse();
    // Reversing swaps the order of the spans, swaps the ends of each and negates its bulge. The
    // three bulges differ, so one paired with the wrong span is noticed.
    EXPECT_EQ(p.span(1), D2_Span(D2_Point(3, 0), -0.3, D2_Point(2, 0)));
    EXPECT_EQ(p.span(2), D2_Span(D2_Point(2, 0), -0.2, D2_Point(1, 0)));
    EXPECT_EQ(p.span(3), D2_Span(D2_Point(1, 0), -0.1, D2_Point(0, 0)));
}

TEST(D2ProfileTest, CompressedDropsZeroLengthSpans) {
    D2_Profile p(D2_Point(0, 0), 3);
    p.addSpan(0, D2_Point(1, 0));
    // The ends coincide, so this span goes despite its bulge of 0.5, and its neighbours then meet
    // at (1, 0).
    p.addSpan(0.5, D2_Point(1, 0));
    p.addSpan(0, D2_Point(2, 0));
    D2_Profile expected(D2_Point(0, 0), 2);
    expected.addSpan(0, D2_Point(1, 0));
    expected.addSpan(0, D2_Point(2, 0));
    EXPECT_EQ(p.compressed(), expected);
}

TEST(D2ProfileTest, WithoutSpans) {
    const D2_Profile p(D2_Point(3, 4), 0);
    // The lone vertex does not count towards the limits; without a span they stay empty.
    EXPECT_TRUE(p.limits().isEmpty());
    EXPECT_EQ(p.area(), 0.0);
    EXPECT_TRUE(p.facet(0.1).isEmpty());
    std::ostringstream out;
    out << p;
    EXPECT_EQ(out.str(), "0\nD2_Point[3, 4]");
}

TEST(D2ProfileTest, FacetSharesJoinVertices) {
    // Radius 1 at tolerance 0.1 takes 8 segments a circle: 4 a half.
    const D2_PolyLine line = unit_circle().facet(0.1);
    // Two halves of 5 points share the vertex at (-1, 0): 5 + 5 - 1 = 9.
    ASSERT_EQ(line.numberOfPoints(), 9);
    EXPECT_EQ(line.firstPoint(), line.lastPoint());
    EXPECT_FALSE(line.selfIntersects());
}

TEST(D2ProfileTest, IndicesAreChecked) {
    D2_Profile p = triangle();
    const D2_Profile before = p;
    // Three spans make 1 to 3 valid here, while the vertices run from 0 to 3.
    EXPECT_THROW((void)p.span(0), std::out_of_range);
    EXPECT_THROW((void)p.span(4), std::out_of_range);
    EXPECT_THROW((void)p.bulge(0), std::out_of_range);
    EXPECT_THROW((void)p.bulge(4), std::out_of_range);
    EXPECT_THROW((void)p.vertex(4), std::out_of_range);
    EXPECT_THROW((void)p.vertex(-1), std::out_of_range);
    EXPECT_THROW(p.setVertex(4, D2_Point()), std::out_of_range);
    EXPECT_EQ(p, before);
}

TEST(D2ProfileTest, Transforms) {
    D2_Profile p = unit_circle();
    // Mirroring about x = 2 takes x to 4 - x, so 1 becomes 3. A mirror image turns the other way,
    // which flips the signs of bulge and area; the second mirroring flips them back.
    p.mirrorX(D2_Point(2, 0));
    EXPECT_EQ(p.firstVertex(), D2_Point(3, 0));
    EXPECT_EQ(p.bulge(1), -1.0);
    EXPECT_NEAR(p.area(), -std::numbers::pi, 1e-12);
    p.mirrorY();
    EXPECT_NEAR(p.area(), std::numbers::pi, 1e-12);
    p.scale(2.0, D2_Point(4, 0));
    // The vertex stood at x = 5 after the mirroring; doubling its distance from 4 gives 6.
    EXPECT_EQ(p.vertex(1), D2_Point(6, 0));
    EXPECT_NEAR(p.area(), 4.0 * std::numbers::pi, 1e-12);
    p.shift(D2_Vector(1, 1));
    EXPECT_EQ(p.firstVertex(), D2_Point(3, 1));

    std::vector<D2_Span> spans;
    p.getSpans(spans);
    ASSERT_EQ(spans.size(), 2U);
    // The vector counts from 0, span() from 1.
    EXPECT_EQ(spans[1], p.span(2));
}

TEST(D2ProfileTest, PrintAtPrecisionEight) {
    D2_Profile p(D2_Point(0, 0), 2);
    p.addSpan(0, D2_Point(1, 0));
    p.addSpan(1.0 / 3.0, D2_Point(1, 1));
    std::ostringstream out;
    out.precision(3);
    out << p << ' ' << 1.0 / 3.0;
    // The profile prints with 8 digits and then restores the stream's own 3, as the trailing 0.333
    // shows.
    EXPECT_EQ(out.str(), "2\nD2_Point[0, 0], 0, D2_Point[1, 0]\nD2_Point[1, 0], 0.33333333, D2_Point[1, 1] 0.333");
}

TEST(D2ProfileTest, NonFiniteVerticesEnd) {
    D2_Profile p(D2_Point(std::numeric_limits<double>::quiet_NaN(), 0), 2);
    p.addSpan(0.5, D2_Point(1, std::numeric_limits<double>::infinity()));
    p.close(0.5);
    (void)p.area();
    (void)p.limits();
    (void)p.facet(0.1);
    (void)p.compressed();
    // No values are checked; the test passes if the calls above return.
    SUCCEED();
}

}  // namespace
