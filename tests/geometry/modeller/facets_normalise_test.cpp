#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <memory>
#include <vector>

#include "combine_fixture.h"
#include "facets_fixture.h"
#include "geometry/modeller/gm_combine.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_settings.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/modeller/gm_winding_index.h"
#include "geometry/values/d3_transform.h"
#include "item_facets.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::euler_with_rings;
using gm_testing::every_edge_has_two_facets;
using gm_testing::exact_dump;
using gm_testing::kInf;
using gm_testing::kNaN;
using gm_testing::ModellerTest;
using gm_testing::volume_of;
using FacetsNormaliseTest = ModellerTest;
using Loop = std::vector<int32_t>;

constexpr double kT = 0.01;

// A structure from points and facets given as loops of vertex indices,
// anticlockwise seen from outside (later loops of a facet are its holes);
// two facets running along the same two vertices share one edge.
std::unique_ptr<GM_Facets> from_loops(const std::vector<D3_Point>& points, const std::vector<std::vector<Loop>>& facets,
                                      int32_t label = 0, GM_EdgeType type = gm_edge_visible) {
    auto s = std::make_unique<GM_Facets>();
    for (const D3_Point& p : points) s->addVertex(p);
    for (const auto& loops : facets) {
        std::vector<int32_t> uses;
        for (const Loop& loop : loops) {
            for (std::size_t i = 0; i < loop.size(); ++i) {
                const int32_t a = loop[i];
                const int32_t b = loop[(i + 1) % loop.size()];
                int32_t use = -1;
                for (int32_t e = 0; e < s->numberOfEdges() && use < 0; ++e) {
                    if (s->edge(e).start == b && s->edge(e).end == a) use = gm_edge_use(e, 1);
                }
                if (use < 0) use = gm_edge_use(s->addEdge(a, b, label, type), 0);
                uses.push_back(use);
            }
        }
        s->addFacet(uses, label);
    }
    s->resetStage();
    return s;
}

// The corners of the box from low spanning size: bottom 0 to 3 and top 4 to
// 7, each anticlockwise from above starting at low.
std::vector<D3_Point> box_corners(const D3_Point& low, const D3_Vector& size) {
    std::vector<D3_Point> corners;
    for (const double z : {0.0, size.z()}) {
        corners.push_back(low + D3_Vector(0, 0, z));
        corners.push_back(low + D3_Vector(size.x(), 0, z));
        corners.push_back(low + D3_Vector(size.x(), size.y(), z));
        corners.push_back(low + D3_Vector(0, size.y(), z));
    }
    return corners;
}

const std::vector<std::vector<Loop>> kBoxLoops = {{{3, 2, 1, 0}}, {{4, 5, 6, 7}}, {{0, 1, 5, 4}},
                                                  {{1, 2, 6, 5}}, {{2, 3, 7, 6}}, {{3, 0, 4, 7}}};


bool internal_fault_reported() {
    for (const auto& m : gm_testing::sent_messages()) {
        if (m.code == 2999) return true;
    }
    return false;
}

TEST_F(FacetsNormaliseTest, LevelsRunEachStageOnce) {
    auto s = from_loops(box_corners(D3_Point(0, 0, 0), D3_Vector(1, 1, 1)), kBoxLoops);
    EXPECT_FALSE(s->normalise(kT, 5, 0));
    EXPECT_EQ(s->normalisationStage(), 0U);
    s->edge(0).type = gm_edge_set_op;
    EXPECT_FALSE(s->normalise(kT, 5, 1));
    EXPECT_EQ(s->normalisationStage(), 1U);
    EXPECT_EQ(s->edge(0).type, gm_edge_set_op);
    EXPECT_FALSE(s->normalise(kT, 5, 2));
    EXPECT_EQ(s->normalisationStage(), 2U);
    EXPECT_EQ(s->edge(0).type, gm_edge_visible);
    EXPECT_EQ(s->numberOfFacets(), 6);
    EXPECT_TRUE(every_edge_has_two_facets(*s));
}

