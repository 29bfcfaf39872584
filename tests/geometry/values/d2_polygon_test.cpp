/*
 * Exercises D2_Polygon and the free functions edgeCrossingRight, edgeCrossingLeft and
 * segmentIntersection on small outlines whose results can be worked out by hand. A polygon takes
 * over a line of points and keeps a closing copy of its first vertex, which the checks on vertices
 * and sides rely on. Anticlockwise outlines have positive area and winding number, clockwise ones
 * negative. Inputs are mostly whole numbers or binary fractions, so many checks ask for exact
 * equality; thirds and tenths are compared with EXPECT_DOUBLE_EQ.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "geometry/values/d2_poly_line.h"
#include "geometry/values/d2_polygon.h"
#include "geometry/values/edge_crossing.h"

namespace {

// An empty list yields a line without points, not a null pointer; D2_Polygon accepts the first and
// throws on the second.
std::unique_ptr<D2_PolyLine> outline(std::initializer_list<D2_Point> points) {
    auto line = std::make_unique<D2_PolyLine>();
    for (const D2_Point& p : points) line->addPoint(std::make_unique<D2_Point>(p));
    return line;
}

D2_Polygon unitSquare() { return D2_Polygon(outline({{0, 0}, {1, 0}, {1, 1}, {0, 1}})); }
D2_Polygon clockwiseSquare() { return D2_Polygon(outline({{0, 0}, {0, 1}, {1, 1}, {1, 0}})); }

// The list must name the closing vertex too: a square has 4 sides and needs 5 points. By this
// count an empty polygon would need 1 point, so the tests use isEmpty() for it. A failed ASSERT
// leaves only this helper; the calling test runs on.
void expectVertices(const D2_Polygon& p, std::initializer_list<D2_Point> points) {
    ASSERT_EQ(p.numberOfSides() + 1, static_cast<int>(points.size())) << p;
    int i = 0;
    for (const D2_Point& v : points) EXPECT_EQ(p.vertex(i++), v) << p;
}

TEST(D2PolygonTest, ClosedOnConstructionWithCachedArea) {
    const D2_Polygon square = unitSquare();
    expectVertices(square, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    EXPECT_EQ(square.area(), 1.0);
    EXPECT_EQ(square.area(), 1.0);
    // The cross products of successive vertices are 0, -1, -1 and 0; half their sum is -1.
    EXPECT_EQ(clockwiseSquare().area(), -1.0);
    // An outline closed already gets no second copy.
    expectVertices(D2_Polygon(outline({{0, 0}, {1, 0}, {0, 1}, {0, 0}})), {{0, 0}, {1, 0}, {0, 1}, {0, 0}});

    const D2_Polygon empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.numberOfSides(), 0);
    EXPECT_EQ(empty.area(), 0.0);
    EXPECT_TRUE(D2_Polygon(outline({})).isEmpty());
    EXPECT_THROW(D2_Polygon(std::unique_ptr<D2_PolyLine>()), std::invalid_argument);
}

TEST(D2PolygonTest, WindingNumbers) {
    EXPECT_EQ(unitSquare().windingNumber(0.5, 0.5), 1);
    EXPECT_EQ(unitSquare().windingNumber(-1, 0.5), 0);
    EXPECT_EQ(unitSquare().windingNumber(0.5, 1.5), 0);
    EXPECT_EQ(clockwiseSquare().windingNumber(0.5, 0.5), -1);
    EXPECT_EQ(D2_Polygon(outline({{0, 0}, {1, 0}})).windingNumber(0.5, 0), 0);  // fewer than 3 sides
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(unitSquare().windingNumber(nan, nan), 0);
    // A bow tie: its two lobes wind opposite ways.
    const D2_Polygon bow(outline({{0, 0}, {2, 2}, {2, 0}, {0, 2}}));
    // A ray to the right from (1.5, 1) meets only the downward edge at x = 2, giving -1. From
    // (0.5, 1) it meets two upward edges at x = 1 and that downward one, giving 1 + 1 - 1 = 1.
    EXPECT_EQ(bow.windingNumber(1.5, 1), -1);
    EXPECT_EQ(bow.windingNumber(0.5, 1), 1);
    EXPECT_EQ(bow.area(), 0.0);
}

TEST(D2PolygonTest, EdgeCrossingRules) {
    const D2_Point p(0, 0);
    // Upwards to the right of p: counted by the ray to the right.
    const D2_EdgeCrossing up = edgeCrossingRight(p, {1, -1}, {1, 1});
    EXPECT_EQ(up.count, 1);
    EXPECT_TRUE(up.straddles);
    EXPECT_EQ(up.cross, 2.0);
    EXPECT_EQ(edgeCrossingLeft(p, {1, -1}, {1, 1}).count, 0);
    // Downwards to the left: counted by the ray to the left.
    EXPECT_EQ(edgeCrossingLeft(p, {-1, 1}, {-1, -1}).count, 1);
    EXPECT_EQ(edgeCrossingRight(p, {-1, 1}, {-1, -1}).count, 0);
    // Half-open: an end exactly at p's height counts on one side only.
    EXPECT_TRUE(edgeCrossingRight(p, {1, -1}, {1, 0}).straddles);
    // For the ray to the right an end at p's height goes with the points above, for the left ray
    // with those below. A path up through (1, -1), (1, 0), (1, 1) is therefore counted once by
    // either ray, never twice at the shared vertex.
    EXPECT_FALSE(edgeCrossingRight(p, {1, 0}, {1, 1}).straddles);
    EXPECT_FALSE(edgeCrossingLeft(p, {1, -1}, {1, 0}).straddles);
    EXPECT_TRUE(edgeCrossingLeft(p, {1, 0}, {1, 1}).straddles);
    // A point on the edge counts both ways.
    EXPECT_EQ(edgeCrossingRight(p, {0, -1}, {0, 1}).count, 1);
    EXPECT_EQ(edgeCrossingLeft(p, {0, 1}, {0, -1}).count, 1);
}

TEST(D2PolygonTest, SegmentIntersection) {
    // Seeded with -1, outside the range 0 to 1, so that a result left unwritten shows up.
    double t = -1;
    double u = -1;
    EXPECT_EQ(segmentIntersection({0, 0}, {2, 0}, {1, -1}, {1, 1}, t, u), 1);
    EXPECT_EQ(t, 0.5);
    EXPECT_EQ(u, 0.5);
    t = u = -1;
    // The sign follows the turn from the first segment to the second: b going up across a gives 1,
    // b going down gives -1.
    EXPECT_EQ(segmentIntersection({0, 0}, {2, 0}, {1, 1}, {1, -1}, t, u), -1);
    EXPECT_EQ(t, 0.5);
    EXPECT_EQ(u, 0.5);
    t = u = -1;
    EXPECT_EQ(segmentIntersection({0, 0}, {2, 0}, {3, -1}, {3, 1}, t, u), 0);  // x ranges apart
    EXPECT_EQ(segmentIntersection({0, 0}, {2, 0}, {1, 1}, {1, 2}, t, u), 0);   // b passes above
    // A return of 0 leaves t and u as the caller set them.
    EXPECT_EQ(t, -1.0);
    EXPECT_EQ(u, -1.0);
    // Neither segment spans the other's ends: t and u from the weighted heights.
    EXPECT_EQ(segmentIntersection({0, 0}, {4, 4}, {0, 4}, {4, 0}, t, u), -1);
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_DOUBLE_EQ(u, 0.5);
}

TEST(D2PolygonTest, ClipSegment) {
    const D2_Polygon square = unitSquare();
    // The pieces are start and end parameters along p1 to p2 of the parts inside. The result is
    // their count when the boundary cuts the segment, 1 when it lies wholly inside and 0 when
    // wholly outside. The last two both give {0, 1}, so only the result tells them apart.
    struct Case {
        D2_Point p1;
        D2_Point p2;
        std::vector<double> pieces;
        int result;
    };
    const Case cases[] = {
        {{-1, 0.5}, {2, 0.5}, {1.0 / 3, 2.0 / 3}, 2},
        {{2, 0.5}, {-1, 0.5}, {1.0 / 3, 2.0 / 3}, 2},
        {{0.25, 0.5}, {0.75, 0.5}, {0, 1}, 1},  // inside, no crossing
        {{2, 2}, {3, 3}, {0, 1}, 0},            // wholly beyond
        {{-3, 2}, {3, 2}, {0, 1}, 0},           // wholly to one side
        {{0.5, 0.5}, {2.5, 0.5}, {0, 0.25}, 2},  // starts inside
        {{-1, 0.5}, {0.5, 0.5}, {2.0 / 3, 1}, 2},  // ends inside
    };
    for (const Case& c : cases) {
        // Three stale values go in, so that a call which appends instead of replacing fails the
        // size check.
        std::vector<double> out{9, 9, 9};
        EXPECT_EQ(square.clipSegment(c.p1.x(), c.p1.y(), c.p2.x(), c.p2.y(), out, 1e-6), c.result) << c.p1 << c.p2;
        ASSERT_EQ(out.size(), c.pieces.size()) << c.p1 << c.p2;
        for (std::size_t i = 0; i < out.size(); ++i) EXPECT_DOUBLE_EQ(out[i], c.pieces[i]) << c.p1 << c.p2;
    }

    // Two pieces through a U.
    const D2_Polygon u_shape(outline({{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}));
    std::vector<double> out;
    // The segment is 5 long and meets x = 0, 1, 2 and 3, hence 1/5, 2/5, 3/5 and 4/5; the stretch
    // from 0.4 to 0.6 is the notch of the U.
    EXPECT_EQ(u_shape.clipSegment(-1, 1.5, 4, 1.5, out, 1e-6), 4);
    ASSERT_EQ(out.size(), 4U);
    EXPECT_DOUBLE_EQ(out[0], 0.2);
    EXPECT_DOUBLE_EQ(out[1], 0.4);
    EXPECT_DOUBLE_EQ(out[2], 0.6);
    EXPECT_DOUBLE_EQ(out[3], 0.8);
    // Pieces shorter than the tolerance drop out; a gap within it closes.
    EXPECT_EQ(u_shape.clipSegment(-1, 1.5, 4, 1.5, out, 0.3), 0);
    // The tolerance is measured in the parameter, not in length: each piece is 1 long but 0.2 in
    // parameter, below 0.3. Pieces drop out before gaps close, otherwise the two would have joined
    // into 0.2 to 0.8 and stayed.
    EXPECT_EQ(out, (std::vector<double>{0, 1}));
    const D2_Polygon narrow_u(outline({{0, 0}, {3, 0}, {3, 2}, {1.6, 2}, {1.6, 1}, {1.4, 1}, {1.4, 2}, {0, 2}}));
    // The crossings lie at 0.2, 0.48, 0.52 and 0.8. The gap of 0.04 is within 0.1, so the two
    // pieces become one.
    EXPECT_EQ(narrow_u.clipSegment(-1, 1.5, 4, 1.5, out, 0.1), 2);
    ASSERT_EQ(out.size(), 2U);
    EXPECT_DOUBLE_EQ(out[0], 0.2);
    EXPECT_DOUBLE_EQ(out[1], 0.8);

    EXPECT_EQ(D2_Polygon().clipSegment(0, 0, 1, 1, out, 1e-6), 0);
    EXPECT_EQ(out, (std::vector<double>{0, 1}));
}

TEST(D2PolygonTest, BoundaryIntersections) {
    const D2_Polygon square = unitSquare();
    const D2_Polygon shifted(outline({{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}}));
    // The right side of the square meets y = 0.5 and its top meets x = 0.5. The two points come
    // back as a polygon, so the first is repeated at the end.
    expectVertices(square.boundaryIntersections(shifted), {{1, 0.5}, {0.5, 1}, {1, 0.5}});
    EXPECT_TRUE(square.boundaryIntersections(D2_Polygon()).isEmpty());
    EXPECT_TRUE(D2_Polygon().boundaryIntersections(square).isEmpty());
    EXPECT_TRUE(square.boundaryIntersections(D2_Polygon(outline({{5, 5}, {6, 5}, {6, 6}}))).isEmpty());
}

TEST(D2PolygonTest, EditingKeepsTheOutlineClosed) {
    D2_Polygon p;
    p.appendVertex(std::make_unique<D2_Point>(0, 0));
    // The first vertex is its own closing copy, which makes one side of zero length. Later
    // vertices go in before that copy.
    expectVertices(p, {{0, 0}, {0, 0}});
    p.appendVertex(std::make_unique<D2_Point>(2, 0));
    p.appendVertex(std::make_unique<D2_Point>(2, 2));
    expectVertices(p, {{0, 0}, {2, 0}, {2, 2}, {0, 0}});
    EXPECT_EQ(p.area(), 2.0);

    // Inserting at 0 changes the first vertex, so the closing copy has to become (0, 2) as well.
    // The area was read just before, so a stale cache would still say 2.
    p.insertVertex(0, std::make_unique<D2_Point>(0, 2));
    expectVertices(p, {{0, 2}, {0, 0}, {2, 0}, {2, 2}, {0, 2}});
    EXPECT_EQ(p.area(), 4.0);  // the cache follows the change

    // Index 0 and the closing index, here 4, name the same corner: writing either one changes both
    // ends.
    p.setVertex(0, D2_Point(-2, 2));
    EXPECT_EQ(p.lastPoint(), D2_Point(-2, 2));
    EXPECT_EQ(p.area(), 6.0);
    p.setVertex(4, D2_Point(0, 2));
    EXPECT_EQ(p.firstPoint(), D2_Point(0, 2));
    p.insertVertex(4, std::make_unique<D2_Point>(1, 3));  // before the closing vertex
    expectVertices(p, {{0, 2}, {0, 0}, {2, 0}, {2, 2}, {1, 3}, {0, 2}});

    // Kept to show that the refused calls below change nothing. With 5 sides the indices 0 to 5
    // are valid, so 6 and -1 are the nearest ones outside.
    const D2_Polygon before = p;
    EXPECT_THROW(p.insertVertex(6, std::make_unique<D2_Point>(9, 9)), std::out_of_range);
    EXPECT_THROW(p.insertVertex(-1, std::make_unique<D2_Point>(9, 9)), std::out_of_range);
    EXPECT_THROW(p.insertVertex(1, nullptr), std::invalid_argument);
    EXPECT_THROW(p.appendVertex(nullptr), std::invalid_argument);
    EXPECT_THROW(p.vertex(6), std::out_of_range);
    EXPECT_THROW(p.vertex(-1), std::out_of_range);
    EXPECT_THROW(p.setVertex(6, D2_Point()), std::out_of_range);
    EXPECT_EQ(p, before);
    expectVertices(p, {{0, 2}, {0, 0}, {2, 0}, {2, 2}, {1, 3}, {0, 2}});

    D2_Polygon empty;
    EXPECT_THROW(empty.insertVertex(1, std::make_unique<D2_Point>(1, 1)), std::out_of_range);
    EXPECT_THROW(empty.firstPoint(), std::out_of_range);
    EXPECT_THROW(empty.lastPoint(), std::out_of_range);
    EXPECT_THROW(empty.setVertex(0, D2_Point()), std::out_of_range);
    EXPECT_TRUE(empty.isEmpty());

    p.setPolyLine(outline({{0, 0}, {3, 0}, {0, 3}, {0, 0}}));
    EXPECT_EQ(p.area(), 4.5);
    // A refused null leaves the triangle in place, as its 3 sides show.
    EXPECT_THROW(p.setPolyLine(nullptr), std::invalid_argument);
    EXPECT_EQ(p.numberOfSides(), 3);
}

TEST(D2PolygonTest, CopiesAreDeepAndEqualityIsTolerantInAreaOnly) {
    D2_Polygon square = unitSquare();
    D2_Polygon copy = square;
    copy.setVertex(1, D2_Point(2, 0));
    EXPECT_EQ(square.vertex(1), D2_Point(1, 0));
    EXPECT_FALSE(copy == square);
    copy = square;
    EXPECT_TRUE(copy == square);
    // Self-assignment must not give up the outline before it has been copied.
    copy = copy;
    EXPECT_TRUE(copy == square);

    // Vertices 0 .. sides - 1 decide; the closing copy adds nothing.
    EXPECT_FALSE(square == D2_Polygon(outline({{0, 0}, {1, 0}, {1, 1 + 2e-7}, {0, 1}})));
    // The same corners given with and without the closing point store the same five vertices.
    EXPECT_TRUE(square == D2_Polygon(outline({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}})));
    EXPECT_FALSE(square == D2_Polygon(outline({{0, 0}, {1, 0}, {1, 1}})));
}

TEST(D2PolygonTest, PrintForm) {
    const D2_Polygon square = unitSquare();
    std::ostringstream os;
    os << square;
    const std::string text = os.str();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The 5 counts four corners and the closing vertex.
    EXPECT_EQ(text.rfind("D2_Polygon[\nD2_PolyLine(5)[\n", 0), 0U) << text;
    EXPECT_NE(text.find("]\narea = 1\n]"), std::string::npos) << text;
    // The expected tail is 11 characters long, so nothing, not even a newline, may follow the
    // bracket.
    EXPECT_EQ(text.substr(text.size() - 11), "\narea = 1\n]");
}

}  // namespace
