// Circles tangent to three lines in a plane and in space, and the weights of
// a point in a triangle.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "language/objects/geometry/maths/tangent_circles.h"
#include "language/objects/geometry/near_values.h"

namespace {

Line2 through(double x0, double y0, double x1, double y1) { return Line2(D2_Point(x0, y0), D2_Point(x1, y1), 2); }

// Every circle touches every line: its centre lies a radius from each.
void expectTangent(const mth2Arc& arc, const std::vector<Line2>& lines) {
    for (const Line2& line : lines) {
        EXPECT_NEAR(std::fabs(line.signedDistance(arc.centre())), arc.radius(), 1e-9) << arc;
    }
}

TEST(TangentCircles, TriangleGivesTheInscribedCircleFirstThenThreeEscribedArcs) {
    const std::vector<Line2> lines = {through(0, 0, 1, 0), through(0, 0, 0, 1), through(4, 0, 0, 4)};
    std::vector<mth2Arc> circles;
    ASSERT_TRUE(circlesTangentToThreeLines(lines[0], lines[1], lines[2], circles));
    ASSERT_EQ(circles.size(), 4u);
    const double r = 4.0 - 2.0 * std::sqrt(2.0);
    EXPECT_TRUE(circles[0].isCircle());
    expectNear(circles[0].centre(), D2_Point(r, r));
    EXPECT_NEAR(circles[0].radius(), 1.1715729, 1e-7);
    for (const mth2Arc& arc : circles) {
        EXPECT_TRUE(arc.isValid());
        expectTangent(arc, lines);
    }
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_FALSE(circles[i].isCircle());
        EXPECT_GT(circles[i].radius(), circles[0].radius());
        EXPECT_TRUE(circles[i].isAnticlockwise());
    }
}

TEST(TangentCircles, ParallelPairGivesTwoArcsAndDegenerateSetsGiveNone) {
    const std::vector<Line2> lines = {through(0, 0, 1, 0), through(0, 2, 1, 2), through(0, 0, 0, 1)};
    std::vector<mth2Arc> circles;
    ASSERT_TRUE(circlesTangentToThreeLines(lines[0], lines[1], lines[2], circles));
    ASSERT_EQ(circles.size(), 2u);
    for (const mth2Arc& arc : circles) {
        EXPECT_NEAR(arc.radius(), 1.0, 1e-9);
        expectTangent(arc, lines);
        // Half circles from the one parallel line to the other.
        EXPECT_NEAR(arc.sweep().value(0), 180.0, 1e-6);
    }
    expectNear(circles[0].centre(), D2_Point(-1, 1));
    expectNear(circles[1].centre(), D2_Point(1, 1));

    EXPECT_FALSE(circlesTangentToThreeLines(through(0, 0, 1, 0), through(0, 1, 1, 1), through(0, 3, 1, 3), circles));
    EXPECT_TRUE(circles.empty());
    EXPECT_FALSE(circlesTangentToThreeLines(through(0, 0, 1, 0), through(0, 0, 1, 1), through(0, 0, 0, 1), circles));
}

TEST(TangentCircles, BarycentricWeights) {
    std::vector<double> weights;
    ASSERT_TRUE(barycentricWeights({{0, 0}, {4, 0}, {0, 4}}, D2_Point(1, 1), weights));
    ASSERT_EQ(weights.size(), 3u);
    EXPECT_DOUBLE_EQ(weights[0], 0.25);
    EXPECT_DOUBLE_EQ(weights[1], 0.25);
    EXPECT_DOUBLE_EQ(weights[2], 0.5);
    // With no corner at the origin the base is corner 2; the weights of a
    // corner are 1 there and 0 at the others.
    weights.clear();
    ASSERT_TRUE(barycentricWeights({{1, 1}, {5, 1}, {1, 5}}, D2_Point(5, 1), weights));
    EXPECT_NEAR(weights[0], 0.0, 1e-12);
    EXPECT_NEAR(weights[1], 1.0, 1e-12);
    EXPECT_NEAR(weights[2], 0.0, 1e-12);
    EXPECT_FALSE(barycentricWeights({{0, 0}, {4, 0}}, D2_Point(1, 1), weights));
    EXPECT_FALSE(barycentricWeights({{0, 0}, {4, 0}, {0, 0}}, D2_Point(1, 1), weights));
    EXPECT_FALSE(barycentricWeights({{0, 0}, {4, 0}, {8, 0}}, D2_Point(1, 1), weights));
}

TEST(TangentCircles, InSpaceTheCircleOnThePositionsSideIsChosen) {
    // The triangle y = 0, x = 0, x + y = 4 lifted to z = 3, seen from above.
    const mth3Line bottom(D3_Point(0, 0, 3), D3_Point(1, 0, 3), 2);
    const mth3Line left(D3_Point(0, 0, 3), D3_Point(0, 1, 3), 2);
    const mth3Line slope(D3_Point(4, 0, 3), D3_Point(0, 4, 3), 2);
    const D3_Vector up(0, 0, 1);
    mth2Arc arc;
    mthOrientedPlane plane;
    ASSERT_TRUE(arcTangentToThreeLines(bottom, left, slope, D3_Point(1, 1, 0), up, arc, plane));
    const double r = 4.0 - 2.0 * std::sqrt(2.0);
    EXPECT_TRUE(arc.isCircle());
    EXPECT_NEAR(arc.radius(), r, 1e-9);
    // The working plane lies through the position.
    expectNear(plane.origin(), D3_Point(r, r, 0));
    expectNear(plane.normal(), up);

    // Beyond the slope, inside the angle at neither corner: the escribed
    // circle opposite the origin corner.
    ASSERT_TRUE(arcTangentToThreeLines(bottom, left, slope, D3_Point(3, 3, 0), up, arc, plane));
    EXPECT_FALSE(arc.isCircle());
    const double escribed = 4.0 + 2.0 * std::sqrt(2.0);
    EXPECT_NEAR(arc.radius(), escribed, 1e-9);
    expectNear(plane.origin(), D3_Point(escribed, escribed, 0), 1e-9);
    expectNear(plane.xAxis(), (plane.to3D(arc.start()) - plane.origin()).unit());
    // A corner region matches no circle.
    EXPECT_FALSE(arcTangentToThreeLines(bottom, left, slope, D3_Point(-1, -1, 0), up, arc, plane));
    EXPECT_FALSE(arcTangentToThreeLines(bottom, left, slope, D3_Point(1, 1, 0), D3_Vector(), arc, plane));

    const mth3Line top(D3_Point(0, 2, 0), D3_Point(1, 2, 0), 2);
    for (const double x : {0.5, -0.5}) {
        ASSERT_TRUE(arcTangentToThreeLines(bottom, top, left, D3_Point(x, 1, 0), up, arc, plane));
        EXPECT_NEAR(arc.radius(), 1.0, 1e-9);
        expectNear(plane.origin(), D3_Point(x > 0 ? 1 : -1, 1, 0));
    }
}

}  // namespace