// The top corner 4 comes twice, the copy d along x: the front and the top
// facet run through both, joined by a short edge.
std::unique_ptr<GM_Facets> box_with_doubled_corner(double d) {
    std::vector<D3_Point> points = box_corners(D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    points.emplace_back(d, 0, 1);
    std::vector<std::vector<Loop>> loops = kBoxLoops;
    loops[1] = {{4, 8, 5, 6, 7}};
    loops[2] = {{0, 1, 5, 8, 4}};
    return from_loops(points, loops);
}

TEST_F(FacetsNormaliseTest, NearVerticesMergeAndTheEdgeBetweenThemLeavesBothFacets) {
    auto s = box_with_doubled_corner(0.005);
    ASSERT_EQ(euler_with_rings(*s), 2);
    EXPECT_TRUE(s->normalise(kT, 5, 1));
    EXPECT_EQ(s->numberOfVertices(), 8);
    EXPECT_EQ(s->numberOfEdges(), 12);
    EXPECT_EQ(s->numberOfFacets(), 6);
    for (int32_t f = 0; f < 6; ++f) EXPECT_EQ(s->facet(f).numberOfUses(), 4) << f;
    EXPECT_TRUE(every_edge_has_two_facets(*s));
    EXPECT_NEAR(volume_of(*s), 1.0, 0.01);
    EXPECT_FALSE(internal_fault_reported());

    auto apart = box_with_doubled_corner(0.02);
    EXPECT_FALSE(apart->normalise(kT, 5, 1));
    EXPECT_EQ(apart->numberOfVertices(), 9);
    EXPECT_EQ(apart->numberOfEdges(), 13);
}

TEST_F(FacetsNormaliseTest, ACollapsedEdgeNamingTheWrongFacetIsAnInternalFault) {
    auto s = box_with_doubled_corner(0.005);
    int32_t short_edge = -1;
    for (int32_t e = 0; e < s->numberOfEdges(); ++e) {
        if (s->edge(e).start == 4 && s->edge(e).end == 8) short_edge = e;
    }
    ASSERT_GE(short_edge, 0);
    s->edge(short_edge).facet0 = 0;
    s->normalise(kT, 5, 1);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages()[0].text, "Internal fault detected, please report: GM_Facets:2134");
    EXPECT_EQ(s->numberOfVertices(), 8);
}

TEST_F(FacetsNormaliseTest, StackedVerticesMergeIntoTheLowestOnlyOnce) {
    // Three lines from a stack 0.8 t apart: the middle one moves to the
    // lowest; the top one stays, as the lowest is more than t below it and
    // the middle one no longer takes merges.
    GM_Facets s;
    s.setKind(1);
    for (int i = 0; i < 3; ++i) s.addVertex(0, 0, 0.008 * i);
    for (int i = 0; i < 3; ++i) s.addVertex(10, 5 * i, 0);
    for (int i = 0; i < 3; ++i) s.addEdge(i, i + 3, 0, gm_edge_curve);
    s.resetStage();
    EXPECT_TRUE(s.normalise(kT, 5, 1));
    ASSERT_EQ(s.numberOfVertices(), 5);
    ASSERT_EQ(s.numberOfEdges(), 3);
    EXPECT_EQ(s.vertex(s.edge(0).start), D3_Point(0, 0, 0));
    EXPECT_EQ(s.vertex(s.edge(1).start), D3_Point(0, 0, 0));
    EXPECT_EQ(s.vertex(s.edge(2).start), D3_Point(0, 0, 0.016));
}

