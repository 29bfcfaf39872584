// The clash query's two short cuts give what the plain search gives: the
// witness of gm_combinationIsNonEmpty, which finds the facets an edge may
// cross through a cell tree over their boxes, against trying every facet in
// turn on seeded random pairs of finely faceted solids; and a user-facet
// item left in place, which lends its own facets to the query instead of a
// copy.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "geometry/modeller/gm_cc_clash.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "geometry/modeller/gm_combination_is_non_empty.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_intersect.h"
#include "geometry/modeller/gm_positioned_item.h"
#include "geometry/modeller/gm_solid_user_facets.h"
#include "geometry/modeller/gm_sphere.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/values/d3_transform.h"
#include "interface_fixture.h"
#include "modeller_fixture.h"

namespace clash_witness {

// The search for a crossing edge as it reads plainly: every edge of x whose
// box meets y's, against every facet of y in index order.
bool plain_crossing(const GM_Facets& x, const GM_Facets& y, bool x_first, D3_Point& witness) {
    const D3_Limits& y_box = y.limits();
    for (int32_t i = 0; i < x.numberOfEdges(); ++i) {
        const GM_Edge& edge = x.edge(i);
        const D3_Point& start = x.vertex(edge.start);
        const D3_Point& end = x.vertex(edge.end);
        const D3_Limits edge_box(start, end);
        if (!edge_box.overlaps(y_box)) continue;
        for (int32_t k = 0; k < y.numberOfFacets(); ++k) {
            const GM_SuperFacet& facet = y.facet(k);
            if (!facet.limits().overlaps(edge_box)) continue;
            double cx = 0.0;
            double cy = 0.0;
            double cz = 0.0;
            const int32_t count =
                x_first ? clashEdFc3D(start, end, facet, cx, cy, cz) : clashFcEd3D(facet, start, end, cx, cy, cz);
            if (count != 0) {
                witness = D3_Point(cx, cy, cz);
                return true;
            }
        }
    }
    return false;
}

// The intersection's answer read plainly: a vertex of either inside the
// other, else a crossing edge of either.
bool plain_intersection(const GM_Facets& a, const GM_Facets& b, D3_Point& witness) {
    if (!a.limits().overlaps(b.limits())) return false;
    for (int32_t i = 0; i < a.numberOfVertices(); ++i) {
        const D3_Point& v = a.vertex(i);
        if (b.limits().contains(v) && clashVtSo3D(v, b) != 0) {
            witness = v;
            return true;
        }
    }
    for (int32_t i = 0; i < b.numberOfVertices(); ++i) {
        const D3_Point& v = b.vertex(i);
        if (a.limits().contains(v) && clashSoVt3D(a, v) != 0) {
            witness = v;
            return true;
        }
    }
    return plain_crossing(a, b, true, witness) || plain_crossing(b, a, false, witness);
}

std::unique_ptr<GM_Facets> placed(GM_Solid& solid, const D3_Transform& t) {
    solid.validate();
    std::unique_ptr<GM_FacetStructure> made = solid.calcFacets(GM_FacetRequest{});
    std::unique_ptr<GM_Facets> s(static_cast<GM_Facets*>(made.release()));
    s->transform(t);
    return s;
}

D3_Transform turned(std::mt19937& random, double reach) {
    std::uniform_real_distribution<double> angle(0.0, 360.0);
    std::uniform_real_distribution<double> shift(-reach, reach);
    D3_Transform t(D3_Matrix(), D3_Vector(shift(random), shift(random), shift(random)));
    t.rotateZ(angle(random));
    t.rotateX(angle(random));
    return t;
}

}  // namespace clash_witness

