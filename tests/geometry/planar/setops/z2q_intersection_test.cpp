/*
 * Checks planar span intersection at two levels. The lower level hands bare points and circles to
 * PINTSS, PINTSA, PINTAS and PINTAA and compares the point count, coordinates and code bits. The
 * upper level appends objects to the shared work area, intersects their edges, and reads records,
 * vertices and edge link heads back by word index. Those indices follow the order in which objects
 * are appended, so A must go in before B, and the tables must be reset before another layout is
 * built within one test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/planar/setops/z2q_builder.h"

namespace krv::testing {
namespace {

using Z2QIntersectionTest = Z2QTest;

struct Result {
    int32_t n = 0;
    Z2QPoint p1, p2;
    // Codes of the first and second point. The low bits of k1 give the kind: 0 for a simple point,
    // 1 for an overlap run the same way, 3 for one run opposite ways. The high bits name the ends
    // lying at the point: 0x10 start and 0x20 finish of span 1, 0x40 start and 0x80 finish of span
    // 2. So 0x60 means span 1 finishes where span 2 starts.
    int32_t k1 = 0, k2 = 0;
};

Result straight(Z2QPoint a, Z2QPoint b, Z2QPoint c, Z2QPoint d) {
    Result r;
    PINTSS(a, b, c, d, r.p1, r.n, r.k1, r.k2);
    return r;
}

TEST_F(Z2QIntersectionTest, StraightSpans) {
    struct Case {
        const char* what;
        Z2QPoint a, b, c, d;
        int32_t n;
        Z2QPoint p;
        int32_t k1, k2;
    };
    // The overlaps here report their first point at the start of span 2, whichever way it runs:
    // "inside, opposite" gives (6, 0), not (4, 0). For "identical", k1 = 0x51 is both starts plus
    // kind 1, and k2 = 0xA0 is both finishes.
    const Case cases[] = {
        {"crossing", {0, 0}, {10, 0}, {5, -5}, {5, 5}, 1, {5, 0}, 0, 0},
        {"joined at an end", {0, 0}, {10, 0}, {10, 0}, {10, 5}, 1, {10, 0}, 0x60, 0},
        {"start of 2 on 1", {0, 0}, {10, 0}, {5, 0}, {5, 5}, 1, {5, 0}, 0x40, 0},
        {"inside, same way", {0, 0}, {10, 0}, {4, 0}, {6, 0}, 2, {4, 0}, 0x41, 0x80},
        {"inside, opposite", {0, 0}, {10, 0}, {6, 0}, {4, 0}, 2, {6, 0}, 0x43, 0x80},
        {"identical", {0, 0}, {10, 0}, {0, 0}, {10, 0}, 2, {0, 0}, 0x51, 0xA0},
        {"identical, reversed", {0, 0}, {10, 0}, {10, 0}, {0, 0}, 2, {10, 0}, 0x63, 0x90},
        {"partly over, same way", {0, 0}, {10, 0}, {5, 0}, {15, 0}, 2, {5, 0}, 0x41, 0x20},
        {"parallel 1e-6 apart", {0, 0}, {10, 0}, {0, 1e-6}, {10, 1e-6}, 0, {0, 0}, 0, 0},
        {"colinear, apart", {0, 0}, {10, 0}, {11, 0}, {20, 0}, 0, {0, 0}, 0, 0},
        {"crossing beyond the end", {0, 0}, {10, 0}, {10.0001, -5}, {10.0001, 5}, 0, {0, 0}, 0, 0},
        {"boxes apart", {0, 0}, {1, 1}, {2, 2}, {3, 5}, 0, {0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        const Result r = straight(c.a, c.b, c.c, c.d);
        EXPECT_EQ(r.n, c.n) << c.what;
        EXPECT_EQ(r.k1, c.k1) << c.what;
        EXPECT_EQ(r.k2, c.k2) << c.what;
        // p holds the first point alone; an overlap's second point is covered through k2. A miss
        // has no coordinates to compare, but its codes must still be 0.
        if (c.n > 0) {
            EXPECT_NEAR(r.p1.x, c.p.x, 1e-12) << c.what;
            EXPECT_NEAR(r.p1.y, c.p.y, 1e-12) << c.what;
        }
    }
}

TEST_F(Z2QIntersectionTest, SpansWithArcs) {
    // The coordinate at 45 degrees on radius 5, about 3.5355. It is the middle of the quarter arc
    // from (5, 0) to (0, 5), where the tangent and the diagonal meet it.
    const double m = 5.0 / std::sqrt(2.0);
    const Z2QCircle r5{5, {0, 0}};
    struct Case {
        const char* what;
        Z2QPoint a, b;         // straight span
        Z2QPoint c, d;         // arc of r5
        int32_t n;
        Z2QPoint p1, p2;
        int32_t k1, k2;
    };
    // Arcs run counter-clockwise from c to d. From (-5, 0) to (5, 0) that is the lower half, so
    // the line y = 3 misses it and n is 0. The line y = 0 also meets the circle at (-5, 0), but
    // that point is off the quarter arc, which leaves one.
    const Case cases[] = {
        {"through an arc end", {-10, 0}, {10, 0}, {5, 0}, {0, 5}, 1, {5, 0}, {}, 0x40, 0},
        {"chord", {5, 0}, {0, 5}, {5, 0}, {0, 5}, 2, {5, 0}, {0, 5}, 0x50, 0xA0},
        {"tangent in the middle", {m - 1, m + 1}, {m + 1, m - 1}, {5, 0}, {0, 5}, 1, {m, m}, {}, 0, 0},
        {"two crossings", {-10, 3}, {10, 3}, {-5, 0}, {5, 0}, 0, {}, {}, 0, 0},
        {"crossing", {0, 0}, {10, 10}, {5, 0}, {0, 5}, 1, {m, m}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        Result r;
        PINTSA(c.a, c.b, c.c, c.d, r5, r.p1, r.p2, r.n, r.k1, r.k2);
        EXPECT_EQ(r.n, c.n) << c.what;
        EXPECT_EQ(r.k1, c.k1) << c.what;
        EXPECT_EQ(r.k2, c.k2) << c.what;
        // A wrong count has already been reported above, so coordinates are compared where both
        // sides have the point.
        if (r.n >= 1 && c.n >= 1) {
            EXPECT_NEAR(r.p1.x, c.p1.x, 1e-9) << c.what;
            EXPECT_NEAR(r.p1.y, c.p1.y, 1e-9) << c.what;
        }
        if (r.n == 2 && c.n == 2) {
            EXPECT_NEAR(r.p2.x, c.p2.x, 1e-9) << c.what;
            EXPECT_NEAR(r.p2.y, c.p2.y, 1e-9) << c.what;
        }
        // The arc first: the same points, the edges' bits exchanged.
        Result s;
        PINTAS(c.c, c.d, r5, c.a, c.b, s.p1, s.p2, s.n, s.k1, s.k2);
        EXPECT_EQ(s.n, r.n) << c.what;
        // Exchanging the spans moves start of 2 to start of 1, so 0x40 from "through an arc end"
        // must come back as 0x10. The chord's 0x50 has both starts and stays as it is.
        EXPECT_EQ(s.k1, (r.k1 & kKindMask) + z2q_exchange_edge_bits(r.k1)) << c.what;
        if (r.n == 2) {
            EXPECT_EQ(s.k2, z2q_exchange_edge_bits(r.k2)) << c.what;
        }
        // Compared exactly, without a tolerance: the argument order must not affect the value or
        // which point comes first.
        EXPECT_EQ(s.p1.x, r.p1.x) << c.what;
        EXPECT_EQ(s.p1.y, r.p1.y) << c.what;
    }
    // A crossing inside a quarter arc whose other candidate is off the arc.
    Result r;
    // The line y = 3 cuts the circle at (-4, 3) and (4, 3); the quarter arc holds just the second.
    PINTSA({-10, 3}, {10, 3}, {5, 0}, {0, 5}, r5, r.p1, r.p2, r.n, r.k1, r.k2);
    EXPECT_EQ(r.n, 1);
    EXPECT_NEAR(r.p1.x, 4.0, 1e-12);
    EXPECT_EQ(r.k1, 0);
}

TEST_F(Z2QIntersectionTest, TwoArcs) {
    const Z2QCircle r5{5, {0, 0}};
    Result r;
    // On one circle, overlapping from (4, 3) to (3, 4), both counter-clockwise.
    PINTAA({5, 0}, {3, 4}, r5, {4, 3}, {0, 5}, r5, r.p1, r.p2, r.n, r.k1, r.k2);
    EXPECT_EQ(r.n, 2);
    EXPECT_EQ(r.k1 & kKindMask, kCongruent);
    // The finish of arc 1, so the first point is (3, 4); k2 = 0x40 puts the start of arc 2, (4,
    // 3), second. Unlike the straight overlaps above, the start of arc 2 does not come first.
    EXPECT_EQ(r.k1, 0x21);
    EXPECT_EQ(r.k2, 0x40);
    // Concentric circles of different radii never meet.
    PINTAA({5, 0}, {3, 4}, r5, {3, 0}, {0, 3}, {3, {0, 0}}, r.p1, r.p2, r.n, r.k1, r.k2);
    EXPECT_EQ(r.n, 0);
    // Two crossing circles: radius 5 about the origin and about (6, 0) meet at (3, ±4).
    PINTAA({5, 0}, {0, 5}, r5, {6, 5}, {1, 0}, {5, {6, 0}}, r.p1, r.p2, r.n, r.k1, r.k2);
    // (3, -4) lies on neither quarter arc, so one of the two circle crossings remains.
    EXPECT_EQ(r.n, 1);
    EXPECT_NEAR(r.p1.x, 3.0, 1e-12);
    EXPECT_NEAR(r.p1.y, 4.0, 1e-12);
    EXPECT_EQ(r.k1, 0);
    // Boxes apart: no meeting even though the circles cross.
    PINTAA({5, 0}, {4, 3}, r5, {11, 5}, {6, 10}, {5, {6, 5}}, r.p1, r.p2, r.n, r.k1, r.k2);
    // The first arc stays within y 0 to 3 and the second starts at y = 5, although the centres are
    // about 7.8 apart and the radii add up to 10.
    EXPECT_EQ(r.n, 0);
    EXPECT_EQ(z2q_work_area().errorWord, 0);
}

TEST_F(Z2QIntersectionTest, CrossingSquaresGiveTwoRecords) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    ASSERT_TRUE(append_object({square(5, 5)}));
    run_edge_intersections();
    const Z2QWorkArea& w = z2q_work_area();
    // The word index of the last record, not a count: records take five words, so two of them
    // start at 1 and 6.
    ASSERT_EQ(w.lastIntersection, 6);
    // The eight corners take vertex words 1 to 16, two words each, so the crossings get 17 and 19.
    EXPECT_EQ(intersection_word(1, IntersectionField::vertex1), 17);
    EXPECT_EQ(intersection_word(1, IntersectionField::flags), 0);
    EXPECT_EQ(intersection_word(6, IntersectionField::vertex1), 19);
    EXPECT_EQ(intersection_word(6, IntersectionField::flags), 0);
    EXPECT_EQ(vertex_x(17), 5.0);
    EXPECT_EQ(vertex_y(17), 10.0);
    EXPECT_EQ(vertex_x(19), 10.0);
    EXPECT_EQ(vertex_y(19), 5.0);
    // A link is the index of the word that continues the chain for that edge: record + 3 (next1)
    // for its first edge, record + 4 (next2) for its second. Record 1 joins A's top side 11 and
    // B's left side 41, hence 4 and 5; record 6 joins 21 and 71, hence 9 and 10.
    EXPECT_EQ(edge_word(11, EdgeField::linkHead), 4);
    EXPECT_EQ(edge_word(41, EdgeField::linkHead), 5);
    EXPECT_EQ(edge_word(21, EdgeField::linkHead), 9);
    EXPECT_EQ(edge_word(71, EdgeField::linkHead), 10);
    // The chains end at minus their edge.
    EXPECT_EQ(intersection_word(1, IntersectionField::next1), -11);
    EXPECT_EQ(intersection_word(6, IntersectionField::next2), -71);
    // An edge nothing crosses has an empty chain, whose head is already minus the edge.
    EXPECT_EQ(edge_word(1, EdgeField::linkHead), -1);
    EXPECT_NEAR(w.linearTolerance, 3e-7, 1e-9);
}

// Shows how an overlap is stored as one record: its flags combine the codes of both points and its
// vertices run from the start of A's edge. For the same square 0x51 and 0xA0 combine to 0xF1. The
// smaller square's side ends partway up, so 0x51 and 0x80 give 0xD1, and vertex 9, B's first, is
// the second point.
TEST_F(Z2QIntersectionTest, CoincidentEdgesGiveOverlapRecords) {
    struct Case {
        const char* what;
        Z2QCurve b;
        int32_t edge_a, code, vertex1, vertex2, overlaps;
    };
    // A's left side runs (0,0) -> (0,10), its right side (10,10) -> (10,0).
    const Case cases[] = {
        {"the same square", square(0, 0), 1, 0xF1, 7, 1, 4},
        {"a square inside along the left side", square(0, 0, 5), 1, 0xD1, 7, 9, 2},
        {"the neighbour on the right", square(10, 0), 21, 0xF3, 3, 5, 1},
    };
    for (const Case& c : cases) {
        // Without the reset the next squares would get higher indices and the fixed edge and
        // vertex numbers would no longer apply.
        RSTGM2();
        ASSERT_TRUE(append_object({square(0, 0)}));
        ASSERT_TRUE(append_object({c.b}));
        run_edge_intersections();
        int32_t overlaps = 0;
        for (int32_t r = 1; r <= z2q_work_area().lastIntersection; r += kIntersectionSize)
            if ((intersection_word(r, IntersectionField::flags) & kKindMask) != 0) ++overlaps;
        EXPECT_EQ(overlaps, c.overlaps) << c.what;
        // The one overlap in edge A's chain, which ends at minus the edge.
        int32_t found = 0, link = edge_word(c.edge_a, EdgeField::linkHead);
        // The step limit keeps a chain that loops from hanging the test; the check of the final
        // link then fails.
        for (int32_t steps = 0; link > 0 && steps < 20; ++steps) {
            const int32_t r = record_of_link(link);
            if ((intersection_word(r, IntersectionField::flags) & kKindMask) != 0) {
                ++found;
                EXPECT_EQ(intersection_word(r, IntersectionField::flags), c.code) << c.what;
                EXPECT_EQ(intersection_word(r, IntersectionField::vertex1), c.vertex1) << c.what;
                EXPECT_EQ(intersection_word(r, IntersectionField::vertex2), c.vertex2) << c.what;
            }
            // The same record sits in two chains, so the link itself decides which of the two next
            // words belongs to this edge.
            link = intersection_word(r, link_is_first_edge(link) ? IntersectionField::next1 : IntersectionField::next2);
        }
        EXPECT_EQ(found, 1) << c.what;
        EXPECT_EQ(link, -c.edge_a) << c.what;
    }
}

TEST_F(Z2QIntersectionTest, NeighboursInAChainShareNoRecord) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    const int32_t first = 1, second = 11;
    // INTS2 chooses the edge that INT2D then tests its argument against. Edges 1 and 11 meet at
    // (0, 10), their common corner, and that must give no record.
    INTS2(first);
    INT2D(second);
    EXPECT_EQ(z2q_work_area().lastIntersection, kNoIntersection);
    // A point at an end of an edge reuses its vertex and leaves the tolerance.
    ASSERT_TRUE(append_object({{{0, 5}, {-5, 10}, {-5, 0}}}));
    const double tolerance = z2q_work_area().linearTolerance;
    const int32_t vertices = z2q_work_area().lastVertex;
    INTS2(first);
    INT2D(41);
    ASSERT_EQ(z2q_work_area().lastIntersection, 1);
    EXPECT_EQ(intersection_word(1, IntersectionField::flags), 0x40);
    // Edge 41 starts at (0, 5), halfway up edge 1, so the code is 0x40 and the existing vertex
    // serves; no vertex may be added.
    EXPECT_EQ(intersection_word(1, IntersectionField::vertex1), z2q_edge_start(41));
    EXPECT_EQ(z2q_work_area().lastVertex, vertices);
    EXPECT_EQ(z2q_work_area().linearTolerance, tolerance);
}

TEST_F(Z2QIntersectionTest, NeighbourFilterLeavesASimplePoint) {
    // Two consecutive colinear edges that double back: the overlap is cut to
    // one point by the shared end and must not keep its overlap kind.
    ASSERT_TRUE(append_object({{{0, 0}, {10, 0}, {4, 0}, {4, 5}}}));
    // Edge 1 runs from (0, 0) to (10, 0) and edge 11 back to (4, 0). They share the stretch from 4
    // to 10, and (10, 0) is their common corner.
    INTS2(1);
    INT2D(11);
    const Z2QWorkArea& w = z2q_work_area();
    ASSERT_EQ(w.lastIntersection, 1);
    EXPECT_EQ(intersection_word(1, IntersectionField::flags) & kKindMask, 0);
    // Zero means the record has no second point.
    EXPECT_EQ(intersection_word(1, IntersectionField::vertex2), 0);
    EXPECT_NE(intersection_word(1, IntersectionField::vertex1), 0);
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// Runs each layout through the plain edge loop and through z2q_intersect_objects and compares the
// printed tables. Equal text needs equal indices, so both ways must create records and vertices in
// the same order. In the last layout each long side of the box crosses four zigzag edges, which
// puts several records in one chain.
TEST_F(Z2QIntersectionTest, ThePhaseGivesThePlainLoopsRecords) {
    const std::vector<std::vector<Z2QCurve>> layouts[] = {
        {{square(0, 0)}, {square(5, 5)}},
        {{square(0, 0)}, {square(10, 0)}},
        {{square(0, 0)}, {square(0, 0, 5), square(2, 6, 3)}},
        {{{{0, 0}, {0, 10}, {3, 0}, {6, 10}, {9, 0}}}, {{{-1, 3}, {-1, 7}, {10, 7}, {10, 3}}}},
    };
    for (const auto& layout : layouts) {
        std::string dumps[2];
        for (int way = 0; way < 2; ++way) {
            RSTGM2();
            ASSERT_TRUE(append_object(layout[0]));
            ASSERT_TRUE(append_object(layout[1]));
            if (way == 0) {
                run_edge_intersections();
            } else {
                z2q_intersect_objects(1, z2q_work_area().objects[1].firstEdge);
            }
            dumps[way] = printed([] {
                DMPIN2(0);
                DMPED2(0);
                DMPVX2(0);
            });
        }
        EXPECT_EQ(dumps[0], dumps[1]);
        // Guards against two dumps that agree because neither holds a record.
        EXPECT_NE(dumps[0].find("I   1:"), std::string::npos);
    }
}

}  // namespace
}  // namespace krv::testing