// Thousands of vertices in one z band, where the sweep gives way to cells,
// merge as a few do: at each place a stack as above (0, 0.8 t, 1.6 t) and a
// vertex 0.9 t along x and 0.4 t up, across a cell side at every other
// place; the lowest takes the middle one and the one beside it, the top one
// stays. Far out, where the cells are clamped, and beside points that are
// not finite, a near pair still merges.
TEST_F(FacetsNormaliseTest, VerticesCrowdingOneZBandMergeAsInAFewStacks) {
    constexpr int kPlaces = 3000;
    const auto place = [](int k) { return D3_Point(0.05 * k + 0.019, 0.05 * (k % 7), 0); };
    const std::vector<D3_Vector> offsets = {D3_Vector(0, 0, 0), D3_Vector(0, 0, 0.008), D3_Vector(0, 0, 0.016),
                                            D3_Vector(0.009, 0, 0.004)};
    GM_Facets s;
    s.setKind(1);
    const auto line_from = [&s](const D3_Point& p) {
        const int32_t far = s.numberOfVertices();
        s.addVertex(p.x(), p.y(), 1000.0 + far);
        s.addVertex(p);
        s.addEdge(far + 1, far, 0, gm_edge_curve);
    };
    for (int k = 0; k < kPlaces; ++k) {
        for (const D3_Vector& offset : offsets) line_from(place(k) + offset);
    }
    const D3_Point far_out(3e300, -2e300, 0.001);
    line_from(far_out);
    line_from(far_out + D3_Vector(0, 0, 0.005));
    line_from(D3_Point(kNaN, 0, 0));
    line_from(D3_Point(kInf, 0.019, 0));
    s.resetStage();
    EXPECT_TRUE(s.normalise(kT, 5, 1));
    ASSERT_EQ(s.numberOfEdges(), 4 * kPlaces + 4);
    for (int k = 0; k < kPlaces; ++k) {
        for (int i = 0; i < 4; ++i) {
            const D3_Point expected = place(k) + (i == 2 ? offsets[2] : offsets[0]);
            ASSERT_EQ(s.vertex(s.edge(4 * k + i).start), expected) << k << " " << i;
        }
    }
    EXPECT_EQ(s.vertex(s.edge(4 * kPlaces + 1).start), far_out);
    EXPECT_EQ(s.numberOfVertices(), 6 * kPlaces + 4 + 3);
    EXPECT_FALSE(internal_fault_reported());
}

// Vertices that only the cells can merge in time, past the allowance of
// comparisons: the structure is refused as one too large to cancel is.
TEST_F(FacetsNormaliseTest, VerticesNeedingTooManyComparisonsToMergeAreRefusedEmpty) {
    const auto crowd = [] {
        auto s = std::make_unique<GM_Facets>();
        s->setKind(1);
        for (int k = 0; k < 1000; ++k) {
            const int32_t far = s->numberOfVertices();
            s->addVertex(1.5 * kT * k, 0.0, 1000.0 + far);
            s->addVertex(1.5 * kT * k, 0.0, 0.0);
            s->addEdge(far + 1, far, 0, gm_edge_curve);
        }
        s->resetStage();
        return s;
    };
    gm_settings().most_facet_comparisons = 100;
    auto refused = crowd();
    EXPECT_FALSE(refused->normalise(kT, 5, 1));
    EXPECT_EQ(refused->numberOfEdges(), 0);
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(last_text(), "Internal fault detected, please report: GM_Facets:2540");

    gm_settings().most_facet_comparisons = GM_Settings{}.most_facet_comparisons;
    auto allowed = crowd();
    allowed->normalise(kT, 5, 1);
    EXPECT_EQ(allowed->numberOfEdges(), 1000);
}

TEST_F(FacetsNormaliseTest, AVertexOnAnotherEdgeOfItsFacetSplitsThatEdge) {
    // A square with a triangular hole whose corner lies t/2 above the
    // bottom side.
    const std::vector<D3_Point> points = {D3_Point(0, 0, 0), D3_Point(10, 0, 0), D3_Point(10, 10, 0),
                                          D3_Point(0, 10, 0), D3_Point(5, 0.005, 0), D3_Point(4, 5, 0),
                                          D3_Point(6, 5, 0)};
    auto s = from_loops(points, {{{0, 1, 2, 3}, {4, 5, 6}}}, 42, gm_edge_invisible);
    EXPECT_FALSE(s->normalise(kT, 5, 1));
    ASSERT_EQ(s->numberOfEdges(), 8);
    ASSERT_EQ(s->numberOfFacets(), 1);
    const GM_Edge& cracked = s->edge(0);
    const GM_Edge& piece = s->edge(7);
    EXPECT_EQ(cracked.start, 0);
    EXPECT_EQ(cracked.end, 4);
    EXPECT_EQ(piece.start, 4);
    EXPECT_EQ(piece.end, 1);
    EXPECT_EQ(piece.label, 42);
    EXPECT_EQ(piece.type, gm_edge_invisible);
    EXPECT_EQ(piece.facet0, cracked.facet0);
    EXPECT_EQ(piece.facet1, cracked.facet1);
    EXPECT_EQ(s->facet(0).numberOfUses(), 8);
    s->facet(0).check();
    EXPECT_FALSE(internal_fault_reported());
}

