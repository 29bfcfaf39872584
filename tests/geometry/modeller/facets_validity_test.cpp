/*
 * Checks geometricalValidity(), which returns 1 for a good structure, -75 when parts that should
 * be apart touch or overlap, and -77 when a facet is not flat. The structures are built from boxes
 * and then spoilt in one way at a time, with sizes chosen just inside or outside the tolerance.
 */
#include <gtest/gtest.h>

#include "facets_fixture.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_super_facet.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::add_box;

class FacetsValidityTest : public gm_testing::ModellerTest {};

constexpr double kTolerance = 0.001;

TEST_F(FacetsValidityTest, CleanBoxesAreValid) {
    GM_Facets cube;
    add_box(cube, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    EXPECT_EQ(cube.geometricalValidity(kTolerance), 1);

    GM_Facets apart;
    add_box(apart, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    // Separate boxes in one structure are allowed. The gap between them is 1 in x, far above the
    // tolerance.
    add_box(apart, D3_Point(2, 0.5, 0.25), D3_Vector(1, 1, 1));
    EXPECT_EQ(apart.geometricalValidity(kTolerance), 1);

    GM_Facets block;
    add_box(block, D3_Point(-50, -25, -10), D3_Vector(100, 50, 20));
    EXPECT_EQ(block.geometricalValidity(kTolerance), 1);
}

TEST_F(FacetsValidityTest, PartsWithinToleranceTouch) {
    struct Case {
        const char* what;
        D3_Point second_low;
        D3_Vector second_size;
    };
    // The inner cube stays 0.25 away from the outer facets, so containment counts as a fault even
    // where no surfaces meet.
    const Case cases[] = {
        {"overlapping by 0.1", D3_Point(0.9, 0.2, 0.3), D3_Vector(1, 1, 1)},
        {"the same cube twice", D3_Point(0, 0, 0), D3_Vector(1, 1, 1)},
        {"a cube inside another", D3_Point(0.25, 0.25, 0.25), D3_Vector(0.5, 0.5, 0.5)},
    };
    for (const Case& c : cases) {
        GM_Facets s;
        add_box(s, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
        add_box(s, c.second_low, c.second_size);
        EXPECT_EQ(s.geometricalValidity(kTolerance), -75) << c.what;
    }

    // Stray vertices: beside a corner, on an edge, on a facet.
    for (const D3_Point& stray : {D3_Point(1.0005, 1, 1), D3_Point(0.5, 0, 0.0005), D3_Point(0.5, 0.5, 1.0005)}) {
        GM_Facets s;
        add_box(s, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
        s.addVertex(stray);
        EXPECT_EQ(s.geometricalValidity(kTolerance), -75) << stray;
    }

    // An edge through the top facet, away from its edges and vertices.
    GM_Facets pierced;
    add_box(pierced, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    const int32_t below = pierced.addVertex(0.5, 0.4, 0.5);
    const int32_t above = pierced.addVertex(0.5, 0.6, 1.5);
    // The edge meets the top plane z = 1 halfway, at (0.5, 0.5, 1), where only a test of edges
    // against facets can notice it.
    pierced.addEdge(below, above, 0, gm_edge_visible);
    EXPECT_EQ(pierced.geometricalValidity(kTolerance), -75);
}

TEST_F(FacetsValidityTest, AVertexOutOfItsPlaneIsNotFlat) {
    GM_Facets s;
    add_box(s, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    GM_Facets moved;
    for (int32_t i = 0; i < s.numberOfVertices(); ++i) {
        const D3_Point& p = s.vertex(i);
        // Corner 6 rises by 0.01. The side facets are vertical and stay flat, so only the top is
        // bent. The structure is rebuilt so that its planes are computed from the moved corner.
        moved.addVertex(i == 6 ? p + D3_Vector(0, 0, 0.01) : p);
    }
    for (int32_t e = 0; e < s.numberOfEdges(); ++e) moved.addEdge(s.edge(e).start, s.edge(e).end, 0, 2);
    for (int32_t f = 0; f < s.numberOfFacets(); ++f) moved.addFacet(s.facet(f).uses(), 0);
    EXPECT_EQ(moved.geometricalValidity(kTolerance), -77);
    // The same 0.01 lies within a tolerance of 0.1.
    EXPECT_EQ(moved.geometricalValidity(0.1), 1);
}

}  // namespace
