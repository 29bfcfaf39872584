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
// tolerance, box and distance.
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
        // Points on a lattice of step t (exactly on cell walls and exactly t
        // apart) and random points crowded near them.
        std::uniform_real_distribution<double> jitter(-1.5 * t, 1.5 * t);
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 6; ++j) s.addVertex(i * t, j * t, -3 * t);
        }
        for (int i = 0; i < 400; ++i) s.addVertex(2 * t + jitter(random), 2 * t + jitter(random), -3 * t + jitter(random));
        s.addVertex(std::numeric_limits<double>::quiet_NaN(), 0, 0);
        GM_VertexGrid grid(s, t);
        for (int q = 0; q < 2000; ++q) {
            const D3_Point p(2 * t + jitter(random), 2 * t + jitter(random), -3 * t + jitter(random) / 3);
            ASSERT_EQ(grid.find(p), scan(s, p, t)) << p;
        }
        for (int i = 0; i < 6; ++i) {
            const D3_Point p(i * t + t, t, -2 * t);  // exactly t from lattice points on two axes
            ASSERT_EQ(grid.find(p), scan(s, p, t)) << p;
        }
    }
}

TEST(VertexGridTest, VertexAtAddsOnlyWhatIsNotThere) {
    GM_Facets s;
    s.addVertex(0, 0, 0);
    s.addVertex(1, 0, 0);
    GM_VertexGrid grid(s, 0.01);
    EXPECT_EQ(s.vertexAt(D3_Point(1.004, 0, 0), grid), 1);
    EXPECT_EQ(s.vertexAt(D3_Point(5, 5, 5), grid), 2);
    EXPECT_EQ(s.vertexAt(D3_Point(5.005, 5, 5), grid), 2);  // the new vertex is filed
    EXPECT_EQ(s.numberOfVertices(), 3);
    // Vertices 5e-7 apart at the library's normalisation tolerance share one.
    GM_Facets fine;
    fine.addVertex(3, 4, 5);
    EXPECT_EQ(fine.vertexAt(D3_Point(3 + 5e-7, 4, 5), 1e-6), 0);
}

TEST(VertexGridTest, OddTolerancesAndCoordinates) {
    GM_Facets s;
    s.addVertex(1e300, 0, 0);
    s.addVertex(1e12, 0, 0);
    s.addVertex(2, 2, 2);
    // A tolerance below the coordinates' resolution: only equal points.
    GM_VertexGrid fine(s, 1e-9);
    EXPECT_EQ(fine.find(D3_Point(1e12, 0, 0)), 1);
    EXPECT_EQ(fine.find(D3_Point(1e300, 0, 0)), 0);
    EXPECT_EQ(fine.find(D3_Point(2, 2, 2.1)), -1);
    // No positive tolerance: equal points only, as the scan gives.
    GM_VertexGrid zero(s, 0.0);
    EXPECT_EQ(zero.find(D3_Point(2, 2, 2)), 2);
    EXPECT_EQ(zero.find(D3_Point(2, 2, 2 + 1e-12)), -1);
    GM_VertexGrid none(s, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(none.find(D3_Point(2, 2, 2)), -1);
    EXPECT_EQ(fine.find(D3_Point(std::numeric_limits<double>::infinity(), 0, 0)), -1);
}

}  // namespace
