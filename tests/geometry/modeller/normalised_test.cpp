/*
 * Exercises the four item kinds that hold a single member and give its faceting in normalised
 * form. The tolerances live on the normalising item and are applied whenever it is faceted, while
 * the member's own faceting stays as it was. How much work is left depends on the stage the
 * member's facets have already reached: a union arrives at stage 0, a difference at stage 1. The
 * remaining tests cover which members are accepted, the empty forms, limits, copies and the
 * printout.
 */
#include <gtest/gtest.h>

#include <memory>

#include "compound_fixture.h"
#include "geometry/modeller/gm_3d_geom_normalised.h"
#include "geometry/modeller/gm_aggregate_combination.h"
#include "geometry/modeller/gm_aggregate_normalised.h"
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_comp_facets.h"
#include "geometry/modeller/gm_complex_combination.h"
#include "geometry/modeller/gm_complex_normalised.h"
#include "geometry/modeller/gm_curves.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_solid_combination.h"
#include "geometry/modeller/gm_solid_normalised.h"
#include "modeller_fixture.h"
#include "primitive_checks.h"

namespace {

using gm_testing::add_plain;
using gm_testing::add_shifted;
using gm_testing::destroy_tree;
using gm_testing::facets_of;
using gm_testing::text_of;
using NormalisedTest = gm_testing::ModellerTest;

// The centred cube of side 10 and the cube moved by (5, 5, 5), combined.
GM_SolidCombination* two_cubes(int32_t operation) {
    auto* combination = gm_make<GM_SolidCombination>(operation);
    // The order matters for a difference: the centred cube comes first and the shifted one is
    // taken away from it.
    add_plain(*combination, *gm_make<GM_Block>(10, 10, 10));
    add_shifted(*combination, *gm_make<GM_Block>(10, 10, 10), 5, 5, 5);
    return combination;
}

// Puts a normalising item above the member. The first value is the distance tolerance and the
// second the tangent angle in degrees.
GM_SolidNormalised* normalised(GM_Item& member, double tolerance, double angle) {
    auto* item = gm_make<GM_SolidNormalised>();
    item->setNormalisationTolerance(tolerance);
    item->setTangentTolerance(angle);
    add_plain(*item, member);
    return item;
}

std::unique_ptr<GM_Facets> simple_facets_of(GM_Item& item) {
    std::unique_ptr<GM_FacetStructure> facets = facets_of(item);
    EXPECT_TRUE(facets->isSimple());
    return std::unique_ptr<GM_Facets>(dynamic_cast<GM_Facets*>(facets.release()));
}

int32_t visible_edges(const GM_Facets& facets) {
    int32_t count = 0;
    for (int32_t e = 0; e < facets.numberOfEdges(); ++e) count += facets.edge(e).type == gm_edge_visible ? 1 : 0;
    return count;
}

TEST_F(NormalisedTest, AUnionRunsBothStagesWithTheItemsTolerances) {
    // Tops in one plane: the edges the union lays across it are not bends.
    auto* both = gm_make<GM_SolidCombination>(GM_UNION);
    add_plain(*both, *gm_make<GM_Block>(10, 10, 10));
    add_shifted(*both, *gm_make<GM_Block>(10, 10, 10), 5, 5, 0);
    // Both items share one union as their member and differ only in the angle, so a difference in
    // the edges can come from nothing else.
    GM_SolidNormalised* drawn = normalised(*both, 1e-6, 0);
    GM_SolidNormalised* smooth = normalised(*both, 1e-6, 5);
    std::unique_ptr<GM_Facets> drawn_facets = simple_facets_of(*drawn);
    std::unique_ptr<GM_Facets> smooth_facets = simple_facets_of(*smooth);
    EXPECT_EQ(drawn_facets->normalisationStage(), 2U);
    // isEqual() holds although the two differ in how many edges are visible, so it says nothing
    // about edge types; those are compared by counting.
    EXPECT_TRUE(drawn_facets->isEqual(*smooth_facets));
    // Without a tangent tolerance every edge the union laid is drawn.
    EXPECT_GT(visible_edges(*drawn_facets), visible_edges(*smooth_facets));

    // Changing the item's tolerance changes its next faceting only.
    drawn->setTangentTolerance(5);
    // The item is faceted anew here. The structure in drawn_facets was made earlier and is not
    // touched by the new angle.
    EXPECT_EQ(visible_edges(*simple_facets_of(*drawn)), visible_edges(*smooth_facets));
    // The union itself still facets at stage 0: normalising works on the result and leaves no
    // trace in the member.
    EXPECT_EQ(simple_facets_of(*both)->normalisationStage(), 0U);
    // Nodes alike whatever their tolerances and members.
    GM_SolidNormalised* other = normalised(*gm_make<GM_Block>(1, 1, 1), 3, 4);
    // The comparison ignores both the tolerances, 3 and 4 against 1e-6 and 5, and the member, a
    // block against a union.
    EXPECT_TRUE(drawn->isEqualTo(*other));
    destroy_tree(other);
    destroy_tree(drawn);
    destroy_tree(smooth);
}

TEST_F(NormalisedTest, ADifferenceOnlyRunsStageTwoWithItsOwnAngle) {
    GM_SolidCombination* difference = two_cubes(GM_DIFFERENCE);
    std::unique_ptr<GM_Facets> expected = simple_facets_of(*difference);
    // The comparison below rests on this: the difference comes out with stage 1 already done, so
    // running stage 2 by hand gives what the item should give.
    ASSERT_EQ(expected->normalisationStage(), 1U);
    expected->normalise(1e-6, 95, 2);
    // Stage 1 with this tolerance would pull the cubes' corners together.
    GM_SolidNormalised* item = normalised(*difference, 6, 95);
    std::unique_ptr<GM_Facets> facets = simple_facets_of(*item);
    EXPECT_TRUE(facets->isEqual(*expected));
    EXPECT_EQ(visible_edges(*facets), visible_edges(*expected));
    // The overlap of 5 * 5 * 5 is taken from the cube of 1000, which leaves 875.
    EXPECT_NEAR(gm_testing::mass_of(*item).volume, 875, 1e-9);

    GM_SolidNormalised* union_item = normalised(*two_cubes(GM_UNION), 6, 95);
    EXPECT_FALSE(simple_facets_of(*union_item)->isEqual(*expected));
    destroy_tree(item);
    destroy_tree(union_item);
}

TEST_F(NormalisedTest, EachKindTakesOneMemberOfItsOwnFamily) {
    auto* solid = gm_make<GM_SolidNormalised>();
    auto* geometry = gm_make<GM_3DGeomNormalised>();
    auto* aggregate = gm_make<GM_AggregateNormalised>();
    auto* complex = gm_make<GM_ComplexNormalised>();
    auto* block = gm_make<GM_Block>(1, 1, 1);
    auto* straight = gm_make<GM_Straight>(D3_Point(0, 0, 0), D3_Point(1, 0, 0));
    auto* assembly = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    auto* complex_combination = gm_make<GM_ComplexCombination>();
    // One row for each kind: a member it takes, one it refuses, and its code, short name and
    // family code.
    struct Case {
        GM_Item* item;
        GM_Item* accepted;
        GM_Item* refused;
        int32_t code;
        std::string_view name;
        int32_t family;
    };
    for (const Case& c : {Case{solid, block, straight, 34, "snorm", 14}, Case{geometry, straight, block, 43, "gnorm", 37},
                          Case{aggregate, assembly, block, 6, "anorm", 4},
                          Case{complex, complex_combination, assembly, 11, "cnorm", 9}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.item->typeCode(), c.code);
        EXPECT_EQ(c.item->shortName(), c.name);
        // Besides its own code, each kind answers to 53, which the four share, and to the code of
        // its family; the member it accepts belongs to that family.
        for (const int32_t code : {c.code, 53, c.family, 3, 1}) EXPECT_TRUE(c.item->isOfType(code)) << code;
        EXPECT_FALSE(c.item->isOfType(51));
        EXPECT_TRUE(c.item->isValid());
        // Asked while the item is still empty, so the refusal can only be due to the kind of the
        // member. After the add, even the right kind is refused because the single place is taken.
        EXPECT_FALSE(c.item->acceptsMember(*c.refused));
        EXPECT_EQ(add_plain(*c.item, *c.accepted), 0);
        EXPECT_FALSE(c.item->acceptsMember(*c.accepted));
        // The setters return 0 when the item keeps the value. A plain block, tried after the loop,
        // returns 1.
        EXPECT_EQ(dynamic_cast<GM_3DItem*>(c.item)->setNormalisationTolerance(0.5), 0);
        EXPECT_EQ(dynamic_cast<GM_3DItem*>(c.item)->setTangentTolerance(10), 0);
    }
    EXPECT_EQ(block->setNormalisationTolerance(0.5), 1);
    EXPECT_EQ(block->setTangentTolerance(0.5), 1);
    EXPECT_EQ(solid->normalisationTolerance(), 0.5);
    EXPECT_EQ(solid->tangentTolerance(), 10);
    // Each member made above hangs from exactly one of these four, so no item needs a call of its
    // own.
    for (GM_Item* item : std::initializer_list<GM_Item*>{solid, geometry, aggregate, complex}) destroy_tree(item);
}

TEST_F(NormalisedTest, WithoutItsMemberEachKindGivesItsEmptyForm) {
    auto* aggregate = gm_make<GM_AggregateNormalised>();
    // The aggregate kind gives an empty composite structure, the other three an empty simple one,
    // so a caller can rely on the form even when there is no member.
    std::unique_ptr<GM_FacetStructure> parts = facets_of(*aggregate, true);
    EXPECT_TRUE(parts->isComposite());
    EXPECT_TRUE(parts->isEmpty());
    gm_destroy(aggregate);
    GM_Item* others[] = {gm_make<GM_SolidNormalised>(), gm_make<GM_ComplexNormalised>(),
                         gm_make<GM_3DGeomNormalised>()};
    for (GM_Item* item : others) {
        std::unique_ptr<GM_FacetStructure> facets = facets_of(*item, true);
        // This must stop the test on failure, as the reference cast below throws for another kind
        // of structure.
        ASSERT_TRUE(facets->isSimple());
        EXPECT_TRUE(facets->isEmpty());
        // Surfaces were asked for, and the structure says it has them even though it is empty.
        EXPECT_TRUE(dynamic_cast<GM_Facets&>(*facets).hasSurfaces());
        gm_destroy(item);
    }
}

TEST_F(NormalisedTest, LimitsHolesAndFacetsAreTheMembers) {
    auto* aggregate = gm_make<GM_AggregateNormalised>();
    auto* assembly = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    add_shifted(*assembly, *gm_make<GM_Block>(10, 10, 10), 100, 0, 0);
    add_plain(*assembly, *two_cubes(GM_DIFFERENCE));
    add_shifted(*aggregate, *assembly, 0, 0, 7);
    D3_Transform shift;
    shift.translate(D3_Vector(1, 0, 0));
    // The moved block spans x 95 to 105 and the difference starts at x -5; the extra shift of 1
    // gives -4 and 106. The lowest z is -5, raised by the link's 7 to 2.
    const D3_Limits box = aggregate->limits(shift);
    EXPECT_EQ(box.minX(), -4);
    EXPECT_EQ(box.maxX(), 106);
    EXPECT_EQ(box.minZ(), 2);
    EXPECT_TRUE(aggregate->hasHoles());
    std::unique_ptr<GM_FacetStructure> facets = facets_of(*aggregate);
    ASSERT_TRUE(facets->isComposite());
    // The assembly's two members stay separate: one substructure for the block and one for the
    // difference.
    EXPECT_EQ(dynamic_cast<GM_CompFacets&>(*facets).numberOfSubstructures(), 2);
    // The centred cube's top at 5 plus the link's 7. The subtracted cube reaches z 10, and
    // counting it would give 17.
    EXPECT_EQ(facets->limits().maxZ(), 12);

    // The invalid block lies below the normalising item, and the problem is reported once, not
    // again by the item above.
    auto* invalid = normalised(*gm_make<GM_Block>(1, -1, 1), 1e-6, 5);
    EXPECT_TRUE(facets_of(*invalid)->isEmpty());
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages()[0].code, 2200);
    destroy_tree(aggregate);
    destroy_tree(invalid);
}

