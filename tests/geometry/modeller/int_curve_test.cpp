#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "combine_fixture.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_int_curve.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::fault_reported;
using gm_testing::ModellerTest;
using IntCurveTest = ModellerTest;

// A point on an edge of B arriving in (fa1, fb1) and leaving in (fa2, fb2).
GM_IntPoint point_at(double x, double y, int32_t fa1, int32_t fb1, int32_t fa2, int32_t fb2) {
    GM_IntPoint p;
    p.edgeB = 0;
    p.firstFacetA = fa1;
    p.firstFacetB = fb1;
    p.secondFacetA = fa2;
    p.secondFacetB = fb2;
    p.position = D3_Point(x, y, 0);
    return p;
}

void expect_consistent(const GM_IntCurve& curve) {
    for (int32_t i = 0; i < curve.count(); ++i) {
        const GM_IntPoint& p = curve.point(i);
        if (p.next != -1) {
            EXPECT_EQ(curve.point(p.next).previous, i) << i;
        }
        if (p.previous != -1) {
            EXPECT_EQ(curve.point(p.previous).next, i) << i;
        }
    }
}

TEST_F(IntCurveTest, LinksLoopsAndOpenChainsAndLaysThemOutInOrder) {
    // A closed loop of four points, facet pairs (k, 10 + k) between point k
    // and point k + 1, entered in a scrambled order; and an open chain of two
    // points whose first starts with no facet of B.
    GM_IntCurve curve;
    const int32_t loop_order[] = {2, 0, 3, 1};
    for (int32_t k : loop_order) {
        const int32_t before = (k + 3) % 4;
        curve.add(point_at(k, k * k, before, 10 + before, k, 10 + k));
    }
    curve.add(point_at(50, 0, 20, 30, -1, -1));
    curve.add(point_at(40, 0, -1, -1, 20, 30));
    for (int32_t i = 0; i < curve.count(); ++i) {
        const GM_IntPoint& p = curve.point(i);
        if (p.secondFacetA != -1 && p.secondFacetB != -1 && p.next == -1) curve.link(p.secondFacetA, p.secondFacetB);
    }
    expect_consistent(curve);
    curve.reorder();
    expect_consistent(curve);
    EXPECT_TRUE(messages().empty());

    // The open chain first, then the loop point after point.
    EXPECT_EQ(curve.point(0).position.x(), 40);
    EXPECT_EQ(curve.point(0).next, 1);
    EXPECT_EQ(curve.point(1).next, -1);
    for (int32_t i = 2; i < 6; ++i) {
        const int32_t successor = i == 5 ? 2 : i + 1;
        EXPECT_EQ(curve.point(i).next, successor);
        EXPECT_EQ(curve.point(successor).position.x(), std::fmod(curve.point(i).position.x() + 1, 4));
    }
}

TEST_F(IntCurveTest, PairsInOneFacetPairAlongTheirLine) {
    GM_IntCurve curve;
    // Two pieces of one line in the pair (1, 2): 5 -> 6 and 0 -> 1.
    curve.add(point_at(6, 0, 1, 2, 3, 4));
    curve.add(point_at(5, 0, 7, 8, 1, 2));
    curve.add(point_at(0, 0, 7, 8, 1, 2));
    curve.add(point_at(1, 0, 1, 2, 3, 4));
    curve.link(1, 2);
    EXPECT_EQ(curve.point(2).next, 3);
    EXPECT_EQ(curve.point(1).next, 0);
    EXPECT_EQ(curve.point(0).previous, 1);
    EXPECT_EQ(curve.point(3).previous, 2);
}

TEST_F(IntCurveTest, UnevenFacetPairIsReportedAndPairsOnlyWhatBothListsHold) {
    GM_IntCurve curve;
    curve.add(point_at(0, 0, 7, 8, 1, 2));
    curve.add(point_at(3, 0, 7, 8, 1, 2));
    curve.add(point_at(1, 0, 1, 2, 3, 4));
    curve.link(1, 2);
    EXPECT_TRUE(fault_reported("GM_IntCurve:322"));
    EXPECT_EQ(curve.point(0).next, 2);
    EXPECT_EQ(curve.point(1).next, -1);
    EXPECT_EQ(curve.point(2).previous, 0);

    gm_testing::sent_messages().clear();
    GM_IntCurve ends_only;
    ends_only.add(point_at(1, 0, 1, 2, 3, 4));
    ends_only.link(1, 2);
    EXPECT_TRUE(fault_reported("GM_IntCurve:322"));
    EXPECT_EQ(ends_only.point(0).previous, -1);
}

