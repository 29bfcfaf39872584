/*
 * Checks the line segments in which the surfaces of two facet sets cross, with axis-aligned boxes
 * whose crossings can be worked out by hand. Single facet sets go through addIntLines, composites
 * through addIntersectionLines, and both append to the set they are called on. For that reason
 * expect_bar_crossings takes the index of the first edge to look at, so that a second batch can be
 * checked apart from the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "combine_fixture.h"
#include "geometry/modeller/gm_comp_facets.h"
#include "geometry/modeller/gm_facets.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::box_facets;

GM_Facets labelled_box(const D3_Point& lo, const D3_Point& hi, int32_t label) {
    GM_Facets s = box_facets(lo, hi);
    s.reLabel(0, label);
    return s;
}

GM_Facets block() { return labelled_box(D3_Point(-5, -5, -5), D3_Point(5, 5, 5), 1); }
GM_Facets bar() { return labelled_box(D3_Point(-10, -1, -1), D3_Point(10, 1, 1), 2); }

// Every edge an Intersection edge of length 2 with label 2, whose ends lie
// on both a face of the block (|x| = 5) and a face of the bar (|y| or |z| 1).
void expect_bar_crossings(const GM_Facets& lines, int32_t first_edge) {
    // The bar's four long faces each cross the block's two end faces, at x = -5 and x = 5, which
    // makes 4 * 2 = 8 edges. A failed ASSERT here leaves only this helper, and the calling test
    // goes on.
    ASSERT_EQ(lines.numberOfEdges() - first_edge, 8);
    for (int32_t i = first_edge; i < lines.numberOfEdges(); ++i) {
        const GM_Edge& e = lines.edge(i);
        EXPECT_EQ(e.type, gm_edge_intersection);
        EXPECT_EQ(e.label, 2);
        EXPECT_NEAR((e.endPoint() - e.startPoint()).length(), 2.0, 1e-9);
        for (const D3_Point& p : {e.startPoint(), e.endPoint()}) {
            EXPECT_NEAR(std::abs(p.x()), 5.0, 1e-9);
            // The larger of |y| and |z| is 1 all round the bar's square outline, corners included,
            // where both are 1.
            EXPECT_NEAR(std::max(std::abs(p.y()), std::abs(p.z())), 1.0, 1e-9);
        }
    }
}

class IntLinesTest : public gm_testing::ModellerTest {};

TEST_F(IntLinesTest, ABarThroughABlockCrossesFourFacesTwice) {
    GM_Facets a = block();
    GM_Facets b = bar();
    GM_Facets lines;
    lines.setKind(1);
    lines.addIntLines(a, b, 0.001);
    // Two vertices for each of the 8 edges: ends that meet at a corner of the outline are not
    // merged, which would leave 8.
    EXPECT_EQ(lines.numberOfVertices(), 16);
    EXPECT_EQ(lines.numberOfFacets(), 0);
    EXPECT_EQ(lines.normalisationStage(), 0U);
    expect_bar_crossings(lines, 0);

    // Either way round, and added after what is there already.
    lines.addIntLines(b, a, 0.001);
    EXPECT_EQ(lines.numberOfVertices(), 32);
    expect_bar_crossings(lines, 8);
}

TEST_F(IntLinesTest, OnlyCrossingFacesAddLines) {
    GM_Facets a = block();
    GM_Facets inside = labelled_box(D3_Point(-1, -1, -1), D3_Point(1, 1, 1), 2);
    GM_Facets lines;
    // The small box lies wholly within the block, so the volumes overlap but no faces meet.
    lines.addIntLines(a, inside, 0.001);
    EXPECT_EQ(lines.numberOfEdges(), 0);
    // A block over one corner of the other: each of a's three upper faces
    // crosses two of the other's lower faces along half its side; the
    // parallel pairs add nothing.
    GM_Facets corner = labelled_box(D3_Point(0, 0, 0), D3_Point(10, 10, 10), 2);
    lines.addIntLines(a, corner, 0.001);
    ASSERT_EQ(lines.numberOfEdges(), 6);
    for (int32_t i = 0; i < lines.numberOfEdges(); ++i) {
        const GM_Edge& e = lines.edge(i);
        EXPECT_NEAR((e.endPoint() - e.startPoint()).length(), 5.0, 1e-9);
        const D3_Point mid = e.startPoint() + (e.endPoint() - e.startPoint()) * 0.5;
        int fives = 0;
        int zeros = 0;
        for (int axis = 0; axis < 3; ++axis) {
            fives += std::abs(mid.component(axis) - 5.0) < 1e-9 ? 1 : 0;
            zeros += std::abs(mid.component(axis)) < 1e-9 ? 1 : 0;
        }
        // For example, the face x = 5 meets the face y = 0 along z from 0 to 5, with its middle at
        // (5, 0, 2.5): one five and one zero.
        EXPECT_EQ(fives, 1);
        EXPECT_EQ(zeros, 1);
    }
}

TEST_F(IntLinesTest, CompositesAreTakenApartDownToOverlappingParts) {
    GM_CompFacets parts;
    parts.addSubstructure(std::make_unique<GM_Facets>(block()), 0, 0.001);
    // This part is far from the bar, so the expected edges stay the same 8 as for the block alone.
    parts.addSubstructure(std::make_unique<GM_Facets>(labelled_box(D3_Point(50, 50, 50), D3_Point(60, 60, 60), 1)),
                          0, 0.001);
    GM_Facets b = bar();
    GM_Facets lines;
    lines.addIntersectionLines(parts, b, 0.001);
    expect_bar_crossings(lines, 0);

    GM_CompFacets bars;
    bars.addSubstructure(std::make_unique<GM_Facets>(bar()), 0, 0.001);
    GM_Facets both;
    both.addIntersectionLines(parts, bars, 0.001);
    expect_bar_crossings(both, 0);
    GM_Facets reversed;
    reversed.addIntersectionLines(bars, parts, 0.001);
    expect_bar_crossings(reversed, 0);

    GM_Facets none;
    GM_Facets empty;
    none.addIntersectionLines(parts, empty, 0.001);
    GM_Facets far = labelled_box(D3_Point(50, 50, 50), D3_Point(60, 60, 60), 1);
    none.addIntersectionLines(b, far, 0.001);
    EXPECT_TRUE(none.isEmpty());
    // Calls that add nothing leave the stage at 2, whereas the first test finds it at 0 once lines
    // were added.
    EXPECT_EQ(none.normalisationStage(), 2U);
}

}  // namespace
