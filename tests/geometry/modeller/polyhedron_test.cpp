/*
 * Builds polyhedra by hand, vertices and facets first and then the sides that refer to them by
 * index, and checks how sides pair into edges and what validation makes of the result. A side
 * closes an open edge that runs the opposite way between the same vertices, or else opens a new
 * edge, which waits in a chain threaded through the edges themselves. Tests read the stored facets
 * directly, compare the printed text, and ask state() for the verdict. The vertex search is
 * checked against a plain scan of all vertices.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "combine_fixture.h"
#include "facets_fixture.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_polyhedron.h"
#include "geometry/modeller/gm_super_facet.h"
#include "modeller_fixture.h"
#include "primitive_checks.h"

namespace {

using gm_testing::ModellerTest;
using gm_testing::text_of;
using PolyhedronTest = ModellerTest;

// The search resumes one character after a match, so overlapping matches count as well: "aaa"
// holds "aa" twice.
int32_t count_occurrences(const std::string& text, const std::string& word) {
    int32_t n = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

// An edge without a second facet keeps its link in the open-edge chain in facet1, as a negative
// number that need not be -1. Hence the test for below zero.
int32_t open_edges(const GM_Facets& facets) {
    int32_t n = 0;
    for (int32_t e = 0; e < facets.numberOfEdges(); ++e) n += facets.edge(e).facet1 < 0 ? 1 : 0;
    return n;
}

// The cube of side 10 from 8 vertices and its six faces, each with its
// corners anticlockwise seen from outside; skip leaves one face out.
void build_cube(GM_Polyhedron& p, int32_t skip = -1) {
    // The three bits of i choose x, y and z: vertex 5 is binary 101 and lies at (10, 0, 10). The
    // face table relies on this numbering.
    for (int32_t i = 0; i < 8; ++i) p.addVertex(D3_Point(10.0 * (i & 1), 10.0 * ((i >> 1) & 1), 10.0 * (i >> 2)));
    const std::array<std::array<int32_t, 4>, 6> faces = {
        {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {1, 3, 7, 5}, {3, 2, 6, 7}, {2, 0, 4, 6}}};
    for (int32_t f = 0; f < 6; ++f) {
        // A skipped face takes no facet index, so later facets move down by one, but labels still
        // follow f: without face 1 the labels are 1, 3, 4, 5, 6.
        if (f == skip) continue;
        const int32_t facet = p.addFacet(f + 1);
        const auto& c = faces[static_cast<std::size_t>(f)];
        // The modulus joins the last corner to the first. Neighbouring faces run their common edge
        // in opposite directions, so the 24 sides pair into 12 edges.
        for (std::size_t k = 0; k < 4; ++k) p.addSide(c[k], c[(k + 1) % 4], gm_edge_visible, facet);
    }
}

TEST_F(PolyhedronTest, CubeClosesAndValidates) {
    GM_Polyhedron p;
    EXPECT_EQ(p.stateWord(), gm_state_unvalidated);
    EXPECT_EQ(p.validationTolerance(), 1e-6);
    build_cube(p);
    EXPECT_EQ(p.facets().numberOfVertices(), 8);
    EXPECT_EQ(p.facets().numberOfEdges(), 12);
    EXPECT_EQ(p.openEdgeHead(), -1);
    EXPECT_TRUE(gm_testing::every_edge_has_two_facets(p.facets()));
    EXPECT_EQ(p.state(), 1);
    EXPECT_EQ(p.closureState(), 1);
    // Each paired edge takes the larger label of its two facets.
    EXPECT_EQ(p.facets().edge(0).label, 6);
    const std::string text = text_of(p);
    EXPECT_EQ(count_occurrences(text, "***UNSET***"), 0);
    EXPECT_EQ(text.rfind("object " + std::to_string(p.id()) + " is GM_Polyhedron\n", 0), 0U);
    EXPECT_NE(text.find("\nVertices:\n V0: (0, 0, 0)\n"), std::string::npos);
    EXPECT_NE(text.find("\nFacets:\n F0: label=1 {E0 E1 E2 E3}\n"), std::string::npos);
    // Face 0 opened this edge as 0>2 and face 5 closed it with 2>0. It keeps the first direction
    // and lists both facets, and its label is the larger of 1 and 6.
    EXPECT_NE(text.find(" E0: Visible   V0>V2 F0^F5\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "\n]");

    std::unique_ptr<GM_FacetStructure> made = p.calcFacets(GM_FacetRequest{});
    auto* facets = dynamic_cast<GM_Facets*>(made.get());
    ASSERT_NE(facets, nullptr);
    EXPECT_TRUE(facets->isEqual(p.facets()));
    EXPECT_NEAR(gm_testing::volume_of(*facets), 1000.0, 1e-9);
    EXPECT_TRUE(messages().empty());
    const D3_Limits box = p.limits(D3_Transform());
    EXPECT_EQ(box.maxCorner(), D3_Point(10, 10, 10));
}

TEST_F(PolyhedronTest, MissingFacetLeavesOpenEdges) {
    GM_Polyhedron p;
    build_cube(p, 1);
    // The four neighbours of the missing face have each opened an edge that nothing closes. The
    // edge count is therefore still 12, as checked further down.
    EXPECT_EQ(open_edges(p.facets()), 4);
    EXPECT_NE(p.openEdgeHead(), -1);
    EXPECT_EQ(p.state(), GM_Polyhedron::kStateOpen);
    EXPECT_EQ(count_occurrences(text_of(p), "***UNSET***"), 4);
    // Faceting says so, and still hands over the facets as they are.
    std::unique_ptr<GM_FacetStructure> made = p.calcFacets(GM_FacetRequest{});
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages()[0].code, 2999);
    EXPECT_NE(messages()[0].text.find("GM_Polyhedron:223"), std::string::npos);
    EXPECT_EQ(dynamic_cast<GM_Facets&>(*made).numberOfEdges(), 12);
    // The last face closes it.
    const int32_t top = p.addFacet(2);
    // The sides of face 1 in the table of build_cube, under the same label; each runs against an
    // edge left open.
    for (const auto& [a, b] : std::vector<std::pair<int32_t, int32_t>>{{4, 5}, {5, 7}, {7, 6}, {6, 4}}) {
        p.addSide(a, b, gm_edge_visible, top);
    }
    EXPECT_EQ(open_edges(p.facets()), 0);
    // The verdict "open" was already given above and must not stick: adding sides has to lead to a
    // fresh validation.
    EXPECT_EQ(p.state(), 1);
}

TEST_F(PolyhedronTest, FacetWhoseSidesDoNotCloseIsReported) {
    GM_Polyhedron closed;
    GM_Polyhedron crossed;
    for (GM_Polyhedron* p : {&closed, &crossed}) {
        p->addVertex(D3_Point(0, 0, 0));
        p->addVertex(D3_Point(1, 0, 0));
        p->addVertex(D3_Point(0, 1, 0));
        p->addFacet(0);
        p->addFacet(0);
        p->addSide(0, 1, gm_edge_visible, 0);
        p->addSide(1, 2, gm_edge_visible, 0);
    }
    // Each facet's sides and the reverse sides in the second facet, so that
    // every edge pairs and only the loop test can fail.
    closed.addSide(2, 0, gm_edge_visible, 0);
    for (const auto& [a, b] : std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {2, 1}, {1, 0}}) {
        closed.addSide(a, b, gm_edge_visible, 1);
    }
    // This side starts at 0 although the one before it ended at 2, so facet 0 does not run round
    // as a loop. Facet 1 breaks in the same way between 2>0 and 2>1. Every side still has its
    // reverse in the other facet, so no edge stays open, and the printout marks both facets.
    crossed.addSide(0, 2, gm_edge_visible, 0);
    for (const auto& [a, b] : std::vector<std::pair<int32_t, int32_t>>{{2, 0}, {2, 1}, {1, 0}}) {
        crossed.addSide(a, b, gm_edge_visible, 1);
    }
    EXPECT_EQ(closed.openEdgeHead(), -1);
    EXPECT_EQ(crossed.openEdgeHead(), -1);
    closed.setValidationTolerance(0.0);
    EXPECT_EQ(closed.state(), 1);
    EXPECT_EQ(crossed.state(), GM_Polyhedron::kStateFacetNotClosed);
    EXPECT_EQ(count_occurrences(text_of(crossed), " ***NOT CLOSED***"), 2);
    EXPECT_EQ(count_occurrences(text_of(closed), "NOT CLOSED"), 0);
}

TEST_F(PolyhedronTest, NonFiniteVertexIsInvalid) {
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        GM_Polyhedron p;
        build_cube(p);
        // The new point joins no vertex; moving a cube corner there keeps
        // the topology closed.
        GM_Polyhedron q;
        // Subtracting NaN, or infinity from infinity, gives NaN, and no comparison with a
        // tolerance accepts that. Adding the same point twice therefore makes two vertices.
        q.addVertex(D3_Point(bad, 0, 0));
        q.addVertex(D3_Point(bad, 0, 0));
        EXPECT_EQ(q.facets().numberOfVertices(), 2);
        GM_Polyhedron r;
        for (int32_t i = 0; i < 8; ++i) {
            // Only the z of corner 7 is spoilt, which would be (10, 10, 10). The indices stay 0 to
            // 7, so the face table still fits.
            r.addVertex(i == 7 ? D3_Point(10, 10, bad) : D3_Point(10.0 * (i & 1), 10.0 * ((i >> 1) & 1), 10.0 * (i >> 2)));
        }
        const std::array<std::array<int32_t, 4>, 6> faces = {
            {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {1, 3, 7, 5}, {3, 2, 6, 7}, {2, 0, 4, 6}}};
        for (const auto& c : faces) {
            const int32_t f = r.addFacet(0);
            for (std::size_t k = 0; k < 4; ++k) r.addSide(c[k], c[(k + 1) % 4], gm_edge_visible, f);
        }
        // Reads 2 until state() has run and 1 afterwards: the edges pair up properly and only a
        // coordinate is bad.
        EXPECT_EQ(r.closureState(), 2);
        EXPECT_EQ(r.state(), GM_Polyhedron::kStateNotFinite) << bad;
        EXPECT_EQ(r.closureState(), 1);
        r.setValidationTolerance(0.0);
        EXPECT_EQ(r.state(), GM_Polyhedron::kStateNotFinite) << bad;
    }
}

TEST_F(PolyhedronTest, NearbyPointsShareAVertex) {
    GM_Polyhedron p;
    EXPECT_EQ(p.addVertex(D3_Point(1, 2, 3)), 0);
    // 5e-7 away is within the tolerance and returns the first vertex; 2e-6 away, on the next line,
    // is outside it and makes a second one.
    EXPECT_EQ(p.addVertex(D3_Point(1 + 5e-7, 2, 3)), 0);
    EXPECT_EQ(p.addVertex(D3_Point(1, 2, 3 - 2e-6)), 1);
    EXPECT_EQ(p.stateWord(), gm_state_unvalidated);
    // The grid answers what a scan of every vertex answers, the first
    // vertex in index order, also for points on cell borders and far out.
    GM_Facets scanned;
    GM_Polyhedron gridded;
    // The fixed seed repeats the same points on each run, so a failing index can be reproduced.
    std::mt19937 random(29);
    std::uniform_int_distribution<int32_t> step(-3, 3);
    std::uniform_real_distribution<double> jitter(-1.2e-6, 1.2e-6);
    for (int32_t i = 0; i < 3000; ++i) {
        // All three coordinates stay within about 4.2e-6 of zero, a few tolerances, so a point
        // often has several candidate vertices. y is an unjittered multiple of 1e-6 and falls on
        // or beside cell borders.
        D3_Point q(step(random) * 1e-6 + jitter(random), step(random) * 1e-6, step(random) * 7e-7 + jitter(random));
        if (i % 100 == 0) q = D3_Point(1e300, -1e300, jitter(random));
        // Where both conditions hold, as at i = 500, this assignment replaces the far point.
        if (i % 250 == 0) q = D3_Point(1e-3 * step(random), 0, 0);  // points spread wider apart
        // The library's tolerance changes part way.
        if (i == 2000) GM_Item::setDefaultNormalisationTolerance(3e-6);
        // Read anew in each round, so that the scan follows the change at 2000. The polyhedron is
        // not told of it and has to pick up the new value itself.
        const double tolerance = GM_Item::defaultNormalisationTolerance();
        ASSERT_EQ(gridded.addVertex(q), scanned.vertexAt(q, tolerance)) << i;
        // The same point again is answered as before.
        ASSERT_EQ(gridded.addVertex(q), scanned.vertexAt(q, tolerance)) << i;
    }
}

TEST_F(PolyhedronTest, PairingTakesTheNewestOpenEdgeAndTheStrongerType) {
    GM_Polyhedron p;
    for (int32_t i = 0; i < 3; ++i) p.addVertex(D3_Point(i, i * i, 0));
    const int32_t a = p.addFacet(4);
    const int32_t b = p.addFacet(9);
    p.addSide(0, 1, gm_edge_invisible, a);
    p.addSide(0, 1, gm_edge_invisible, a);  // the same way again: no pair
    p.addSide(1, 2, gm_edge_visible, a);
    EXPECT_EQ(p.facets().numberOfEdges(), 3);
    // The chain starts at the newest open edge, and facet1 holds -2 - next: next 1 is stored as
    // -3, next 0 as -2, and the end, -1, as -1.
    EXPECT_EQ(p.openEdgeHead(), 2);
    EXPECT_EQ(p.facets().edge(2).facet1, -3);  // next: edge 1
    EXPECT_EQ(p.facets().edge(1).facet1, -2);  // next: edge 0
    EXPECT_EQ(p.facets().edge(0).facet1, -1);  // the end
    // Edges 0 and 1 both run 0>1 and could take this side. The chain meets edge 1 first, so that
    // one is paired, becomes visible through the new side and takes label 9 over 4. Edge 2 must
    // then link straight to edge 0.
    p.addSide(1, 0, gm_edge_visible, b);
    EXPECT_EQ(p.facets().numberOfEdges(), 3);
    const GM_Edge& paired = p.facets().edge(1);
    EXPECT_EQ(paired.facet1, b);
    EXPECT_EQ(paired.type, gm_edge_visible);
    EXPECT_EQ(paired.label, 9);
    EXPECT_EQ(p.facets().facet(b).uses(), std::vector<int32_t>{gm_edge_use(1, 1)});
    // The chain closed over the paired edge.
    EXPECT_EQ(p.facets().edge(2).facet1, -2);
    // A copy goes on pairing as the original does.
    std::unique_ptr<GM_Polyhedron> copy(dynamic_cast<GM_Polyhedron*>(p.copy()));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isEqualTo(p));
    // These sides close edge 2 and then edge 0. The copy can only end up equal to the original if
    // it carried the chain of open edges with it.
    for (GM_Polyhedron* q : {&p, copy.get()}) {
        q->addSide(2, 1, gm_edge_invisible, b);
        q->addSide(1, 0, gm_edge_invisible, b);
    }
    EXPECT_EQ(p.openEdgeHead(), -1);
    EXPECT_TRUE(copy->isEqualTo(p));
    // An invisible side does not weaken an edge that is already visible.
    EXPECT_EQ(p.facets().edge(2).type, gm_edge_visible);
}

TEST_F(PolyhedronTest, SideOutsideTheArraysAddsNothing) {
    GM_Polyhedron p;
    p.addVertex(D3_Point(0, 0, 0));
    p.addVertex(D3_Point(1, 0, 0));
    p.addFacet(0);
    // In turn: an end vertex past the two that exist, a negative start vertex, and a facet index
    // past the single facet. Each sends one message and leaves neither an edge nor a use behind.
    for (const auto& [from, to, facet] : std::vector<std::array<int32_t, 3>>{{0, 2, 0}, {-1, 1, 0}, {0, 1, 1}}) {
        p.addSide(from, to, gm_edge_visible, facet);
    }
    EXPECT_EQ(p.facets().numberOfEdges(), 0);
    EXPECT_EQ(p.facets().facet(0).numberOfUses(), 0);
    EXPECT_EQ(messages().size(), 3U);
}

TEST_F(PolyhedronTest, LongFacetPrintsTenUsesALine) {
    GM_Polyhedron p;
    for (int32_t i = 0; i < 23; ++i) {
        // Neighbouring points on the unit circle are about 0.27 apart, far beyond the tolerance,
        // so all 23 become separate vertices and side i becomes edge i.
        const double a = 2.0 * 3.14159265358979 * i / 23;
        p.addVertex(D3_Point(std::cos(a), std::sin(a), 0));
    }
    const int32_t f = p.addFacet(7);
    for (int32_t i = 0; i < 23; ++i) p.addSide(i, (i + 1) % 23, gm_edge_invisible, f);
    const std::string text = text_of(p);
    // 23 uses break into lines of 10, 10 and 3, and the list moves below the label. The four uses
    // of a cube face stay on the label's line.
    const std::string expected =
        " F0: label=7\n       {E0 E1 E2 E3 E4 E5 E6 E7 E8 E9\n       E10 E11 E12 E13 E14 E15 E16 E17 E18 E19\n"
        "       E20 E21 E22}\n";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_NE(text.find(" E3: invisible V3>V4 F0^***UNSET***\n"), std::string::npos);
}

}  // namespace