TEST_F(FacetsNormaliseTest, AnInsideOutLoopBecomesAFacetOfItsOwn) {
    // One flat facet: a square anticlockwise from above and, beside it, a
    // smaller one clockwise.
    const std::vector<D3_Point> points = {D3_Point(0, 0, 0),  D3_Point(10, 0, 0), D3_Point(10, 10, 0),
                                          D3_Point(0, 10, 0), D3_Point(20, 0, 0), D3_Point(22, 0, 0),
                                          D3_Point(22, 2, 0), D3_Point(20, 2, 0)};
    auto s = from_loops(points, {{{0, 1, 2, 3}, {4, 7, 6, 5}}}, 5);
    s->normalise(kT, 5, 1);
    ASSERT_EQ(s->numberOfFacets(), 2);
    for (int32_t f = 0; f < 2; ++f) {
        EXPECT_EQ(s->facet(f).numberOfUses(), 4);
        EXPECT_EQ(s->facet(f).label(), 5);
    }
    EXPECT_EQ(s->facet(0).plane().normal(), D3_Vector(0, 0, 1));
    EXPECT_EQ(s->facet(1).plane().normal(), D3_Vector(0, 0, -1));
    for (int32_t e = 4; e < 8; ++e) {
        EXPECT_EQ(s->edge(e).facet0, 1);
        EXPECT_EQ(s->edge(e).facet1, -1);
    }
}

// One flat facet of a large outline: a circle of many sides anticlockwise
// from above, holes in it (clockwise), squares clockwise beside it (parts
// inside out), one of them with a hole, and a comb of long teeth, whose
// sides span the heights of many others.
struct LargeOutline {
    std::vector<D3_Point> points;
    std::vector<Loop> loops;

    explicit LargeOutline(int32_t sides) {
        Loop circle;
        for (int32_t k = 0; k < sides; ++k) {
            const double a = 2.0 * M_PI * k / sides;
            circle.push_back(add(100.0 * std::cos(a), 100.0 * std::sin(a)));
        }
        loops.push_back(circle);
        for (int32_t k = 0; k < 6; ++k) {
            loops.push_back(square(-60.0 + 20.0 * k, -5.0, 4.0, true));
            loops.push_back(square(120.0 + 10.0 * k, -40.0 + 13.0 * k, 5.0, true));
        }
        loops.push_back(square(118.0, 80.0, 10.0, false));
        loops.push_back(square(121.0, 83.0, 4.0, true));
        // Sides to crack: a square crossing one beside the circle, and holes
        // whose corners lie within the tolerance of a side of the circle.
        loops.push_back(square(121.0, -38.0, 5.0, true));
        // Two squares side by side, whose shared side runs back and forth
        // once their corners merge.
        loops.push_back(square(118.0, 60.0, 5.0, false));
        loops.push_back(square(123.0, 60.0, 5.0, false));
        for (const int32_t k : {0, sides / 4, sides / 2 + 1, sides - 3}) {
            const double a = 2.0 * M_PI * (k + 0.5) / sides;
            const double r = 100.0 * std::cos(M_PI / sides) - 0.004;
            const D3_Vector out(std::cos(a), std::sin(a), 0.0);
            const D3_Vector along(-out.y(), out.x(), 0.0);
            const D3_Point corner = D3_Point(0, 0, 0) + out * r;
            const D3_Point inner = corner - out * 10.0;
            loops.push_back({add(corner.x(), corner.y()), add((inner - along * 3.0).x(), (inner - along * 3.0).y()),
                             add((inner + along * 3.0).x(), (inner + along * 3.0).y())});
        }
        Loop comb;
        for (int32_t k = 0; k < 40; ++k) {
            comb.push_back(add(-150.0 - k, -120.0));
            comb.push_back(add(-150.5 - k, 120.0));
        }
        comb.push_back(add(-200.0, 130.0));
        comb.push_back(add(-140.0, 130.0));
        loops.push_back(comb);
    }

    int32_t add(double x, double y) {
        points.emplace_back(x, y, 0.0);
        return static_cast<int32_t>(points.size()) - 1;
    }
    // Anticlockwise, or clockwise as a hole or an inside-out part is.
    Loop square(double x, double y, double size, bool clockwise) {
        Loop loop = {add(x, y), add(x + size, y), add(x + size, y + size), add(x, y + size)};
        if (clockwise) std::reverse(loop.begin(), loop.end());
        return loop;
    }
};