TEST_F(NormalisedTest, CopiesAndSolidTreeStandIns) {
    auto* aggregate = gm_make<GM_AggregateNormalised>();
    auto* complex = gm_make<GM_ComplexNormalised>();
    auto* solid = gm_make<GM_SolidNormalised>();
    auto* geometry = gm_make<GM_3DGeomNormalised>();
    // Each item gets values other than the defaults, so that a copy which failed to carry them
    // over would be noticed.
    for (GM_3DItem* item : std::initializer_list<GM_3DItem*>{aggregate, complex, solid, geometry}) {
        item->setNormalisationTolerance(0.25);
        item->setTangentTolerance(12);
        item->setLabel(6);
    }
    add_plain(*solid, *gm_make<GM_Block>(1, 1, 1));
    for (const GM_Item* item : std::initializer_list<const GM_Item*>{aggregate, complex, solid}) {
        SCOPED_TRACE(item->shortName());
        auto* stand_in = dynamic_cast<GM_SolidNormalised*>(item->copyForSolidTree());
        ASSERT_NE(stand_in, nullptr);
        EXPECT_EQ(stand_in->normalisationTolerance(), 0.25);
        EXPECT_EQ(stand_in->tangentTolerance(), 12);
        EXPECT_EQ(stand_in->label(), item == solid ? 6 : 0);
        // This holds for the solid item too, although it has a block: members are not copied
        // along.
        EXPECT_EQ(stand_in->numberOfMembers(), 0);
        gm_destroy(stand_in);
    }
    // The geometry kind has no counterpart in a solid tree and gives null, so callers must check
    // the result. An ordinary copy() works and keeps kind, label and tolerances.
    EXPECT_EQ(geometry->copyForSolidTree(), nullptr);
    auto* copy = dynamic_cast<GM_3DGeomNormalised*>(geometry->copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->tangentTolerance(), 12);
    EXPECT_EQ(copy->label(), 6);
    // These four never had a member, so destroying the item alone is enough; the solid one holds a
    // block and needs its tree taken down.
    for (GM_Item* item : std::initializer_list<GM_Item*>{aggregate, complex, geometry, copy}) gm_destroy(item);
    destroy_tree(solid);
}

TEST_F(NormalisedTest, APrintoutHoldsTheMembersThenTheTolerances) {
    auto* block = gm_make<GM_Block>(1, 2, 3);
    GM_SolidNormalised* item = normalised(*block, 1e-6, 5);
    // The member's full printout is nested inside the brackets and the tolerances follow it with
    // no separator. Numbers take the default stream format, so 1e-6 appears as 1e-06.
    EXPECT_EQ(text_of(*item), "object " + std::to_string(item->id()) + " is GM_SolidNormalised[" + text_of(*block) +
                                  "1e-06 5]");
    destroy_tree(item);
}

}  // namespace
