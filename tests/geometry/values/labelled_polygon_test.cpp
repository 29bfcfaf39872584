/*
 * Checks a closed polygon whose vertices each carry a label for the side that leaves them, the
 * last side running back to the first vertex. The tests build small polygons from the corners of
 * the unit square, edit, measure, move or print them, and compare vertices and labels together
 * through one helper. The rule behind many of the expected values is that a label belongs to a
 * side, so it must follow that side when vertices are inserted, removed or reversed. Bad indices
 * must throw and leave the polygon as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "geometry/planar/d2_labelled_poly_line.h"
#include "geometry/values/d2_labelled_polygon.h"

namespace {

// The corners of the unit square, counterclockwise in the order A, B, C, D; hence the positive
// area and winding number expected of that order. The coordinates 0 and 1 are exact in a double,
// so many results can be compared with EXPECT_EQ.
const D2_Point A(0, 0);
const D2_Point B(1, 0);
const D2_Point C(1, 1);
const D2_Point D(0, 1);

// Pairs points and labels by position, so there must be at least as many labels as points.
D2_LabelledPolygon polygon(const std::vector<D2_Point>& points, const std::vector<int>& labels) {
    D2_LabelledPolygon p;
    for (std::size_t i = 0; i < points.size(); ++i) p.addVertex(points[i], labels[i]);
    return p;
}

void expectLabelledVertices(const D2_LabelledPolygon& p, const std::vector<D2_Point>& points,
                            const std::vector<int>& labels) {
    // An ASSERT, because the loop below indexes the expected lists by the polygon's own count. On
    // a mismatch the helper returns before it can read past them.
    ASSERT_EQ(p.numberOfVertices(), static_cast<int>(points.size())) << p;
    for (int i = 0; i < p.numberOfVertices(); ++i) {
        EXPECT_EQ(p.vertex(i), points[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(p.label(i), labels[static_cast<std::size_t>(i)]) << i;
    }
}

TEST(D2LabelledPolygonTest, EditingKeepsLabelsOnTheirSides) {
    D2_LabelledPolygon p = polygon({A, B, C, D}, {1, 2, 3, 4});
    // The first vertex stays first. Side D to A had label 4 and is now the side that leaves A, so
    // the labels become 4, 3, 2, 1 and each side keeps its own.
    p.reverse();
    expectLabelledVertices(p, {A, D, C, B}, {4, 3, 2, 1});
    p.reverse();
    expectLabelledVertices(p, {A, B, C, D}, {1, 2, 3, 4});

    D2_LabelledPolygon q = polygon({A, B, C}, {1, 2, 3});
    const D2_Point P(2, 0.5);
    // P splits the side from B to C, which has label 2, and both halves keep that label. Inserting
    // after the last vertex splits the closing side in the same way, so label 3 appears twice
    // further down.
    q.insertVertexAfter(1, P);
    expectLabelledVertices(q, {A, B, P, C}, {1, 2, 2, 3});
    q.insertVertexAfter(3, 5, 5);  // after the last vertex: appended
    expectLabelledVertices(q, {A, B, P, C, D2_Point(5, 5)}, {1, 2, 2, 3, 3});
    // Removing a vertex takes its label along. Labels 1, 2, 2, 3, 3 become 1, 2, 3, 3 here, then
    // 2, 3, 3, and finally 2, 3.
    q.removeVertex(2);
    q.removeFirstVertex();
    q.removeLastVertex();
    expectLabelledVertices(q, {B, C}, {2, 3});
    q.setVertex(1, 7, 7);
    q.setLabel(0, 8);
    expectLabelledVertices(q, {B, D2_Point(7, 7)}, {8, 3});
    q.clear();
    EXPECT_EQ(q.numberOfVertices(), 0);
}

TEST(D2LabelledPolygonTest, FromALabelledPolyLine) {
    const D2_Point nearly_a(0.01, 0);
    // An open line of four points has three labels, one per segment. If its ends lie within the
    // tolerance, the last point is dropped and the third segment becomes the closing side. Here
    // the ends are 0.01 apart: 0.1 closes the line, while 0.001 keeps the point and adds a closing
    // side with label 0.
    const D2_LabelledPolyLine line({A, B, C, nearly_a}, {1, 2, 3});
    expectLabelledVertices(D2_LabelledPolygon(line, 0.1), {A, B, C}, {1, 2, 3});
    expectLabelledVertices(D2_LabelledPolygon(line, 0.001), {A, B, C, nearly_a}, {1, 2, 3, 0});
    expectLabelledVertices(D2_LabelledPolygon(D2_LabelledPolyLine(), 0.1), {}, {});
    expectLabelledVertices(D2_LabelledPolygon(D2_LabelledPolyLine({A}, {}), 0.1), {}, {});
}

TEST(D2LabelledPolygonTest, IndicesOutsideTheVerticesAreRefused) {
    D2_LabelledPolygon p = polygon({A, B, C}, {1, 2, 3});
    // The copy shows that the refused calls changed nothing, labels included. With three vertices
    // the highest valid index is 2, also for insertVertexAfter.
    const D2_LabelledPolygon before = p;
    EXPECT_THROW(p.vertex(3), std::out_of_range);
    EXPECT_THROW(p.label(-1), std::out_of_range);
    EXPECT_THROW(p.setVertex(3, D), std::out_of_range);
    EXPECT_THROW(p.setLabel(5, 0), std::out_of_range);
    EXPECT_THROW(p.insertVertexAfter(3, D), std::out_of_range);
    EXPECT_THROW(p.removeVertex(-1), std::out_of_range);
    EXPECT_THROW(p.side(3), std::out_of_range);
    EXPECT_EQ(p, before);

    D2_LabelledPolygon empty;
    EXPECT_THROW(empty.removeFirstVertex(), std::out_of_range);
    EXPECT_THROW(empty.removeLastVertex(), std::out_of_range);
    // sideModulo wraps indices round, but with no sides there is nothing to wrap into, so it
    // throws too. The nearest searches answer -1 instead of throwing.
    EXPECT_THROW(empty.sideModulo(0), std::out_of_range);
    EXPECT_EQ(empty.nearestVertex(A), -1);
    EXPECT_EQ(empty.nearestSide(A), -1);
}

TEST(D2LabelledPolygonTest, Measures) {
    const D2_LabelledPolygon square = polygon({A, B, C, D}, {1, 2, 3, 4});
    // The area is signed: counterclockwise is positive, clockwise negative. Fewer than three
    // vertices enclose nothing, yet two vertices still have a perimeter, counted there and back: 2
    // * sqrt(2) for A and C.
    EXPECT_EQ(square.area(), 1.0);
    EXPECT_EQ(polygon({A, D, C, B}, {0, 0, 0, 0}).area(), -1.0);
    EXPECT_EQ(polygon({A, B}, {0, 0}).area(), 0.0);
    EXPECT_EQ(square.perimeter(), 4.0);
    EXPECT_EQ(polygon({C}, {0}).perimeter(), 0.0);
    EXPECT_EQ(polygon({A, C}, {0, 0}).perimeter(), 2 * std::sqrt(2.0));
    EXPECT_EQ(square.limits(), D2_Limits(0, 1, 0, 1));
    EXPECT_TRUE(D2_LabelledPolygon().limits().isEmpty());

    EXPECT_EQ(square.side(3), D2_FLine(D, A));
    // With four sides, 5 wraps to side 1 and -1 wraps to side 3.
    EXPECT_EQ(square.sideModulo(5), D2_FLine(B, C));
    EXPECT_EQ(square.sideModulo(-1), D2_FLine(D, A));
}

TEST(D2LabelledPolygonTest, WindingAndBoundary) {
    const D2_LabelledPolygon square = polygon({A, B, C, D}, {1, 2, 3, 4});
    const D2_LabelledPolygon clockwise = polygon({A, D, C, B}, {1, 2, 3, 4});
    EXPECT_EQ(square.windingNumber({0.5, 0.5}), 1);
    EXPECT_EQ(clockwise.windingNumber({0.5, 0.5}), -1);
    EXPECT_EQ(square.windingNumber({-1, 0.5}), 0);
    EXPECT_EQ(square.windingNumber({0.5, 2}), 0);
    EXPECT_TRUE(square.contains({0.25, 0.75}));
    EXPECT_FALSE(square.contains({1.5, 0.5}));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN coordinate must give 0, the same answer as for a point outside.
    EXPECT_EQ(square.windingNumber({nan, 0.5}), 0);

    EXPECT_TRUE(square.isOnBoundary({0.5, 1.05}, 0.1));
    EXPECT_FALSE(square.isOnBoundary({0.5, 0.5}, 0.1));
    EXPECT_FALSE(D2_LabelledPolygon().isOnBoundary(A, 1e9));
    // A single vertex counts as a boundary of one point. It lies exactly 0.5 away, so the
    // tolerance is inclusive: 0.5 accepts it and 0.4 does not.
    EXPECT_TRUE(polygon({C}, {0}).isOnBoundary({1, 1.5}, 0.5));
    EXPECT_FALSE(polygon({C}, {0}).isOnBoundary({1, 1.5}, 0.4));

    EXPECT_EQ(square.nearestVertex({0.9, 0.8}), 2);
    EXPECT_EQ(square.nearestVertex({0.5, 0.5}), 0);  // all equal: the first wins
    EXPECT_EQ(square.nearestSide({0.5, -0.1}), 0);
    EXPECT_EQ(square.nearestSide({-0.2, 0.5}), 3);
}

TEST(D2LabelledPolygonTest, ComparisonsAndShapes) {
    const D2_LabelledPolygon square = polygon({A, B, C, D}, {1, 2, 3, 4});
    EXPECT_TRUE(square.isEqual(polygon({A, B, C, D}, {1, 2, 3, 4})));
    EXPECT_FALSE(square == polygon({A, B, C, D}, {1, 2, 3, 5}));
    // isCloseTo compares vertices position by position within the tolerance and ignores labels,
    // whereas isEqual needs the labels to match as well.
    EXPECT_TRUE(square.isCloseTo(polygon({A, B, C, D2_Point(0, 1.05)}, {0, 0, 0, 0}), 0.1));
    EXPECT_FALSE(square.isCloseTo(polygon({A, B, C}, {0, 0, 0}), 0.1));

    // isSameShape also ignores where the polygon starts and which way it runs: this one begins at
    // C and goes backwards, the next begins at C and goes forwards.
    EXPECT_TRUE(square.isSameShape(polygon({C, B, A, D}, {9, 9, 9, 9}), 1e-9));
    EXPECT_TRUE(square.isSameShape(polygon({C, D, A, B}, {9, 9, 9, 9}), 1e-9));
    EXPECT_FALSE(square.isSameShape(polygon({C, B, A, D2_Point(0, 1.5)}, {0, 0, 0, 0}), 0.1));
    EXPECT_FALSE(square.isSameShape(polygon({A, B, C}, {0, 0, 0}), 0.1));
}

TEST(D2LabelledPolygonTest, MovesChangeVerticesOnly) {
    D2_LabelledPolygon p = polygon({A, B, C}, {1, 2, 3});
    p.shift(1, 2);
    expectLabelledVertices(p, {D2_Point(1, 2), D2_Point(2, 2), D2_Point(2, 3)}, {1, 2, 3});
    p.mirrorX();
    EXPECT_LT(p.area(), 0.0);  // the sense turns
    // Undoes the mirrorX() above, which mirrored about x = 0, and the mirrorY pair cancels itself.
    // So the scaling starts from the shifted triangle: about (1, 2) by 2, the vertex (2, 3) goes
    // to (3, 4).
    p.mirrorX(D2_Point(0, 0));
    p.mirrorY(D2_Point(0, 2));
    p.mirrorY(D2_Point(0, 2));
    p.scale(2, D2_Point(1, 2));
    expectLabelledVertices(p, {D2_Point(1, 2), D2_Point(3, 2), D2_Point(3, 4)}, {1, 2, 3});
    // Degrees, counterclockwise: (3, 2) lies 2 to the right of the centre (1, 2) and moves to 2
    // above it, (1, 4). The checks allow a tolerance because sines and cosines are rounded.
    p.rotate(90, D2_Point(1, 2));
    EXPECT_NEAR(p.vertex(1).x(), 1.0, 1e-12);
    EXPECT_NEAR(p.vertex(1).y(), 4.0, 1e-12);

    std::vector<D2_Point> points{B, C};
    rotatePoints(points, 180);
    EXPECT_NEAR(points[0].x(), -1.0, 1e-12);
    EXPECT_NEAR(points[1].y(), -1.0, 1e-12);
}

TEST(D2LabelledPolygonTest, PrintForm) {
    const D2_LabelledPolygon p = polygon({A, B}, {5, 6});
    std::ostringstream os;
    os << p;
    // The points are printed separately to build the expected text, so this test fixes the
    // polygon's own layout and leaves that of a point free.
    std::ostringstream a;
    a << A;
    std::ostringstream b;
    b << B;
    EXPECT_EQ(os.str(), "D2_LabelledPolygon[\n0: " + a.str() + " 5\n1: " + b.str() + " 6\n]");
}

}  // namespace