// The winding numbers through the sides' heights are the scan's at every
// point that can tell them apart: on vertices and sides, at their heights
// exactly, just off them, far away and not finite; also about loops whose
// vertices are not finite.
TEST_F(FacetsNormaliseTest, WindingNumbersThroughTheIndexAreTheScans) {
    LargeOutline outline(1000);
    auto large = from_loops(outline.points, {outline.loops});
    const std::vector<D3_Point> odd = {D3_Point(0, 0, 0),    D3_Point(10, 0, 0),    D3_Point(10, kNaN, 0),
                                       D3_Point(0, 10, 0),   D3_Point(kInf, 5, 0),  D3_Point(-3, -kInf, 0),
                                       D3_Point(4, 1e308, 0), D3_Point(6, -1e308, 0)};
    auto not_finite = from_loops(odd, {{{0, 1, 2, 3}, {4, 5, 6, 7}}});
    std::mt19937 random(7);
    std::uniform_real_distribution<double> across(-250.0, 250.0);
    for (GM_Facets* s : {large.get(), not_finite.get()}) {
        const GM_SuperFacet& facet = s->facet(0);
        for (const auto& [i, j] : {std::pair{0, 1}, std::pair{1, 0}}) {
            const GM_WindingIndex index(facet, i, j);
            std::vector<std::pair<double, double>> at = {{0, 0}, {kNaN, 0}, {0, kNaN}, {kInf, 0}, {0, kInf},
                                                         {0, -kInf}, {-kInf, 1}, {5, 1e308}, {5, -1e308}};
            for (int32_t v = 0; v < s->numberOfVertices(); ++v) {
                const double a = s->vertex(v).component(i);
                const double b = s->vertex(v).component(j);
                for (const double d : {0.0, 1e-9, -1e-9, 0.25}) at.emplace_back(a + d, b);
                at.emplace_back(a, std::nextafter(b, kInf));
                at.emplace_back(a, std::nextafter(b, -kInf));
                at.emplace_back(across(random), b);
            }
            for (int32_t k = 0; k < 3000; ++k) at.emplace_back(across(random), across(random));
            int32_t inside = 0;
            for (const auto& [a, b] : at) {
                const int32_t scanned = facet.windingNumber(a, b, i, j);
                ASSERT_EQ(index.windingNumber(a, b), scanned) << a << " " << b << " on " << i << j;
                inside += scanned != 0 ? 1 : 0;
            }
            if (s == large.get() && j == 1) {
                EXPECT_GT(inside, 500);
            }
        }
    }
}

// Normalised through the bands and tables of its sides and by trying every
// side, a large facet with inside-out parts, sides to crack and sides that
// cancel, ordinary solids and their combinations come out the same in every
// bit.
TEST_F(FacetsNormaliseTest, LargeFacetsThroughTheLookupsOfTheirSidesAreTheScans) {
    const auto normalised = [](GM_Facets s, bool indexed) {
        gm_settings().large_facet_lookups = indexed;
        s.normalise(kT, 5, 2);
        return exact_dump(s) + (internal_fault_reported() ? "fault" : "");
    };
    LargeOutline outline(3000);
    const auto large = from_loops(outline.points, {outline.loops}, 3);
    const GM_Facets large_outline = *large;
    GM_Cylinder first(40, 100, 0.001);
    GM_Cylinder second(30, 120, 0.01);
    std::unique_ptr<GM_Facets> a = gm_testing::plain_facets_of(first);
    std::unique_ptr<GM_Facets> b = gm_testing::plain_facets_of(second);
    b->transform(D3_Transform(std::vector<double>{1, 0, 0, 0, 0, 1, 0, -1, 0, 10, 60, 50}));
    std::vector<GM_Facets> cases = {large_outline, *a, *b};
    for (const int32_t code : {1, 2, 3}) {
        GM_Facets x = *a;
        GM_Facets y = *b;
        GM_Facets r;
        gm_combine(code, x, y, r);
        ASSERT_GT(r.numberOfFacets(), 0) << code;
        r.resetStage();
        cases.push_back(r);
    }
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const std::string scanned = normalised(cases[k], false);
        EXPECT_EQ(normalised(cases[k], true), scanned) << k;
    }
    GM_Facets s = large_outline;
    s.normalise(kT, 5, 1);
    // Eight sides of the crossing squares and four of the circle cracked;
    // the two sides between the squares side by side gone.
    EXPECT_EQ(s.numberOfEdges(), large_outline.numberOfEdges() + 8 + 4 - 2);
    int32_t up = 0;
    int32_t down = 0;
    for (int32_t f = 0; f < s.numberOfFacets(); ++f) {
        const double z = s.facet(f).plane().normal().z();
        (z > 0.0 ? up : down) += s.facet(f).numberOfUses();
    }
    // The circle, its holes and the square with a hole stay; the squares
    // and the comb, which run clockwise, face down on their own.
    EXPECT_EQ(up, 3000 + 4 + 6 * 4 + 4 * 3 + 8 + 6);
    EXPECT_EQ(down, 7 * 4 + 8 + 82);
}

