// Hidden-line lines: clipping to the window, a facet covering the middle or
// the whole of a line behind it, the facing test's strict bound, a line in
// front, two covered intervals that meet within the tolerance, and the
// structure's lines printed and dropped with its edges.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_line.h"
#include "geometry/values/d2_limits.h"

namespace krv::testing {
namespace {

// A square facet at height z over x and y from x0 to x1 and 0 to 1, its
// normal tipped so that its z component is nz (the facet itself flat).
struct Cover {
    GM_Facets facets;
    explicit Cover(double x0, double x1, double z = 1.0) {
        facets.addVertex(x0, 0, z);
        facets.addVertex(x1, 0, z);
        facets.addVertex(x1, 1, z);
        facets.addVertex(x0, 1, z);
        const int32_t a = facets.addEdge(0, 1, 0, gm_edge_visible);
        const int32_t b = facets.addEdge(1, 2, 0, gm_edge_visible);
        const int32_t c = facets.addEdge(2, 3, 0, gm_edge_visible);
        const int32_t d = facets.addEdge(3, 0, 0, gm_edge_visible);
        facets.addFacet({2 * a, 2 * b, 2 * c, 2 * d}, 0);
    }
    const GM_SuperFacet& facet() const { return facets.facet(0); }
};

// A free edge from (x0, 0.5, z) to (x1, 0.5, z).
struct Edge {
    GM_Facets facets;
    Edge(double x0, double x1, double z = 0.0) {
        facets.setKind(1);
        facets.addVertex(x0, 0.5, z);
        facets.addVertex(x1, 0.5, z);
        facets.addEdge(0, 1, 0, gm_edge_visible);
    }
    GM_Line line() const { return GM_Line(&facets.edge(0), 0.01, 0.0, 1.0, 0); }
};

using Breaks = std::vector<double>;
using Statuses = std::vector<int32_t>;

void expect_line(const GM_Line& line, const Breaks& breaks, const Statuses& statuses) {
    ASSERT_EQ(line.breaks().size(), breaks.size());
    for (std::size_t i = 0; i < breaks.size(); ++i) EXPECT_NEAR(line.breaks()[i], breaks[i], 1e-9) << i;
    EXPECT_EQ(line.statuses(), statuses);
}

TEST(HiddenLineLines, ClippingToTheWindow) {
    const Edge inside(0.2, 0.8);
    GM_Line a = inside.line();
    EXPECT_TRUE(a.clip(D2_Limits(0, 1, 0, 1)));
    expect_line(a, {0, 1}, {0});
    const Edge crossing(-1, 1);
    GM_Line b = crossing.line();
    EXPECT_TRUE(b.clip(D2_Limits(0, 1, 0, 1)));
    expect_line(b, {0.5, 1}, {0});
    const Edge outside(2, 3);
    GM_Line c = outside.line();
    EXPECT_FALSE(c.clip(D2_Limits(0, 1, 0, 1)));
}

TEST(HiddenLineLines, FacetsCoverTheirPartOfALineBehindThem) {
    const Edge behind(-1, 2);
    GM_Line middle = behind.line();
    EXPECT_FALSE(middle.obscure(Cover(0, 1).facet(), 3, 0.01, false));
    expect_line(middle, {0, 1.0 / 3, 2.0 / 3, 1}, {0, 3, 0});
    EXPECT_FALSE(middle.whollyHidden());

    GM_Line whole = behind.line();
    EXPECT_TRUE(whole.obscure(Cover(-2, 3).facet(), 3, 0.01, false));
    expect_line(whole, {0, 1}, {3});
    EXPECT_TRUE(whole.whollyHidden());

    // A line in front of the facet is not hidden.
    const Edge in_front(-1, 2, 2.0);
    GM_Line front = in_front.line();
    EXPECT_FALSE(front.obscure(Cover(0, 1).facet(), 3, 0.01, false));
    expect_line(front, {0, 1}, {0});
}

TEST(HiddenLineLines, IntervalsMeetingWithinTheToleranceJoin) {
    const Edge behind(0, 1);
    GM_Line line = behind.line();
    EXPECT_FALSE(line.mergeHiddenIntervals({0.2, 0.5}, 3));
    EXPECT_FALSE(line.mergeHiddenIntervals({0.505, 0.8}, 3));
    expect_line(line, {0, 0.2, 0.8, 1}, {0, 3, 0});
    // The larger status wins where two meet.
    EXPECT_FALSE(line.mergeHiddenIntervals({0.1, 0.3}, 2));
    expect_line(line, {0, 0.1, 0.2, 0.8, 1}, {0, 2, 3, 0});
    // Covered whole: true.
    GM_Line whole(&behind.facets.edge(0), 0.01, 0.0, 1.0, 0);
    EXPECT_TRUE(whole.mergeHiddenIntervals({0.0, 1.0}, 3));
    expect_line(whole, {0, 1}, {3});
    // A line shorter than its resolution vanishes in a merge; one with no
    // interval answers true at once.
    GM_Line vanished(&behind.facets.edge(0), 0.01, 0.5, 0.5 + 1e-4, 0);
    vanished.mergeHiddenIntervals({0.0, 1.0}, 3);
    EXPECT_EQ(vanished.intervalCount(), 0);
    EXPECT_TRUE(vanished.mergeHiddenIntervals({0.2, 0.3}, 3));
    EXPECT_TRUE(vanished.whollySuppressed());
}

TEST(HiddenLineLines, OnlyAFacetTurnedToTheViewerHides) {
    // A vertical facet across the line, seen edge on, hides nothing.
    GM_Facets wall;
    wall.addVertex(0.5, 0, -10);
    wall.addVertex(0.5, 1, -10);
    wall.addVertex(0.5, 1, 10);
    wall.addVertex(0.5, 0, 10);
    const int32_t a = wall.addEdge(0, 1, 0, gm_edge_visible);
    const int32_t b = wall.addEdge(1, 2, 0, gm_edge_visible);
    const int32_t c = wall.addEdge(2, 3, 0, gm_edge_visible);
    const int32_t d = wall.addEdge(3, 0, 0, gm_edge_visible);
    wall.addFacet({2 * a, 2 * b, 2 * c, 2 * d}, 0);
    ASSERT_NEAR(wall.facet(0).plane().normal().z(), 0.0, 1e-12);
    const Edge behind(-1, 2);
    GM_Line line = behind.line();
    EXPECT_FALSE(line.obscure(wall.facet(0), 3, 0.01, false));
    expect_line(line, {0, 1}, {0});
    // A facet turned away from the viewer hides nothing either.
    GM_Facets away;
    away.addVertex(-2, 0, 1);
    away.addVertex(-2, 1, 1);
    away.addVertex(3, 1, 1);
    away.addVertex(3, 0, 1);
    const int32_t e = away.addEdge(0, 1, 0, gm_edge_visible);
    const int32_t f = away.addEdge(1, 2, 0, gm_edge_visible);
    const int32_t g = away.addEdge(2, 3, 0, gm_edge_visible);
    const int32_t h = away.addEdge(3, 0, 0, gm_edge_visible);
    away.addFacet({2 * e, 2 * f, 2 * g, 2 * h}, 0);
    ASSERT_LT(away.facet(0).plane().normal().z(), 0.0);
    EXPECT_FALSE(line.obscure(away.facet(0), 3, 0.01, false));
    expect_line(line, {0, 1}, {0});

    GM_Line marked = behind.line();
    marked.markHidden();
    EXPECT_TRUE(marked.whollySuppressed());
}

TEST(HiddenLineLines, TheStructureKeepsPrintsAndDropsItsLines) {
    Edge edge(0, 1);
    edge.facets.lines().push_back(edge.line());
    std::ostringstream out;
    edge.facets.lines().front().printOn(out);
    EXPECT_EQ(out.str().substr(0, 8), "GM_Line[");
    EXPECT_NE(out.str().find(" array(2) [ 0 1]\narray(1) [ 0]]\n"), std::string::npos) << out.str();
    std::ostringstream whole;
    edge.facets.printOn(whole);
    EXPECT_NE(whole.str().find("   theLines[\n      0: GM_Line["), std::string::npos) << whole.str();
    edge.facets.addVertex(2, 2, 2);
    edge.facets.addEdge(1, 2, 0, gm_edge_visible);
    EXPECT_TRUE(edge.facets.lines().empty());
}

}  // namespace
}  // namespace krv::testing
