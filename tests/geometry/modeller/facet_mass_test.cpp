// The mass properties summed facet by facet against a plain sum over the
// same solid's triangles as tetrahedra from the origin, with every facet's
// uses in loop order and again shuffled (as a set operation leaves them),
// and for a facet lifted slightly off its plane, which counts as the polygon
// it spans on its plane.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_sphere.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_transform.h"
#include "modeller_fixture.h"

namespace {

using FacetMassTest = gm_testing::ModellerTest;

struct Integrals {
    double volume = 0.0;
    D3_Vector first;
    double second[3][3] = {};
};

// Each facet fanned from its first corner (its uses must run in loop
// order), every triangle with the origin a tetrahedron.
Integrals plain_integrals(const GM_Facets& s) {
    Integrals m;
    for (int32_t f = 0; f < s.numberOfFacets(); ++f) {
        const GM_SuperFacet& facet = s.facet(f);
        const D3_Vector a = facet.fromPoint(0).asVector();
        for (int32_t k = 2; k < facet.numberOfUses(); ++k) {
            const D3_Vector b = facet.fromPoint(k - 1).asVector();
            const D3_Vector c = facet.fromPoint(k).asVector();
            const double v = a.dot(b.cross(c)) / 6.0;
            m.volume += v;
            const D3_Vector sum = a + b + c;
            m.first += sum * (v / 4.0);
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) m.second[i][j] += v / 20.0 * (a[i] * a[j] + b[i] * b[j] + c[i] * c[j] + sum[i] * sum[j]);
            }
        }
    }
    return m;
}

struct FacetSums {
    double area = 0.0;
    double volume = 0.0;
    D3_Vector first;
    D3_Matrix second{0.0};
};

FacetSums facet_sums(const GM_Facets& s) {
    FacetSums m;
    for (int32_t f = 0; f < s.numberOfFacets(); ++f) s.facet(f).massProperties(m.area, m.volume, m.first, m.second);
    return m;
}

void expect_sums_match(const FacetSums& got, const Integrals& want, double scale) {
    const double tolerance = 1e-11 * scale;
    EXPECT_NEAR(got.volume, want.volume, tolerance);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got.first[i], want.first[i], tolerance * scale) << i;
    const double s = want.second[0][0] + want.second[1][1] + want.second[2][2];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double inertia = i == j ? s - want.second[i][i] : -want.second[i][j];
            EXPECT_NEAR(got.second(i, j), inertia, tolerance * scale * scale) << i << j;
        }
    }
}

std::unique_ptr<GM_Facets> turned_sphere() {
    GM_Sphere sphere(7.0, 0.05);
    sphere.validate();
    std::unique_ptr<GM_FacetStructure> made = sphere.calcFacets(GM_FacetRequest{});
    std::unique_ptr<GM_Facets> s(static_cast<GM_Facets*>(made.release()));
    D3_Transform placing(D3_Matrix(), D3_Vector(3, -11, 5));
    placing.rotateZ(23);
    placing.rotateX(41);
    s->transform(placing);
    return s;
}

TEST_F(FacetMassTest, FacetSumsMatchThePlainTetrahedraInLoopOrderAndShuffled) {
    const std::unique_ptr<GM_Facets> s = turned_sphere();
    ASSERT_GT(s->numberOfFacets(), 100);
    const Integrals want = plain_integrals(*s);
    const double scale = 20.0;
    expect_sums_match(facet_sums(*s), want, scale * scale * scale);
    const FacetSums ordered = facet_sums(*s);

    std::mt19937 random(46);
    for (int32_t f = 0; f < s->numberOfFacets(); ++f) {
        GM_SuperFacet& facet = s->facet(f);
        for (int32_t k = facet.numberOfUses() - 1; k > 0; --k) {
            facet.swapUses(k, std::uniform_int_distribution<int32_t>(0, k)(random));
        }
    }
    const FacetSums shuffled = facet_sums(*s);
    expect_sums_match(shuffled, want, scale * scale * scale);
    EXPECT_NEAR(shuffled.area, ordered.area, 1e-9);
}

TEST_F(FacetMassTest, AFacetOffItsPlaneCountsAsThePolygonItSpansThere) {
    // The unit square at height 2 with one corner lifted by 1e-3: the plane
    // through the corners' mean tilts a little, and the share is that of the
    // square's outline moved onto that plane, however its uses are ordered.
    GM_Facets s;
    const std::array<D3_Point, 4> corners{D3_Point(0, 0, 2), D3_Point(1, 0, 2), D3_Point(1, 1, 2.001), D3_Point(0, 1, 2)};
    for (const D3_Point& p : corners) s.addVertex(p);
    for (int32_t k = 0; k < 4; ++k) s.addEdge(k, (k + 1) % 4, 0, gm_edge_visible);
    s.addFacet({0, 2, 4, 6}, 1);
    const D3_Plane plane = s.facet(0).plane();
    GM_Facets flat;
    for (const D3_Point& p : corners) flat.addVertex(p - plane.normal() * plane.distance(p));
    for (int32_t k = 0; k < 4; ++k) flat.addEdge(k, (k + 1) % 4, 0, gm_edge_visible);
    flat.addFacet({0, 2, 4, 6}, 1);
    const FacetSums lifted = facet_sums(s);
    const FacetSums on_plane = facet_sums(flat);
    EXPECT_NEAR(lifted.area, on_plane.area, 1e-12);
    EXPECT_NEAR(lifted.volume, on_plane.volume, 1e-12);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(lifted.second(i, j), on_plane.second(i, j), 1e-12) << i << j;
    }
    s.facet(0).swapUses(0, 2);
    const FacetSums swapped = facet_sums(s);
    EXPECT_NEAR(swapped.volume, lifted.volume, 1e-14);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(swapped.second(i, j), lifted.second(i, j), 1e-14) << i << j;
    }
}

}  // namespace