TEST_F(FacetsNormaliseTest, CoplanarNeighboursOfOneLabelMergeAcrossASmoothEdge) {
    // A unit box whose top is cut along its diagonal.
    std::vector<std::vector<Loop>> loops = kBoxLoops;
    loops[1] = {{4, 5, 6}};
    loops.push_back({{4, 6, 7}});
    const std::vector<D3_Point> corners = box_corners(D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    for (const GM_EdgeType type : {gm_edge_invisible, gm_edge_visible}) {
        auto s = from_loops(corners, loops);
        for (int32_t e = 0; e < s->numberOfEdges(); ++e) {
            const GM_Edge& edge = s->edge(e);
            if ((edge.start == 4 && edge.end == 6) || (edge.start == 6 && edge.end == 4)) s->edge(e).type = type;
        }
        s->normalise(kT, 5, 1);
        const bool merged = type == gm_edge_invisible;
        EXPECT_EQ(s->numberOfFacets(), merged ? 6 : 7);
        EXPECT_EQ(s->numberOfEdges(), merged ? 12 : 13);
        EXPECT_TRUE(every_edge_has_two_facets(*s));
        EXPECT_NEAR(volume_of(*s), 1.0, 1e-12);
    }
}

TEST_F(FacetsNormaliseTest, EdgeCrackingMendsTJunctionsBetweenFacets) {
    // A 2 x 1 x 1 box whose top is two facets: the front and back facets do
    // not know the top's middle vertices 8 and 9.
    std::vector<D3_Point> points = box_corners(D3_Point(0, 0, 0), D3_Vector(2, 1, 1));
    points.emplace_back(1, 0, 1);
    points.emplace_back(1, 1, 1);
    std::vector<std::vector<Loop>> loops = kBoxLoops;
    loops[1] = {{4, 8, 9, 7}};
    loops.push_back({{8, 5, 6, 9}});
    auto s = from_loops(points, loops);
    ASSERT_EQ(s->numberOfEdges(), 17);
    s->doEdgeCracking(kT);
    // The long top edges of the front and back facets now pass through the
    // middle vertices, beside the top facets' own edges there.
    ASSERT_EQ(s->numberOfEdges(), 19);
    const auto passes_through = [&s](int32_t f, int32_t v) {
        const GM_SuperFacet& facet = s->facet(f);
        for (int32_t i = 0; i < facet.numberOfUses(); ++i) {
            int32_t from = 0;
            int32_t to = 0;
            facet.vertexIndicesOfUse(i, from, to);
            if (from == v) return true;
        }
        return false;
    };
    EXPECT_TRUE(passes_through(2, 8));
    EXPECT_TRUE(passes_through(4, 9));
    EXPECT_EQ(s->facet(2).numberOfUses(), 5);
    EXPECT_EQ(s->facet(4).numberOfUses(), 5);
    for (int32_t f = 0; f < s->numberOfFacets(); ++f) s->facet(f).check();
    EXPECT_FALSE(internal_fault_reported());
    EXPECT_NEAR(volume_of(*s), 2.0, 1e-12);
}

TEST_F(FacetsNormaliseTest, VertexAtFindsTheFirstNearVertexOrAddsOne) {
    GM_Facets s;
    s.addVertex(0, 0, 0);
    s.addVertex(1, 0, 0);
    s.addVertex(1.005, 0, 0);
    EXPECT_EQ(s.vertexAt(D3_Point(1.004, 0, 0), kT), 1);
    EXPECT_EQ(s.vertexAt(D3_Point(0.008, 0.008, 0), kT), 3);
    EXPECT_EQ(s.numberOfVertices(), 4);
}

TEST_F(FacetsNormaliseTest, TouchingFacesOfTwoBlocksCancel) {
    auto s = from_loops(box_corners(D3_Point(0, 0, 0), D3_Vector(10, 10, 10)), kBoxLoops);
    const auto right = from_loops(box_corners(D3_Point(10, 0, 0), D3_Vector(10, 10, 10)), kBoxLoops);
    s->append(*right);
    EXPECT_TRUE(s->normalise(1e-6, 5, 2));
    EXPECT_EQ(s->numberOfVertices(), 12);
    EXPECT_TRUE(every_edge_has_two_facets(*s));
    EXPECT_EQ(euler_with_rings(*s), 2);
    EXPECT_NEAR(volume_of(*s), 2000, 1e-9);
    for (int32_t f = 0; f < s->numberOfFacets(); ++f) {
        const D3_Plane& plane = s->facet(f).plane();
        EXPECT_FALSE(std::abs(std::abs(plane.normal().x()) - 1) < 1e-12 && std::abs(std::abs(plane.d()) - 10) < 1e-9)
            << "facet " << f << " lies in x = 10";
    }
    // The four seams left on the faces that meet flat are not drawn.
    int32_t invisible = 0;
    for (int32_t e = 0; e < s->numberOfEdges(); ++e) invisible += s->edge(e).type == gm_edge_invisible;
    EXPECT_EQ(invisible, 4);
    EXPECT_FALSE(internal_fault_reported());
}

// Cancellation compares every facet with the earlier ones whose boxes meet
// its own: a structure that needs more comparisons than the library allows
// is refused, left empty, rather than run for hours.
TEST_F(FacetsNormaliseTest, AStructureNeedingTooManyComparisonsIsRefusedEmpty) {
    const auto touching_blocks = [] {
        auto s = from_loops(box_corners(D3_Point(0, 0, 0), D3_Vector(10, 10, 10)), kBoxLoops);
        s->append(*from_loops(box_corners(D3_Point(10, 0, 0), D3_Vector(10, 10, 10)), kBoxLoops));
        return s;
    };
    gm_settings().most_facet_comparisons = 20;
    auto refused = touching_blocks();
    EXPECT_FALSE(refused->normalise(1e-6, 5, 2));
    EXPECT_TRUE(refused->isEmpty());
    EXPECT_EQ(refused->numberOfFacets(), 0);
    EXPECT_EQ(refused->kind(), 3);
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(last_text(), "Internal fault detected, please report: GM_Facets:2540");

    // The same structure within the allowance cancels as ever.
    gm_settings().most_facet_comparisons = GM_Settings{}.most_facet_comparisons;
    auto allowed = touching_blocks();
    allowed->normalise(1e-6, 5, 2);
    EXPECT_EQ(allowed->numberOfVertices(), 12);
}

TEST_F(FacetsNormaliseTest, ASmallerFaceInsideAnOppositeOneLeavesAHole) {
    auto s = from_loops(box_corners(D3_Point(0, 0, 0), D3_Vector(10, 10, 10)), kBoxLoops);
    const auto knob = from_loops(box_corners(D3_Point(10, 3, 3), D3_Vector(4, 4, 4)), kBoxLoops);
    s->append(*knob);
    s->normalise(1e-6, 5, 2);
    EXPECT_EQ(s->numberOfVertices(), 16);
    EXPECT_EQ(s->numberOfEdges(), 24);
    EXPECT_EQ(s->numberOfFacets(), 11);
    EXPECT_TRUE(every_edge_has_two_facets(*s));
    EXPECT_NEAR(volume_of(*s), 1064, 1e-9);
    int32_t eight = 0;
    for (int32_t f = 0; f < s->numberOfFacets(); ++f) eight += s->facet(f).numberOfUses() == 8;
    EXPECT_EQ(eight, 1);
    EXPECT_FALSE(internal_fault_reported());
}

TEST_F(FacetsNormaliseTest, AThinWedgeKeepsItsEdge) {
    // The bottom and the top of a wedge 2.3 degrees sharp face nearly
    // opposite ways and share only the sharp edge: no region of one lies on
    // the other, so nothing cancels.
    const std::vector<D3_Point> points = {D3_Point(0, 0, 0),   D3_Point(100, 0, 0),  D3_Point(100, 0, 4),
                                          D3_Point(0, 10, 0),  D3_Point(100, 10, 0), D3_Point(100, 10, 4)};
    auto s = from_loops(points, {{{0, 3, 4, 1}}, {{0, 2, 5, 3}}, {{1, 4, 5, 2}}, {{0, 1, 2}}, {{3, 5, 4}}});
    s->normalise(1e-6, 5, 2);
    EXPECT_EQ(s->numberOfFacets(), 5);
    EXPECT_EQ(s->numberOfEdges(), 9);
    EXPECT_TRUE(every_edge_has_two_facets(*s));
    EXPECT_NEAR(volume_of(*s), 2000, 1e-9);
}

TEST_F(FacetsNormaliseTest, StageTwoDrawsSharpSetOperationEdgesOnly) {
    // A unit box whose top is cut along its diagonal into facets labelled 3
    // and 7.
    std::vector<std::vector<Loop>> loops = kBoxLoops;
    loops[1] = {{4, 5, 6}};
    loops.push_back({{4, 6, 7}});
    auto s = from_loops(box_corners(D3_Point(0, 0, 0), D3_Vector(1, 1, 1)), loops);
    s->facet(1).setLabel(3);
    s->facet(6).setLabel(7);
    for (int32_t e = 0; e < s->numberOfEdges(); ++e) s->edge(e).type = gm_edge_set_op;
    auto flat = std::make_unique<GM_Facets>(*s);
    s->normaliseStage2(5.0);
    int32_t diagonal = -1;
    for (int32_t e = 0; e < s->numberOfEdges(); ++e) {
        const GM_Edge& edge = s->edge(e);
        if ((edge.start == 4 && edge.end == 6) || (edge.start == 6 && edge.end == 4)) {
            diagonal = e;
            EXPECT_EQ(edge.type, gm_edge_invisible);
            EXPECT_EQ(edge.label, 7);
        } else {
            EXPECT_EQ(edge.type, gm_edge_visible) << "edge " << e;
        }
    }
    ASSERT_GE(diagonal, 0);
    // With angle 0 every set-operation edge is drawn.
    flat->normaliseStage2(0.0);
    for (int32_t e = 0; e < flat->numberOfEdges(); ++e) EXPECT_EQ(flat->edge(e).type, gm_edge_visible) << e;

    // A seam between two side facets of a cylinder bends no more than the
    // smooth edges beside it.
    GM_Cylinder cylinder(50, 100, 0.1);
    std::unique_ptr<GM_FacetStructure> made = cylinder.calcFacets(GM_FacetRequest{});
    auto& prism = dynamic_cast<GM_Facets&>(*made);
    const int32_t seam = 2 * 52;
    ASSERT_EQ(prism.edge(seam).type, gm_edge_invisible);
    prism.edge(seam).type = gm_edge_set_op;
    prism.edge(0).type = gm_edge_set_op;
    prism.normaliseStage2(5.0);
    EXPECT_EQ(prism.edge(seam).type, gm_edge_invisible);
    EXPECT_EQ(prism.edge(0).type, gm_edge_visible);
}

TEST_F(FacetsNormaliseTest, ABendWithoutSmoothEdgesAroundItIsDrawnUnlessNearlyFlat) {
    // Two facets meeting at an edge along x, bent by the given angle.
    for (const auto& [degrees, visible] : {std::pair{0.05, false}, std::pair{1.0, true}, std::pair{49.0, true}}) {
        const double a = degrees * 3.141592653589793 / 180.0;
        const std::vector<D3_Point> points = {D3_Point(0, 0, 0), D3_Point(1, 0, 0), D3_Point(1, 1, 0),
                                              D3_Point(0, 1, 0), D3_Point(1, -std::cos(a), std::sin(a)),
                                              D3_Point(0, -std::cos(a), std::sin(a))};
        auto s = from_loops(points, {{{0, 1, 2, 3}}, {{1, 0, 5, 4}}});
        s->edge(0).type = gm_edge_set_op;
        s->normaliseStage2(5.0);
        EXPECT_EQ(s->edge(0).type, visible ? gm_edge_visible : gm_edge_invisible) << degrees;
    }
}

}  // namespace
