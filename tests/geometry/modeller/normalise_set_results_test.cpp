/*
 * Combines pairs of boxes, normalises the result through stage 2 and checks it as a solid: volume,
 * closed surface, Euler count and edge types. The pairs run from cubes that merely cross to blocks
 * with coplanar faces, where facets of both operands lie in one plane. Operation codes 1, 2 and 3
 * are union, intersection and difference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "combine_fixture.h"
#include "geometry/modeller/gm_combine.h"
#include "geometry/modeller/gm_super_facet.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::box_facets;
using gm_testing::count_edges_of_type;
using gm_testing::euler_with_rings;
using gm_testing::is_closed;
using gm_testing::ModellerTest;
using gm_testing::volume_of;
using NormaliseSetResultsTest = ModellerTest;

// The operands are taken by value, so each call combines fresh copies and the caller can use the
// same boxes for the next operation.
GM_Facets normalised_result(int32_t code, GM_Facets a, GM_Facets b) {
    GM_Facets r;
    gm_combine(code, a, b, r);
    r.normalise(1e-6, 5, 2);
    return r;
}

bool has_facet_in_plane_x(const GM_Facets& s, double x) {
    for (int32_t f = 0; f < s.numberOfFacets(); ++f) {
        const D3_Plane& plane = s.facet(f).plane();
        // The absolute value of the normal accepts facets facing either way along X.
        if (std::abs(std::abs(plane.normal().x()) - 1) < 1e-12 && std::abs(plane.distance(D3_Point(x, 0, 0))) < 1e-9) {
            return true;
        }
    }
    return false;
}

TEST_F(NormaliseSetResultsTest, CrossingCubesKeepTheirCountsAndDrawTheirCurve) {
    const GM_Facets a = box_facets({0, 0, 0}, {10, 10, 10});
    const GM_Facets b = box_facets({5, 5, 5}, {15, 15, 15});
    struct Case {
        int32_t code;
        double volume;
        int32_t vertices;
        int32_t edges;
        int32_t facets;
    };
    // Each cube has volume 1000 and they overlap in 5 * 5 * 5 = 125, so the union is 2000 - 125 =
    // 1875 and the difference 1000 - 125 = 875. The counts also satisfy Euler's formula, for the
    // union 20 - 30 + 12 = 2.
    for (const Case& c : {Case{1, 1875, 20, 30, 12}, Case{2, 125, 8, 12, 6}, Case{3, 875, 14, 21, 9}}) {
        GM_Facets r = normalised_result(c.code, a, b);
        EXPECT_EQ(r.normalisationStage(), 2U);
        EXPECT_NEAR(volume_of(r), c.volume, 1e-9) << c.code;
        EXPECT_EQ(r.numberOfVertices(), c.vertices) << c.code;
        EXPECT_EQ(r.numberOfEdges(), c.edges) << c.code;
        EXPECT_EQ(r.numberOfFacets(), c.facets) << c.code;
        EXPECT_TRUE(is_closed(r)) << c.code;
        EXPECT_EQ(euler_with_rings(r), 2) << c.code;
        EXPECT_EQ(count_edges_of_type(r, 3), 0) << c.code;
        // Every edge has type 2, those where the cubes cross included.
        EXPECT_EQ(count_edges_of_type(r, 2), c.edges) << c.code;
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(NormaliseSetResultsTest, BlocksTouchingAlongAFaceLeaveNoFacetThere) {
    GM_Facets r = normalised_result(1, box_facets({0, 0, 0}, {10, 10, 10}), box_facets({10, 0, 0}, {20, 10, 10}));
    EXPECT_NEAR(volume_of(r), 2000, 1e-9);
    // The blocks meet at x 10. A facet left there would be an inner wall, which the volume alone
    // might not reveal.
    EXPECT_FALSE(has_facet_in_plane_x(r, 10));
    EXPECT_TRUE(is_closed(r));
    EXPECT_EQ(euler_with_rings(r), 2);
}

TEST_F(NormaliseSetResultsTest, BlockAndItselfShiftedByHalfItsLength) {
    // Four pairs of coplanar faces: only the tie rules and normalisation
    // settle them.
    const GM_Facets a = box_facets({0, 0, 0}, {10, 10, 10});
    const GM_Facets b = box_facets({5, 0, 0}, {15, 10, 10});
    struct Case {
        int32_t code;
        double volume;
    };
    // The overlap is 5 * 10 * 10 = 500: the union is 2000 - 500 and the difference 1000 - 500.
    for (const Case& c : {Case{1, 1500}, Case{2, 500}, Case{3, 500}}) {
        GM_Facets r = normalised_result(c.code, a, b);
        EXPECT_NEAR(volume_of(r), c.volume, 1e-9) << c.code;
        EXPECT_TRUE(is_closed(r)) << c.code;
        EXPECT_EQ(euler_with_rings(r), 2) << c.code;
    }
}

}  // namespace
