/*
 * Tests sections, items whose first member is the thing being cut and whose later members are
 * cutters applied in order. The four kinds differ in what they take as first member and in the
 * facet container they give, but share one record with the operation and the cut mode. Most tests
 * build a tree with add_member, facet it through GM_Item::computeFacets or mass_of, and compare
 * volumes or limits with hand-worked values. destroy_tree removes a section together with its
 * members, while items that never joined a tree need a gm_destroy of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "compound_fixture.h"
#include "geometry/modeller/gm_3d_geom_section.h"
#include "geometry/modeller/gm_aggregate_combination.h"
#include "geometry/modeller/gm_aggregate_section.h"
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_comp_facets.h"
#include "geometry/modeller/gm_complex_combination.h"
#include "geometry/modeller/gm_complex_section.h"
#include "geometry/modeller/gm_curves.h"
#include "geometry/modeller/gm_cut_surface.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_solid_combination.h"
#include "geometry/modeller/gm_solid_section.h"
#include "geometry/modeller/gm_super_facet.h"
#include "cut_fixture.h"
#include "modeller_fixture.h"
#include "primitive_checks.h"

namespace {

using SectionTest = gm_testing::ModellerTest;
using gm_testing::add_member;
using gm_testing::destroy_tree;
using gm_testing::mass_of;
using gm_testing::text_of;
using gm_testing::volume_in;


// Keeps y >= 0 under an intersection, y <= 0 under a difference.
GM_CutSurface* half_plane_cut() { return gm_testing::cut_surface_through({{0, 0}, {10, 0}}); }

TEST_F(SectionTest, ASectionPrintsItsRecordAndNothingElse) {
    auto* section = gm_make<GM_SolidSection>(GM_DIFFERENCE, GM_CUTALL);
    add_member(*section, *gm_make<GM_Block>(100, 100, 100));
    const std::string id = std::to_string(section->id());
    // The block just added does not appear: the text holds the record alone.
    EXPECT_EQ(text_of(*section), "object " + id + " is GM_SolidSection[GM_Section[GM_DIFFERENCE GM_CUTALL]]");
    // Mode 5 has no name and prints as nothing. The blank before the bracket shows that the
    // separator belongs to the operation's name, so an unknown operation such as 7 below prints
    // neither name nor blank.
    auto* odd = gm_make<GM_3DGeomSection>(GM_INTERSECTION, 5);
    EXPECT_EQ(text_of(*odd), "object " + std::to_string(odd->id()) + " is GM_3DGeomSection[GM_Section[GM_INTERSECTION ]]");
    auto* only_solids = gm_make<GM_AggregateSection>(7, GM_ONLYSOLIDS);
    EXPECT_EQ(text_of(*only_solids),
              "object " + std::to_string(only_solids->id()) + " is GM_AggregateSection[GM_Section[GM_ONLYSOLIDS]]");
    destroy_tree(section);
    gm_destroy(odd);
    gm_destroy(only_solids);
}

TEST_F(SectionTest, KindsCodesAndNames) {
    struct KindCase {
        GM_Item* section;
        int32_t code;
        std::string_view name;
        int32_t base;
    };
    // The same operation and mode for all four, so that what differs comes from the kind. The last
    // number in a row is a type the kind also answers to, besides its own code and the 52 and 3
    // they have in common.
    const KindCase cases[] = {
        {gm_make<GM_AggregateSection>(2, 0), 7, "asect", 4},
        {gm_make<GM_ComplexSection>(2, 0), 12, "csect", 9},
        {gm_make<GM_SolidSection>(2, 0), 35, "ssect", 14},
        {gm_make<GM_3DGeomSection>(2, 0), 44, "gsect", 37},
    };
    for (const KindCase& c : cases) {
        EXPECT_EQ(c.section->typeCode(), c.code);
        EXPECT_EQ(c.section->shortName(), c.name);
        EXPECT_TRUE(c.section->isOfType(c.code));
        EXPECT_TRUE(c.section->isOfType(52));
        EXPECT_TRUE(c.section->isOfType(c.base));
        EXPECT_TRUE(c.section->isOfType(3));
        EXPECT_FALSE(c.section->isOfType(51));
        // A section without members still counts as valid.
        EXPECT_EQ(c.section->state(), 1);
        // Operation 2 is the intersection, and the two queries exclude each other here.
        EXPECT_TRUE(c.section->isIntersection());
        EXPECT_FALSE(c.section->isSubtraction());
        EXPECT_GT(c.section->memoryUse(), 0);
        gm_destroy(c.section);
    }
}

TEST_F(SectionTest, AfterTheFirstMemberOnlyCutSurfacesAndSolidsAreTaken) {
    auto* solid = gm_make<GM_SolidSection>(GM_DIFFERENCE, GM_CUTALL);
    auto* straight = gm_make<GM_Straight>(D3_Point(0, 0, 0), D3_Point(1, 0, 0));
    auto* box = gm_make<GM_Block>(1, 1, 1);
    auto* cut = gm_make<GM_CutSurface>();
    auto* combination = gm_make<GM_SolidCombination>(GM_UNION);
    EXPECT_FALSE(solid->acceptsMember(*straight));
    // A cut surface can cut but cannot be what is cut, so it is refused as first member and
    // accepted once the block is in place.
    EXPECT_FALSE(solid->acceptsMember(*cut));
    add_member(*solid, *box);
    EXPECT_TRUE(solid->acceptsMember(*combination));
    EXPECT_TRUE(solid->acceptsMember(*cut));
    EXPECT_FALSE(solid->acceptsMember(*straight));
    // Adding returns 1 on refusal, where a successful add gives 0. The straight therefore stays
    // outside the tree and is destroyed separately below.
    EXPECT_EQ(GM_Item::addMember(*solid, *straight, nullptr), 1);

    auto* aggregate = gm_make<GM_AggregateSection>(GM_INTERSECTION, GM_CUTALL);
    auto* assembly = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    auto* second_assembly = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    // The block is turned away only because the first place is still empty. Once the assembly
    // fills it, the block is welcome as a cutter and a second assembly is not.
    EXPECT_FALSE(aggregate->acceptsMember(*box));
    add_member(*aggregate, *assembly);
    EXPECT_FALSE(aggregate->acceptsMember(*second_assembly));
    EXPECT_TRUE(aggregate->acceptsMember(*box));

    auto* geometry = gm_make<GM_3DGeomSection>(GM_INTERSECTION, GM_CUTALL);
    EXPECT_TRUE(geometry->acceptsMember(*straight));
    EXPECT_FALSE(geometry->acceptsMember(*box));
    auto* complex = gm_make<GM_ComplexSection>(GM_INTERSECTION, GM_CUTALL);
    EXPECT_TRUE(complex->acceptsMember(*gm_make<GM_ComplexCombination>()));

    destroy_tree(complex);
    destroy_tree(geometry);
    destroy_tree(aggregate);
    destroy_tree(solid);
    // These were offered to a section but never added, so no destroy_tree reached them. The block
    // and the first assembly are already gone with their sections.
    for (GM_Item* item : {static_cast<GM_Item*>(straight), static_cast<GM_Item*>(cut),
                          static_cast<GM_Item*>(combination), static_cast<GM_Item*>(second_assembly)}) {
        gm_destroy(item);
    }
}

TEST_F(SectionTest, EqualityCopiesAndSolidTrees) {
    auto* a = gm_make<GM_SolidSection>(GM_DIFFERENCE, GM_CUTALL);
    auto* b = gm_make<GM_SolidSection>(GM_DIFFERENCE, GM_CUTALL);
    auto* c = gm_make<GM_SolidSection>(GM_INTERSECTION, GM_CUTALL);
    auto* d = gm_make<GM_ComplexSection>(GM_DIFFERENCE, GM_CUTALL);
    add_member(*a, *gm_make<GM_Block>(1, 1, 1));
    add_member(*a, *half_plane_cut());
    // a has two members and b none, yet they are equal: the comparison looks at the kind and the
    // record, not at the members. c differs by operation and d by kind.
    EXPECT_TRUE(a->isEqualTo(*b));
    EXPECT_FALSE(a->isEqualTo(*c));
    EXPECT_FALSE(a->isEqualTo(*d));

    a->setLabel(9);
    // The copy takes over the record and the label but none of the members, and it gets a new id.
    GM_Item* copied = a->copy();
    EXPECT_TRUE(copied->isEqualTo(*a));
    EXPECT_EQ(copied->numberOfMembers(), 0);
    EXPECT_EQ(copied->label(), 9);
    EXPECT_NE(copied->id(), a->id());
    // The copy's record is its own: it facets without members.
    EXPECT_TRUE(GM_Item::computeFacets(*copied, GM_FacetRequest{})->isEmpty());

    auto* aggregate = gm_make<GM_AggregateSection>(GM_INTERSECTION, GM_ONLYSOLIDS);
    aggregate->setLabel(4);
    // The result belongs to the caller, hence the unique_ptr. An aggregate section turns into a
    // solid section with the same operation and mode, but the label 4 is not carried over.
    std::unique_ptr<GM_Item> solid(aggregate->copyForSolidTree());
    auto* solid_section = dynamic_cast<GM_SolidSection*>(solid.get());
    ASSERT_NE(solid_section, nullptr);
    EXPECT_EQ(solid_section->operation(), GM_INTERSECTION);
    EXPECT_EQ(solid_section->cutMode(), GM_ONLYSOLIDS);
    EXPECT_EQ(solid_section->label(), 0);
    std::unique_ptr<GM_Item> from_complex(d->copyForSolidTree());
    EXPECT_NE(dynamic_cast<GM_SolidSection*>(from_complex.get()), nullptr);
    auto* geometry = gm_make<GM_3DGeomSection>(GM_INTERSECTION, GM_CUTALL);
    // A section of curves has no counterpart in a solid tree, so the answer is null and callers
    // must check for it.
    EXPECT_EQ(geometry->copyForSolidTree(), nullptr);
    std::unique_ptr<GM_Item> from_solid(b->copyForSolidTree());
    EXPECT_TRUE(from_solid->isEqualTo(*b));

    destroy_tree(a);
    for (GM_Item* item : {static_cast<GM_Item*>(b), static_cast<GM_Item*>(c), static_cast<GM_Item*>(d), copied,
                          static_cast<GM_Item*>(aggregate), static_cast<GM_Item*>(geometry)}) {
        gm_destroy(item);
    }
}

TEST_F(SectionTest, CutsApplyInMemberOrderEachWithItsPlacing) {
    // Box 100 cubed about the origin: keep y >= 0, then x >= 20 (a cutter
    // placed by its transform), then the two slabs x 20..30 and 40..50 of a
    // solid combination moved down to y <= 20.
    auto* section = gm_make<GM_SolidSection>(GM_INTERSECTION, GM_CUTALL);
    add_member(*section, *gm_make<GM_Block>(100, 100, 100));
    // Measuring after each added member also shows that facets worked out earlier are not reused
    // once the tree has changed.
    EXPECT_NEAR(mass_of(*section).volume, 1e6, 1e-3);
    add_member(*section, *half_plane_cut());
    EXPECT_NEAR(mass_of(*section).volume, 5e5, 1e-3);
    // The cutter spans x from 20 to 120 after the shift. Of the half box that leaves 30 · 50 · 100
    // = 150000.
    ASSERT_EQ(gm_testing::add_shifted(*section, *gm_make<GM_Block>(100, 100, 100), 70, 0, 0), 0);
    EXPECT_NEAR(mass_of(*section).volume, 1.5e5, 1e-3);
    auto* combination = gm_make<GM_SolidCombination>(GM_UNION);
    ASSERT_EQ(gm_testing::add_shifted(*combination, *gm_make<GM_Block>(10, 100, 100), 25, 0, 0), 0);
    ASSERT_EQ(gm_testing::add_shifted(*combination, *gm_make<GM_Block>(10, 100, 100), 45, 0, 0), 0);
    // The shift applies on top of the slabs' own placings. Their y range of -50 to 50 becomes -80
    // to 20, and with y >= 0 kept from before, each slab leaves 10 · 20 · 100.
    ASSERT_EQ(gm_testing::add_shifted(*section, *combination, 0, -30, 0), 0);
    EXPECT_NEAR(mass_of(*section).volume, 2 * 10 * 20 * 100, 1e-3);

    // The section's limits are its first member's, whatever the cuts remove.
    const D3_Limits box = section->limits(D3_Transform());
    // The material left lies within x 20 to 50 and y 0 to 20, but the limits are still those of
    // the whole block. They bound the result without being tight.
    EXPECT_DOUBLE_EQ(box.minX(), -50);
    EXPECT_DOUBLE_EQ(box.maxY(), 50);
    destroy_tree(section);
    EXPECT_TRUE(messages().empty());
}

TEST_F(SectionTest, ACutterFacetsWithItsLabelMap) {
    auto* section = gm_make<GM_SolidSection>(GM_DIFFERENCE, GM_CUTALL);
    add_member(*section, *gm_make<GM_Block>(100, 100, 100));
    auto* cutter = gm_make<GM_Block>(100, 100, 100);
    cutter->setLabel(3);
    ASSERT_EQ(gm_testing::add_shifted(*section, *cutter, 50, 0, 0), 0);
    // Members count from 0, so instance 1 is the cutter. The map multiplies by 2 and adds 100:
    // label 3 becomes 2 · 3 + 100 = 106, which is searched for below.
    dynamic_cast<GM_3DInstance&>(section->memberInstance(1)).setLabelMap(2, 100);
    std::unique_ptr<GM_FacetStructure> made = GM_Item::computeFacets(*section, GM_FacetRequest{});
    auto* facets = dynamic_cast<GM_Facets*>(made.get());
    ASSERT_NE(facets, nullptr);
    // The shifted cutter covers x from 0 to 100 and so removes half of the block.
    EXPECT_NEAR(volume_in(*facets), 5e5, 1e-3);
    bool relabelled = false;
    // It is enough for one facet to carry the mapped label; those that come from the block itself
    // do not need to.
    for (int32_t i = 0; i < facets->numberOfFacets(); ++i) relabelled = relabelled || facets->facet(i).label() == 106;
    EXPECT_TRUE(relabelled);
    destroy_tree(section);
}

TEST_F(SectionTest, EmptyAndInvalidCuttersAndMembers) {
    // A degenerate cutter has empty facets: an intersection with it is empty,
    // a difference keeps everything; neither sends a message.
    for (const int32_t operation : {GM_INTERSECTION, GM_DIFFERENCE}) {
        // The block of size 0 is accepted as a member and simply contributes no facets.
        // Intersecting with nothing leaves nothing, and subtracting nothing leaves the full 1e6.
        auto* section = gm_make<GM_SolidSection>(operation, GM_CUTALL);
        add_member(*section, *gm_make<GM_Block>(100, 100, 100));
        add_member(*section, *gm_make<GM_Block>(0, 0, 0));
        EXPECT_NEAR(mass_of(*section).volume, operation == GM_INTERSECTION ? 0 : 1e6, 1e-3);
        destroy_tree(section);
    }
    EXPECT_TRUE(messages().empty());
    // An invalid first member: empty facets after 2200, which the cuts leave.
    auto* section = gm_make<GM_SolidSection>(GM_DIFFERENCE, GM_CUTALL);
    add_member(*section, *gm_make<GM_Block>(-1, 1, 1));
    add_member(*section, *half_plane_cut());
    EXPECT_TRUE(GM_Item::computeFacets(*section, GM_FacetRequest{})->isEmpty());
    // Exactly one message: applying the cut to the empty facets adds none of its own.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].code, 2200);
    destroy_tree(section);
}

TEST_F(SectionTest, OnlySolidsLetsCurvesPassWhole) {
    // A complex item of the box 100 cubed and a straight across y; the cut
    // keeps y >= 0.
    struct ModeCase {
        int32_t mode;
        double straight_min_y;
    };
    // Mode 5 is not a named mode and behaves like GM_CUTALL: the straight is clipped at y = 0.
    // Under GM_ONLYSOLIDS it keeps its full length from -40.
    for (const ModeCase c : {ModeCase{GM_ONLYSOLIDS, -40}, ModeCase{GM_CUTALL, 0}, ModeCase{5, 0}}) {
        SCOPED_TRACE(c.mode);
        auto* complex = gm_make<GM_ComplexCombination>();
        add_member(*complex, *gm_make<GM_Block>(100, 100, 100));
        add_member(*complex, *gm_make<GM_Straight>(D3_Point(0, -40, 0), D3_Point(0, 40, 0)));
        auto* section = gm_make<GM_ComplexSection>(GM_INTERSECTION, c.mode);
        add_member(*section, *complex);
        add_member(*section, *half_plane_cut());
        std::unique_ptr<GM_FacetStructure> made = GM_Item::computeFacets(*section, GM_FacetRequest{});
        auto* composite = dynamic_cast<GM_CompFacets*>(made.get());
        ASSERT_NE(composite, nullptr);
        // The curves come first and the solid second, although the block was added before the
        // straight. The indexes below rely on that order.
        ASSERT_EQ(composite->numberOfSubstructures(), 2);
        // The solid is halved in all three modes, so the mode makes a difference to the curve
        // alone.
        EXPECT_NEAR(volume_in(composite->substructure(1)), 5e5, 1e-3);
        const D3_Limits lines = composite->substructure(0).limits();
        EXPECT_NEAR(lines.minY(), c.straight_min_y, 1e-9);
        EXPECT_NEAR(lines.maxY(), 40, 1e-9);
        destroy_tree(section);
    }

    auto* geometry = gm_make<GM_3DGeomSection>(GM_DIFFERENCE, GM_ONLYSOLIDS);
    add_member(*geometry, *gm_make<GM_Straight>(D3_Point(0, -40, 0), D3_Point(0, 40, 0)));
    add_member(*geometry, *half_plane_cut());
    // The straight lies wholly inside this block, so a difference that cut curves would remove it
    // entirely. In this mode it passes both cutters whole.
    add_member(*geometry, *gm_make<GM_Block>(100, 100, 100));
    std::unique_ptr<GM_FacetStructure> made = GM_Item::computeFacets(*geometry, GM_FacetRequest{});
    EXPECT_NEAR(made->limits().minY(), -40, 1e-9);
    EXPECT_NEAR(made->limits().maxY(), 40, 1e-9);
    destroy_tree(geometry);
}

TEST_F(SectionTest, HolesComeFromTheFirstMemberOnly) {
    auto* with_holes = gm_make<GM_SolidCombination>(GM_DIFFERENCE);
    add_member(*with_holes, *gm_make<GM_Block>(10, 10, 10));
    // The thin block is longer than the cube and pierces it, which gives the combination its hole.
    add_member(*with_holes, *gm_make<GM_Block>(1, 1, 20));
    auto* section = gm_make<GM_SolidSection>(GM_INTERSECTION, GM_CUTALL);
    add_member(*section, *with_holes);
    EXPECT_TRUE(section->hasHoles());
    auto* plain = gm_make<GM_SolidSection>(GM_DIFFERENCE, GM_CUTALL);
    add_member(*plain, *gm_make<GM_Block>(10, 10, 10));
    add_member(*plain, *gm_make<GM_Block>(1, 1, 20));
    // The same two blocks, but here the thin one is a cutter of the section. Its hole exists in
    // the facets, yet hasHoles asks the first member only and that is a plain block.
    EXPECT_FALSE(plain->hasHoles());
    destroy_tree(section);
    destroy_tree(plain);
}

TEST_F(SectionTest, TheRecordOwnerIsSetOnce) {
    GM_Section record(GM_DIFFERENCE, GM_CUTALL);
    // Without an owner the record has no members to facet. It reports an internal fault and still
    // returns an empty structure, not null.
    EXPECT_TRUE(record.calcFacets(GM_FacetRequest{})->isEmpty());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Internal fault detected, please report: GM_Section:25");
    auto* section = gm_make<GM_SolidSection>(GM_DIFFERENCE, GM_CUTALL);
    record.setOwner(*section);
    EXPECT_EQ(record.owner(), section);
    // Setting the owner a second time is a fault even when it is the same section.
    record.setOwner(*section);
    EXPECT_EQ(messages().back().text, "Internal fault detected, please report: GM_Section:62");
    // Equality compares the operation and the mode.
    EXPECT_TRUE(record == section->section());
    EXPECT_FALSE(record == GM_Section(GM_INTERSECTION, GM_CUTALL));
    const GM_Section copied(record);
    // The owner is not copied, so a copied record can be given to another section.
    EXPECT_EQ(copied.owner(), nullptr);
    gm_destroy(section);
}

TEST_F(SectionTest, WithoutMembersASectionGivesItsKindsEmptyContainer) {
    auto* aggregate = gm_make<GM_AggregateSection>(GM_DIFFERENCE, GM_CUTALL);
    GM_FacetRequest with_surfaces;
    // Asking for surfaces shows that the request reaches even an empty result: the solid's
    // container below reports that it has them.
    with_surfaces.setWantsSurfaces(true);
    std::unique_ptr<GM_FacetStructure> made = GM_Item::computeFacets(*aggregate, with_surfaces);
    EXPECT_TRUE(made->isComposite());
    EXPECT_TRUE(made->isEmpty());
    auto* solid = gm_make<GM_SolidSection>(GM_DIFFERENCE, GM_CUTALL);
    // The solid kind gives a simple GM_Facets where the aggregate gave a composite. Callers can
    // rely on the container type even when it is empty.
    made = GM_Item::computeFacets(*solid, with_surfaces);
    auto* simple = dynamic_cast<GM_Facets*>(made.get());
    ASSERT_NE(simple, nullptr);
    EXPECT_TRUE(simple->hasSurfaces());
    gm_destroy(aggregate);
    gm_destroy(solid);
}

}  // namespace
