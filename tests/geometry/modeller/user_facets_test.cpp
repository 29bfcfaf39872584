/*
 * Facet structures are computed from blocks, straights, assemblies and a difference, then handed
 * to the four user-facets item kinds, which must hold them without the item they came from.
 * kept_facets_of does the first half for nearly every test. The checks then read the structure
 * back through userFacets(), or have new facets made from it, and compare volumes, limits and
 * surfaces. Misuse doesn't throw: it shows up as text in the fixture's messages(), so several
 * tests end by asserting that list is empty. Items made with gm_make are released by hand, and
 * assemblies through destroy_tree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "geometry/modeller/gm_3d_geom_user_facets.h"
#include "geometry/modeller/gm_aggregate_combination.h"
#include "geometry/modeller/gm_aggregate_user_facets.h"
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_comp_facets.h"
#include "geometry/modeller/gm_complex_user_facets.h"
#include "geometry/modeller/gm_curves.h"
#include "geometry/modeller/gm_solid_combination.h"
#include "geometry/modeller/gm_solid_user_facets.h"
#include "geometry/modeller/gm_transform.h"
#include "cut_fixture.h"
#include "modeller_fixture.h"
#include "primitive_checks.h"

namespace {

using UserFacetsTest = gm_testing::ModellerTest;
using gm_testing::destroy_tree;
using gm_testing::text_of;
using gm_testing::volume_in;


// The item's facets as they are kept: normalised through both stages with
// the library's defaults.
std::unique_ptr<GM_FacetStructure> kept_facets_of(GM_Item& item, bool surfaces = false) {
    GM_FacetRequest request;
    request.setWantsSurfaces(surfaces);
    std::unique_ptr<GM_FacetStructure> facets = GM_Item::computeFacets(item, request);
    // The 2 asks for the second stage, the same value the solid tree test expects back from
    // normalisationStage().
    facets->normalise(GM_Item::defaultNormalisationTolerance(), GM_Item::defaultTangentTolerance(), 2);
    return facets;
}

// The block is centred on the origin, so 100 x 200 x 300 gives x from -50 to 50, z from -150 to
// 150 and a volume of 6e6. It is destroyed before the measuring starts, so a kept structure that
// still leaned on it would fail here.
TEST_F(UserFacetsTest, TheFacetsOutliveTheItemTheyWereMadeFrom) {
    auto* box = gm_make<GM_Block>(100, 200, 300);
    auto* kept = gm_make<GM_SolidUserFacets>(kept_facets_of(*box));
    auto* twin = gm_make<GM_SolidUserFacets>(kept_facets_of(*box));
    // The twin comes from a second, separate computation, so equality has to compare contents. An
    // item of another kind is unequal whichever side asks, even with the same shape.
    EXPECT_TRUE(kept->isEqualTo(*twin));
    EXPECT_FALSE(kept->isEqualTo(*box));
    EXPECT_FALSE(box->isEqualTo(*kept));
    gm_destroy(box);
    EXPECT_NEAR(volume_in(*GM_Item::computeFacets(*kept, GM_FacetRequest{})), 6e6, 1e-3);
    const D3_Limits limits = GM_Item::limitsUnder(*kept, D3_Transform());
    EXPECT_DOUBLE_EQ(limits.minX(), -50);
    EXPECT_DOUBLE_EQ(limits.maxZ(), 150);
    D3_Transform shift;
    shift.translate(D3_Vector(10, 0, 0));
    // The transform applies to the answer only: 50 + 10 = 60.
    EXPECT_DOUBLE_EQ(kept->limits(shift).maxX(), 60);
    ASSERT_NE(kept->userFacets(), nullptr);
    // Two calls give the same pointer, so the item hands out the structure it holds and does not
    // build a new one per call.
    EXPECT_EQ(kept->userFacets(), kept->userFacets());

    // A copy gets its own id and its own structure, yet compares equal, so the id takes no part in
    // equality. Separate structures let copy and original be destroyed in either order.
    GM_Item* copied = kept->copy();
    EXPECT_NE(copied->id(), kept->id());
    EXPECT_TRUE(copied->isEqualTo(*kept));
    EXPECT_NE(dynamic_cast<GM_3DItem*>(copied)->userFacets(), kept->userFacets());
    gm_destroy(copied);
    gm_destroy(kept);
    gm_destroy(twin);
    EXPECT_TRUE(messages().empty());
}

// Two items, one kept with surfaces and one without, are each asked both ways, which covers all
// four pairings.
TEST_F(UserFacetsTest, ARequestGetsSurfacesOnlyWhenItAsksAndTheKeptStructureStays) {
    auto* box = gm_make<GM_Block>(10, 10, 10);
    auto* with = gm_make<GM_SolidUserFacets>(kept_facets_of(*box, true));
    auto* without = gm_make<GM_SolidUserFacets>(kept_facets_of(*box, false));
    GM_FacetRequest surfaces;
    surfaces.setWantsSurfaces(true);
    struct RequestCase {
        GM_SolidUserFacets* item;
        bool kept_surfaces;
    };
    for (const RequestCase c : {RequestCase{with, true}, RequestCase{without, false}}) {
        for (const bool wanted : {false, true}) {
            GM_FacetRequest request;
            request.setWantsSurfaces(wanted);
            std::unique_ptr<GM_FacetStructure> made = c.item->calcFacets(request);
            // The result follows the request, not the kept state: surfaces are left out of a
            // structure that has them and supplied for one kept without.
            EXPECT_EQ(dynamic_cast<GM_Facets&>(*made).hasSurfaces(), wanted);
            EXPECT_NEAR(volume_in(*made), 1000, 1e-9);
            // Checked after each request, so a calcFacets that changed the held structure in place
            // would be caught.
            EXPECT_EQ(dynamic_cast<const GM_Facets&>(*c.item->userFacets()).hasSurfaces(), c.kept_surfaces);
        }
    }
    gm_destroy(with);
    gm_destroy(without);
    gm_destroy(box);
}

TEST_F(UserFacetsTest, KindsNamesPrintoutsAndMembers) {
    auto* box = gm_make<GM_Block>(1, 1, 1);
    auto* straight = gm_make<GM_Straight>(D3_Point(0, 0, 0), D3_Point(1, 0, 0));
    struct KindCase {
        GM_3DItem* item;
        int32_t code;
        std::string_view name;
        std::string_view class_name;
        int32_t base;
    };
    // Each kind needs a matching structure to stay silent: solid facets for the complex and solid
    // kinds, a curve's for the geometry kind. An empty GM_CompFacets is accepted by the aggregate.
    const KindCase cases[] = {
        {gm_make<GM_AggregateUserFacets>(std::make_unique<GM_CompFacets>()), 8, "afacs", "GM_AggregateUserFacets", 4},
        {gm_make<GM_ComplexUserFacets>(kept_facets_of(*box)), 13, "cfacs", "GM_ComplexUserFacets", 9},
        {gm_make<GM_3DGeomUserFacets>(kept_facets_of(*straight)), 45, "gfacs", "GM_3DGeomUserFacets", 37},
        {gm_make<GM_SolidUserFacets>(kept_facets_of(*box)), 36, "sfacs", "GM_SolidUserFacets", 14},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.item->typeCode(), c.code);
        EXPECT_EQ(c.item->shortName(), c.name);
        EXPECT_TRUE(c.item->isOfType(54));
        // The base code differs per kind, while 54 is answered by all four rows and 50 by none.
        EXPECT_TRUE(c.item->isOfType(c.base));
        EXPECT_FALSE(c.item->isOfType(50));
        EXPECT_EQ(c.item->state(), 1);
        EXPECT_EQ(text_of(*c.item), "object " + std::to_string(c.item->id()) + " is " + std::string(c.class_name));
        // Strictly greater, because the item counts itself on top of the structure it holds.
        EXPECT_GT(c.item->memoryUse(), c.item->userFacets()->memoryUsage());
        EXPECT_FALSE(c.item->hasHoles());
        // These items take no members: the call gives 1, where a successful add gives 0. The box
        // therefore stays with the test and can be offered again in the next round.
        EXPECT_EQ(GM_Item::addMember(*c.item, *box, nullptr), 1);
        gm_destroy(c.item);
    }
    gm_destroy(box);
    gm_destroy(straight);
    EXPECT_TRUE(messages().empty());
}

TEST_F(UserFacetsTest, AStructureOfTheWrongKindIsReportedAndKept) {
    auto* box = gm_make<GM_Block>(1, 1, 1);
    auto* straight = gm_make<GM_Straight>(D3_Point(0, 0, 0), D3_Point(1, 0, 0));
    auto three_parts = std::make_unique<GM_CompFacets>();
    // Unit blocks at 0, 10 and 20 span -0.5 to 0.5, 9.5 to 10.5 and 19.5 to 20.5, so the three
    // parts stay separate.
    for (const double x : {0.0, 10.0, 20.0}) {
        auto* moved = gm_make<GM_Transform>();
        moved->shift(x, 0, 0);
        std::unique_ptr<GM_FacetStructure> part = kept_facets_of(*box);
        part->transform(moved->transform());
        three_parts->addSubstructure(std::move(part), 0, 0.1);
        gm_destroy(moved);
    }
    // A braced list is evaluated left to right, so the messages below arrive in the order of these
    // rows.
    GM_Item* made[] = {
        gm_make<GM_SolidUserFacets>(kept_facets_of(*straight)),
        gm_make<GM_3DGeomUserFacets>(kept_facets_of(*box)),
        gm_make<GM_ComplexUserFacets>(std::move(three_parts)),
    };
    // An ASSERT, since the next lines index the list and must not run on a shorter one.
    ASSERT_EQ(messages().size(), 3u);
    EXPECT_EQ(messages()[0].text, "Internal fault detected, please report: GM_SolidUserFacets:20");
    EXPECT_EQ(messages()[1].text, "Internal fault detected, please report: GM_3DGeomUserFacets:20");
    EXPECT_EQ(messages()[2].text, "Internal fault detected, please report: GM_ComplexUserFacets:23");
    // Three unit blocks still measure 3, so the reported structure was neither dropped nor cut
    // down.
    EXPECT_NEAR(volume_in(*GM_Item::computeFacets(*made[2], GM_FacetRequest{})), 3, 1e-9);
    for (GM_Item* item : made) gm_destroy(item);
    gm_destroy(box);
    gm_destroy(straight);
}

// The straight reaches x = 100 and the block only x = 5, so a maxX of 5 proves that the line was
// left behind.
TEST_F(UserFacetsTest, InTheSolidTreeOnlyTheSolidPartRemains) {
    auto* assembly = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    ASSERT_EQ(GM_Item::addMember(*assembly, *gm_make<GM_Block>(10, 10, 10), nullptr), 0);
    ASSERT_EQ(GM_Item::addMember(*assembly, *gm_make<GM_Straight>(D3_Point(0, 0, 0), D3_Point(100, 0, 0)), nullptr),
              0);
    auto* aggregate = gm_make<GM_AggregateUserFacets>(kept_facets_of(*assembly));
    aggregate->setLabel(5);
    // copyForSolidTree returns a raw pointer that the caller must own, or null when there is
    // nothing solid.
    std::unique_ptr<GM_Item> solid(aggregate->copyForSolidTree());
    auto* solid_facets = dynamic_cast<GM_SolidUserFacets*>(solid.get());
    ASSERT_NE(solid_facets, nullptr);
    // The label 5 set on the aggregate is not carried over to the solid.
    EXPECT_EQ(solid_facets->label(), 0);
    const auto& held = dynamic_cast<const GM_Facets&>(*solid_facets->userFacets());
    EXPECT_TRUE(held.isSolid());
    EXPECT_EQ(held.normalisationStage(), 2u);
    EXPECT_NEAR(volume_in(held), 1000, 1e-9);
    EXPECT_NEAR(held.limits().maxX(), 5, 1e-9);

    auto* small_box = gm_make<GM_Block>(2, 2, 2);
    auto* complex = gm_make<GM_ComplexUserFacets>(kept_facets_of(*small_box));
    std::unique_ptr<GM_Item> from_complex(complex->copyForSolidTree());
    EXPECT_NE(dynamic_cast<GM_SolidUserFacets*>(from_complex.get()), nullptr);
    auto* straight = gm_make<GM_Straight>(D3_Point(0, 0, 0), D3_Point(1, 0, 0));
    auto* geometry = gm_make<GM_3DGeomUserFacets>(kept_facets_of(*straight));
    // A lone straight has no solid part, so there is no item to return.
    EXPECT_EQ(geometry->copyForSolidTree(), nullptr);
    // Member 0 is the block, which was added first. An item that is already solid comes back as an
    // equal copy.
    auto* kept_solid = gm_make<GM_SolidUserFacets>(kept_facets_of(assembly->member(0)));
    std::unique_ptr<GM_Item> from_solid(kept_solid->copyForSolidTree());
    EXPECT_TRUE(from_solid->isEqualTo(*kept_solid));

    // The block and straight inside the assembly go with its tree. The items below were never
    // members, so each is destroyed on its own.
    destroy_tree(assembly);
    for (GM_Item* item : {static_cast<GM_Item*>(aggregate), static_cast<GM_Item*>(complex),
                          static_cast<GM_Item*>(geometry), static_cast<GM_Item*>(kept_solid),
                          static_cast<GM_Item*>(small_box), static_cast<GM_Item*>(straight)}) {
        gm_destroy(item);
    }
}

// The 2 x 2 x 20 bar sticks out 5 at both ends of the 10 cube, so it cuts right through and
// removes 2 * 2 * 10 = 40, leaving 960. hasHoles() is true for the difference but false for its
// facets, although the volume shows the cut is still there.
TEST_F(UserFacetsTest, FacetsOfADifferenceHaveNoHoles) {
    auto* difference = gm_make<GM_SolidCombination>(GM_DIFFERENCE);
    ASSERT_EQ(GM_Item::addMember(*difference, *gm_make<GM_Block>(10, 10, 10), nullptr), 0);
    ASSERT_EQ(GM_Item::addMember(*difference, *gm_make<GM_Block>(2, 2, 20), nullptr), 0);
    ASSERT_TRUE(difference->hasHoles());
    auto* kept = gm_make<GM_SolidUserFacets>(kept_facets_of(*difference));
    EXPECT_FALSE(kept->hasHoles());
    EXPECT_NEAR(volume_in(*kept->userFacets()), 960, 1e-9);
    destroy_tree(difference);
    gm_destroy(kept);
}

}  // namespace