TEST_F(IntCurveTest, SwapKeepsNeighboursIncludingAdjacentOnes) {
    // The loop 0 -> 1 -> 2 -> 3 -> 0, one facet pair per link.
    GM_IntCurve chain;
    for (int32_t k = 0; k < 4; ++k) chain.add(point_at(k, 0, (k + 3) % 4, 0, k, 0));
    for (int32_t k = 0; k < 4; ++k) chain.link(k, 0);
    chain.swap(1, 2);
    expect_consistent(chain);
    chain.swap(0, 3);
    expect_consistent(chain);
    chain.swap(2, 2);
    expect_consistent(chain);
    // Following next from any point visits x = 0, 1, 2, 3 in turn.
    int32_t i = 0;
    while (chain.point(i).position.x() != 0) ++i;
    for (int32_t step = 0; step < 4; ++step) {
        EXPECT_EQ(chain.point(i).position.x(), step);
        i = chain.point(i).next;
    }
}

TEST_F(IntCurveTest, CurvesOfBlocksCurvesAndMarks) {
    using gm_testing::box_facets;
    // Crossing cubes: one closed loop of six points, each with all four
    // facets, laid out in order.
    GM_Facets a = box_facets({0, 0, 0}, {10, 10, 10});
    GM_Facets b = box_facets({5, 5, 5}, {15, 15, 15});
    GM_IntCurve curve;
    curve.create(a, b);
    ASSERT_EQ(curve.count(), 6);
    for (int32_t i = 0; i < 6; ++i) {
        const GM_IntPoint& p = curve.point(i);
        EXPECT_NE(p.firstFacetA, -1);
        EXPECT_NE(p.secondFacetA, -1);
        EXPECT_NE(p.firstFacetB, -1);
        EXPECT_NE(p.secondFacetB, -1);
        EXPECT_EQ(p.next, (i + 1) % 6);
        // The link runs inside the facet pair it leaves by.
        const GM_IntPoint& q = curve.point(p.next);
        EXPECT_EQ(q.firstFacetA, p.secondFacetA);
        EXPECT_EQ(q.firstFacetB, p.secondFacetB);
    }
    expect_consistent(curve);

    // A small box through A's top: four edges of B, each point with both
    // facets of A the top facet (1), linked round the hole.
    GM_Facets block = box_facets({0, 0, 0}, {10, 10, 10});
    GM_Facets high = box_facets({2, 2, 9}, {4, 4, 11});
    curve.create(block, high);
    ASSERT_EQ(curve.count(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(curve.point(i).edgeA, -1);
        EXPECT_EQ(curve.point(i).firstFacetA, 1);
        EXPECT_EQ(curve.point(i).secondFacetA, 1);
        EXPECT_EQ(curve.point(i).position.z(), 10);
        EXPECT_NE(curve.point(i).next, -1);
    }

    // A curve's points carry its edge and the block's facet and stay unlinked.
    GM_Facets line;
    line.setKind(1);
    line.addVertex(-5, 5, 5);
    line.addVertex(15, 5, 5);
    line.addEdge(0, 1, 0, 4);
    curve.create(line, block);
    ASSERT_EQ(curve.count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(curve.point(i).edgeA, 0);
        EXPECT_EQ(curve.point(i).firstFacetA, -1);
        EXPECT_EQ(curve.point(i).firstFacetB, curve.point(i).secondFacetB);
        EXPECT_EQ(curve.point(i).next, -1);
    }

    // Marks have no intersections.
    GM_Facets marks;
    marks.setKind(0);
    marks.addVertex(5, 5, 5);
    curve.create(marks, block);
    EXPECT_EQ(curve.count(), 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(IntCurveTest, PrintForm) {
    GM_IntCurve curve;
    GM_IntPoint p = point_at(1, 2.5, 3, 4, 5, 6);
    p.edgeB = 7;
    p.leaving = true;
    curve.add(p);
    p.leaving = false;
    p.edgeA = 2;
    p.edgeB = -1;
    curve.add(p);
    std::ostringstream os;
    os << curve;
    EXPECT_EQ(os.str(),
              "GM_IntCurve[\n"
              "   0: GM_IntPoint[-1 3 5, 7 4 6, O, -1, -1, D3_Point[1, 2.5, 0]]\n"
              "   1: GM_IntPoint[2 3 5, -1 4 6, I, -1, -1, D3_Point[1, 2.5, 0]]\n"
              "]\n");
    EXPECT_GE(curve.memoryUsage(), 4 * 2 + 64 * 2U);
}

}  // namespace
