/*
 * Checks limits, extents and facets of curve items on small shapes whose figures can be worked out
 * by hand. Quarter circles appear both as bulged spans, the bulge being the tangent of a quarter
 * of the arc's angle, and as a weighted Bezier, so points and extents can be held against the
 * exact circle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/modeller/gm_curves.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::ModellerTest;
using CurvesTest = ModellerTest;

TEST_F(CurvesTest, StraightLimits) {
    GM_Straight s({0, 0, 0}, {10, 0, 0});
    const D3_Limits box = GM_Item::limitsUnder(s, D3_Transform());
    EXPECT_EQ(box.minCorner(), D3_Point(0, 0, 0));
    EXPECT_EQ(box.maxCorner(), D3_Point(10, 0, 0));
}

struct ExtentCase {
    double bulge;
    double dx, dy;
    double low, high;
};

TEST_F(CurvesTest, ArcExtents) {
    const double r2 = std::sqrt(2.0);
    // The direction is used at the length given: the arc's middle (0.7071, 0.7071) along (1, 1)
    // gives 1.41421, while both ends give 1. The negative bulge bends the arc round the centre (1,
    // 1), so its middle comes nearest to the origin and gives 2 - r2, now the low end.
    const ExtentCase cases[] = {
        {0.41421356, 1, 1, 1, r2},
        {0.41421356, 1, 0, 0, 1},
        {-0.41421356, 1, 1, 2 - r2, 1},
    };
    for (const ExtentCase& c : cases) {
        double low = 0;
        double high = 0;
        gm_spanExtent(D2_Span(D2_Point(1, 0), c.bulge, D2_Point(0, 1)), D2_Vector(c.dx, c.dy), 0, low, high);
        EXPECT_NEAR(low, c.low, 1e-6) << c.bulge << " " << c.dx;
        EXPECT_NEAR(high, c.high, 1e-6) << c.bulge << " " << c.dx;
    }
}

TEST_F(CurvesTest, QuarterCircleBezier) {
    const double w = 0.70710678;
    struct Case {
        double tolerance;
        int32_t vertices;
    };
    // Vertices are one more than the chords, here 8, 2 and 256. With 256 chords the gap to the
    // circle is still about 4.7e-6, so the tolerance of 1e-6 alone does not set that count.
    for (const Case c : {Case{0.01, 9}, Case{1000, 3}, Case{1e-6, 257}}) {
        GM_Bezier b({1, 0, 0}, {0, 1, 0}, {1, 1, 0}, w, c.tolerance);
        auto facets = b.makeFacets(GM_FacetRequest{});
        ASSERT_EQ(facets->numberOfVertices(), c.vertices) << c.tolerance;
        EXPECT_EQ(facets->numberOfEdges(), c.vertices - 1);
        EXPECT_EQ(facets->edge(0).type, 4);
        for (int32_t i = 0; i < facets->numberOfVertices(); ++i) {
            EXPECT_NEAR(facets->vertex(i).distance(D3_Point(0, 0, 0)), 1.0, 1e-6);
        }
    }
    GM_Bezier b({1, 0, 0}, {0, 1, 0}, {1, 1, 0}, w, 0.1);
    double low = 0;
    double high = 0;
    b.extentAlong(D3_Vector(1, 1, 0), 0, low, high);
    EXPECT_NEAR(low, 1, 1e-6);
    EXPECT_NEAR(high, std::sqrt(2.0), 1e-6);
    // Start and end coincide, and the expected answer is an empty structure rather than null.
    GM_Bezier closed({1, 0, 0}, {1, 0, 0}, {1, 1, 0}, w, 0.1);
    EXPECT_TRUE(closed.makeFacets(GM_FacetRequest{})->isEmpty());
}

TEST_F(CurvesTest, ArcFacetsFollowTheCircleSegments) {
    // 18 chords on a quarter circle are 5 degrees each; at radius 100 they stray about 0.095 from
    // the arc, just within 0.1. Even a huge tolerance leaves two chords.
    for (const auto& [tolerance, vertices] : {std::pair{0.1, 19}, {1000.0, 3}}) {
        GM_Arc arc(D2_Span(D2_Point(100, 0), std::tan(M_PI / 8), D2_Point(0, 100)), tolerance);
        auto facets = arc.makeFacets(GM_FacetRequest{});
        EXPECT_EQ(facets->numberOfVertices(), vertices) << tolerance;
        EXPECT_EQ(facets->kind(), 1);
    }
}

TEST_F(CurvesTest, MarkFacetsToOnePoint) {
    GM_Mark m({1, 2, 3});
    auto facets = m.makeFacets(GM_FacetRequest{});
    EXPECT_EQ(facets->kind(), 0);
    EXPECT_EQ(facets->numberOfVertices(), 1);
    const D3_Limits box = GM_Item::limitsUnder(m, D3_Transform());
    EXPECT_EQ(box.minCorner(), box.maxCorner());
}

}  // namespace