namespace {

using ClashWitnessTest = gm_testing::ModellerTest;

TEST_F(ClashWitnessTest, TheCellTreeFindsTheWitnessTheFacetByFacetSearchFinds) {
    using namespace clash_witness;
    std::mt19937 random(4646);
    std::uniform_real_distribution<double> size(5.0, 20.0);
    int crossings = 0;
    int answered = 0;
    std::uniform_real_distribution<double> tilt(-20.0, 20.0);
    std::uniform_real_distribution<double> offset(-4.0, 4.0);
    for (int pair = 0; pair < 60; ++pair) {
        GM_Sphere sphere(size(random), 0.05);
        GM_Cylinder cylinder(size(random) / 2, 3 * size(random), 0.005);
        // Every other pair a sphere and a cylinder, far enough apart for
        // some to miss; the others two long cylinders crossing nearly at
        // right angles, which meet with no vertex inside the other, so
        // that an edge along one passes in and out of the other.
        std::unique_ptr<GM_Facets> a;
        if (pair % 2 == 0) {
            a = placed(sphere, turned(random, 1.0));
        } else {
            GM_Cylinder across(5.0 + offset(random), 200.0, 0.005);
            D3_Transform t(D3_Matrix(), D3_Vector(offset(random), offset(random), offset(random)));
            t.rotateY(tilt(random));
            t.rotateX(90.0 + tilt(random));
            a = placed(across, t);
        }
        const std::unique_ptr<GM_Facets> b =
            placed(cylinder, pair % 2 == 0 ? turned(random, 25.0) : D3_Transform(D3_Matrix(), D3_Vector()));
        ASSERT_GT(b->numberOfFacets(), 32);
        D3_Point want(-1, -1, -1);
        D3_Point got(-2, -2, -2);
        const bool plain = plain_intersection(*a, *b, want);
        ASSERT_EQ(gm_combinationIsNonEmpty(2, *a, *b, got), plain) << "pair " << pair;
        if (plain) {
            EXPECT_EQ(got, want) << "pair " << pair;
            ++answered;
        }
        D3_Point crossing;
        if (plain_crossing(*a, *b, true, crossing)) ++crossings;
    }
    // Both ways of answering were reached.
    EXPECT_GT(answered, 10);
    EXPECT_GT(crossings, 10);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ClashWitnessTest, AUserFacetItemInPlaceLendsItsFacetsAndClashesAsACopyWould) {
    gm_SetDefaultFacetTolerance(0.1);
    const int32_t big = gm_testing::user_facets_of(gm_CreateSphere(50));
    const int32_t other = gm_testing::user_facets_of(gm_CreateSphere(50));
    const int32_t box = gm_CreateBox(10, 10, 10);
    const D3_Transform in_place;
    const D3_Transform moved(D3_Matrix(), D3_Vector(99, 0, 0));

    GM_PositionedItem lent(gm_testing::item_of(big), in_place);
    GM_PositionedItem copied(gm_testing::item_of(big), moved);
    GM_PositionedItem primitive(gm_testing::item_of(box), in_place);
    const auto& held = *static_cast<GM_SolidUserFacets&>(gm_testing::item_of(big)).userFacets();
    EXPECT_EQ(&lent.facets(), &held);
    EXPECT_TRUE(lent.borrowsFacets());
    EXPECT_EQ(lent.memoryUse(), 0);
    copied.facets();
    EXPECT_FALSE(copied.borrowsFacets());
    primitive.facets();
    EXPECT_FALSE(primitive.borrowsFacets());
    const GM_PositionedItem lent_copy(lent);
    EXPECT_TRUE(lent_copy.borrowsFacets());

    // The witness as a copy of both structures gives it.
    std::unique_ptr<GM_FacetStructure> a = held.copy();
    std::unique_ptr<GM_FacetStructure> b =
        static_cast<GM_SolidUserFacets&>(gm_testing::item_of(other)).userFacets()->copy();
    b->transform(moved);
    const D3_Limits region = a->clashRegionWith(*b, true);
    ASSERT_FALSE(region.isEmpty());
    D3_Point point;
    ASSERT_TRUE(gm_QueryClash(big, in_place, other, moved, point));
    EXPECT_EQ(point, region.centre());
    // Lending leaves the held structure's records as they were.
    EXPECT_TRUE(held.isEqual(*a));
    EXPECT_TRUE(messages().empty());
}

}  // namespace
