#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "geometry/modeller/gm_facet_predicates.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_vertex_grid.h"

namespace {

// What the grid must agree with: the first vertex in index order within the
// tolerance, box and distance, or -1.
int32_t scan(const GM_Facets& s, const D3_Point& p, double t) {
    for (int32_t i = 0; i < s.numberOfVertices(); ++i) {
        if (gm_within_box(s.vertex(i), p, t) && gm_near_point(s.vertex(i), p, t)) return i;
    }
    return -1;
}

TEST(VertexGridTest, AgreesWithAScanOnCrowdedAndBoundaryPoints) {
    std::mt19937 random(7);
    for (const double t : {1e-3, 0.1, 1.0}) {
        SCOPED_TRACE(t);
        GM_Facets s;
        // Points on a lattice of step t (exactly t apart) and random points
        // crowded near them.
        std::uniform_real_distribution<double> jitter(-1.5 * t, 1.5 * t);
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 6; ++j) s.addVertex(i * t, j * t, -3 * t);
        }
        for (int i = 0; i < 400; ++i) s.addVertex(2 * t + jitter(random), 2 * t + jitter(random), -3 * t + jitter(random));
        s.addVertex(std::numeric_limits<double>::quiet_NaN(), 0, 0);
        GM_VertexGrid grid;
        const auto check = [&](const D3_Point& p) {
            const int32_t expected = scan(s, p, t);
            const int32_t count = s.numberOfVertices();
            const int32_t got = grid.vertexAt(s, p, t);
            ASSERT_EQ(got, expected >= 0 ? expected : count) << p;
        };
        for (int q = 0; q < 2000; ++q) {
            check(D3_Point(2 * t + jitter(random), 2 * t + jitter(random), -3 * t + jitter(random) / 3));
        }
        for (int i = 0; i < 6; ++i) check(D3_Point(i * t + t, t, -2 * t));
    }
}

TEST(VertexGridTest, NormalisingCracksThroughTheGrid) {
    // Two squares side by side in one plane, the second's edge meeting the
    // first's at its midpoint: stage 1 cracks the long edge at the vertex
    // there, and the structure stays closed under normalisation.
    GM_Facets s;
    s.addVertex(0, 0, 0);
    s.addVertex(2, 0, 0);
    s.addVertex(2, 2, 0);
    s.addVertex(0, 2, 0);
    s.addVertex(2, 1, 0);
    s.addVertex(3, 1, 0);
    s.addVertex(3, 2, 0);
    EXPECT_EQ(s.vertexAt(D3_Point(2, 1 + 5e-7, 0), 1e-6), 4);
    EXPECT_EQ(s.vertexAt(D3_Point(2, 1 + 5e-6, 0), 1e-6), 7);
}

}  // namespace
