/*
 * Checks how the three kinds of combination turn their members into facets, limits, mass, hole
 * answers, copies and printed text. A solid combination merges its operands into one simple
 * structure, an aggregate keeps its members side by side in a composite, and a complex combination
 * puts its non-solid parts beside one merged solid. The tests build a tree, query it and destroy
 * it: destroy_tree for items joined to members, gm_destroy for loose ones. Several tests also rely
 * on the messages collected so far, so the place of those checks among the queries matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "compound_fixture.h"
#include "geometry/modeller/gm_aggregate_combination.h"
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_comp_facets.h"
#include "geometry/modeller/gm_complex_combination.h"
#include "geometry/modeller/gm_curves.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_solid_combination.h"
#include "modeller_fixture.h"
#include "primitive_checks.h"

namespace {

using gm_testing::add_plain;
using gm_testing::add_shifted;
using gm_testing::destroy_tree;
using gm_testing::facets_of;
using gm_testing::mass_of;
using gm_testing::text_of;
using CombinationsTest = gm_testing::ModellerTest;

// The expectation only records a failure and lets the test go on; the cast to a reference then
// throws std::bad_cast if the type is wrong, so no null can come back. The result refers into the
// caller's pointer, which has to outlive it. That is why facets are kept in a named variable
// before being passed here.
const GM_Facets& simple(const std::unique_ptr<GM_FacetStructure>& facets) {
    EXPECT_TRUE(facets->isSimple());
    return dynamic_cast<const GM_Facets&>(*facets);
}

// Takes the structure itself rather than its owner, so it can also be applied to a substructure
// inside another composite.
const GM_CompFacets& composite(const GM_FacetStructure& facets) {
    EXPECT_TRUE(facets.isComposite());
    return dynamic_cast<const GM_CompFacets&>(facets);
}

// A union of the centred cube of side 10 and the cube moved by (5, 5, 5):
// the set operation's result, not yet normalised.
GM_SolidCombination* overlapping_union() {
    auto* both = gm_make<GM_SolidCombination>(GM_UNION);
    add_plain(*both, *gm_make<GM_Block>(10, 10, 10));
    add_shifted(*both, *gm_make<GM_Block>(10, 10, 10), 5, 5, 5);
    return both;
}

// A solid that facets as a composite, as no library solid does.
class CompositeSolid final : public GM_Solid {
public:
    CompositeSolid() : GM_Solid(0.1) {}
    int32_t typeCode() const override { return 14; }
    std::string_view shortName() const override { return "csol"; }
    void printOn(std::ostream& os) const override {
        printHead(os, "CompositeSolid");
        printTail(os);
    }
    int32_t memoryUse() const override { return ownMemoryUse(); }
    void validate() override { setState(gm_state_valid); }
    GM_Item* copy() const override { return gm_make<CompositeSolid>(*this); }
    // Wraps the facets of a unit cube as the single part of a composite. One part is enough to
    // make isComposite() true, which is what the operand test further down needs.
    std::unique_ptr<GM_FacetStructure> calcFacets(const GM_FacetRequest& request) override {
        auto facets = std::make_unique<GM_CompFacets>(request);
        GM_Block block(1, 1, 1);
        facets->addSubstructure(block.calcFacets(request), GM_ASSEMBLY, 0.1);
        return facets;
    }
};

TEST_F(CombinationsTest, WithoutMembersEachKindGivesItsEmptyForm) {
    auto* solid = gm_make<GM_SolidCombination>(GM_INTERSECTION);
    auto* assembly = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    auto* complex = gm_make<GM_ComplexCombination>();
    // Gives the assembly a value other than zero to look for, since its empty composite has to
    // carry the transparency even without parts.
    assembly->setTransparency(3);
    const D3_Transform identity;
    // The element type is spelled out because the three pointers have different types, from which
    // a plain braced list could not deduce one.
    for (GM_Item* item : std::initializer_list<GM_Item*>{solid, assembly, complex}) {
        EXPECT_TRUE(item->isValid());
        EXPECT_TRUE(item->limits(identity).isEmpty());
        EXPECT_FALSE(item->hasHoles());
    }
    std::unique_ptr<GM_FacetStructure> solid_facets = facets_of(*solid, true);
    EXPECT_TRUE(simple(solid_facets).isSolid());
    EXPECT_TRUE(solid_facets->isEmpty());
    EXPECT_TRUE(simple(solid_facets).hasSurfaces());

    std::unique_ptr<GM_FacetStructure> parts = facets_of(*assembly);
    EXPECT_EQ(composite(*parts).numberOfSubstructures(), 0);
    EXPECT_EQ(composite(*parts).transparency(), 3);

    std::unique_ptr<GM_FacetStructure> complex_form = facets_of(*complex);
    // Unlike the assembly, an empty complex combination still yields one part: the place for
    // non-solid members at index 0, with nothing in it. A merged solid would follow at index 1,
    // and without solid members it is absent.
    ASSERT_EQ(composite(*complex_form).numberOfSubstructures(), 1);
    EXPECT_TRUE(composite(*complex_form).substructure(0).isEmpty());
    for (GM_Item* item : std::initializer_list<GM_Item*>{solid, assembly, complex}) gm_destroy(item);
    EXPECT_TRUE(messages().empty());
}

TEST_F(CombinationsTest, OneMemberIsHandedOnUnnormalisedWhateverTheOperation) {
    for (const int32_t operation : {GM_UNION, GM_INTERSECTION, GM_DIFFERENCE}) {
        SCOPED_TRACE(operation);
        auto* single = gm_make<GM_SolidCombination>(operation);
        GM_SolidCombination* member = overlapping_union();
        add_shifted(*single, *member, 100, 0, 0);
        std::unique_ptr<GM_FacetStructure> facets = facets_of(*single);
        // Stage 0 is what the inner union delivers, so the outer combination has passed the result
        // on without another step, even for intersection and difference.
        EXPECT_EQ(simple(facets).normalisationStage(), 0U);
        EXPECT_NEAR(mass_of(*single).volume, 1875, 1e-9);
        const D3_Limits box = single->limits(D3_Transform());
        // The inner union spans -5 to 10 on each axis. Moved by 100 along x it begins at 95, while
        // z keeps its upper end of 10.
        EXPECT_EQ(box.minX(), 95);
        EXPECT_EQ(box.maxZ(), 10);
        destroy_tree(single);
    }
}

TEST_F(CombinationsTest, IntersectionAndDifferenceOfTwoComeBackThroughStageOne) {
    struct Case {
        int32_t operation;
        uint32_t stage;
        double volume;
    };
    // The cubes of volume 1000 share a cube of side 5, that is 125. This gives 1000 + 1000 - 125 =
    // 1875 for the union, 125 for the intersection and 1000 - 125 = 875 for the difference. Only
    // the union comes back at stage 0.
    for (const Case& c : {Case{GM_UNION, 0, 1875}, Case{GM_INTERSECTION, 1, 125}, Case{GM_DIFFERENCE, 1, 875}}) {
        SCOPED_TRACE(c.operation);
        auto* combination = gm_make<GM_SolidCombination>(c.operation);
        add_plain(*combination, *gm_make<GM_Block>(10, 10, 10));
        add_shifted(*combination, *gm_make<GM_Block>(10, 10, 10), 5, 5, 5);
        std::unique_ptr<GM_FacetStructure> facets = facets_of(*combination);
        EXPECT_EQ(simple(facets).normalisationStage(), c.stage);
        EXPECT_NEAR(mass_of(*combination).volume, c.volume, 1e-9);
        destroy_tree(combination);
    }
}

TEST_F(CombinationsTest, ADifferenceFoldsFromTheLeft) {
    // 10 x 10 x 10 minus two slabs of it: what is left is the middle slab.
    auto* difference = gm_make<GM_SolidCombination>(GM_DIFFERENCE);
    add_plain(*difference, *gm_make<GM_Block>(10, 10, 10));
    // The slabs cover x from -7 to -3 and from 3 to 7, leaving -3 to 3, so 6 * 10 * 10 = 600.
    // Folding from the right would subtract the second slab from the first, which changes nothing
    // as they are disjoint, and then take only 200 from the cube, leaving 800. Their size of 20 in
    // y and z makes them reach past the cube's faces.
    add_shifted(*difference, *gm_make<GM_Block>(4, 20, 20), -5, 0, 0);
    add_shifted(*difference, *gm_make<GM_Block>(4, 20, 20), 5, 0, 0);
    EXPECT_NEAR(mass_of(*difference).volume, 600, 1e-9);
    const D3_Limits box = difference->limits(D3_Transform());
    // The limits are those of the first member, -5 to 5, and are not tightened to the -3 to 3 that
    // remains after the cuts.
    EXPECT_EQ(box.minX(), -5);
    EXPECT_EQ(box.maxX(), 5);
    destroy_tree(difference);
}

TEST_F(CombinationsTest, AnIntersectionWithADisjointMemberIsEmptyAndStopsAsking) {
    auto* intersection = gm_make<GM_SolidCombination>(GM_INTERSECTION);
    add_plain(*intersection, *gm_make<GM_Block>(10, 10, 10));
    add_shifted(*intersection, *gm_make<GM_Block>(10, 10, 10), 100, 0, 0);
    // Asked for its limits, this member would report itself.
    add_plain(*intersection, *gm_make<GM_Block>(-1, 10, 10));
    // The first two boxes span -5 to 5 and 95 to 105 in x, so the running intersection is already
    // empty after the second member and the third is not asked.
    EXPECT_TRUE(intersection->limits(D3_Transform()).isEmpty());
    // Checked before the facets are requested, so that it speaks for the limits query alone.
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(facets_of(*intersection)->isEmpty());
    destroy_tree(intersection);
}

TEST_F(CombinationsTest, UnionLimitsUnderATransform) {
    GM_SolidCombination* both = overlapping_union();
    D3_Transform shift;
    shift.translate(D3_Vector(1, 2, 3));
    const D3_Limits box = both->limits(shift);
    // Without the shift the union spans -5 to 10 on each axis. Adding (1, 2, 3) gives -5 + 1 = -4,
    // -5 + 2 = -3 and 10 + 3 = 13.
    EXPECT_EQ(box.minX(), -4);
    EXPECT_EQ(box.minY(), -3);
    EXPECT_EQ(box.maxZ(), 13);
    destroy_tree(both);
}

TEST_F(CombinationsTest, HolesOfDifferencesAndOfMembers) {
    auto* apart = gm_make<GM_SolidCombination>(GM_DIFFERENCE);
    add_plain(*apart, *gm_make<GM_Block>(10, 10, 10));
    // With a single member nothing is subtracted, so the operation alone does not count as making
    // holes.
    EXPECT_FALSE(apart->hasHoles());
    add_shifted(*apart, *gm_make<GM_Block>(1, 1, 1), 100, 0, 0);
    // The second block lies far from the first and cuts nothing, yet the answer is now true. It
    // follows from there being something to subtract and not from the geometry, so it may say true
    // for a body without any hole.
    EXPECT_TRUE(apart->hasHoles());

    auto* one = gm_make<GM_SolidCombination>(GM_DIFFERENCE);
    auto* assembly = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    auto* complex = gm_make<GM_ComplexCombination>();
    // This outer difference has one member and so makes no holes of its own; it has to pass on the
    // answer of the member. The assembly below then gets it through two levels, and from its
    // second member, so looking at the first is not enough.
    add_plain(*one, *apart);
    add_plain(*assembly, *gm_make<GM_Block>(1, 1, 1));
    add_plain(*assembly, *one);
    add_plain(*complex, *gm_make<GM_Block>(1, 1, 1));
    EXPECT_TRUE(one->hasHoles());
    EXPECT_TRUE(assembly->hasHoles());
    EXPECT_FALSE(complex->hasHoles());
    // Takes the two differences and their blocks along, as they are all below the assembly by now.
    destroy_tree(assembly);
    destroy_tree(complex);
}

TEST_F(CombinationsTest, AnAssemblyLeavesOutAnEmptyMember) {
    auto* assembly = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    add_plain(*assembly, *gm_make<GM_Block>(10, 10, 10));
    add_plain(*assembly, *gm_make<GM_Block>(0, 0, 0));
    add_shifted(*assembly, *gm_make<GM_Block>(2, 2, 2), 100, 0, 0);
    std::unique_ptr<GM_FacetStructure> facets = facets_of(*assembly);
    const GM_CompFacets& parts = composite(*facets);
    // The block of size zero yields no part, so the parts close up and index 1 belongs to the
    // third member, whose upper x is 100 + 1 = 101. Part indices therefore do not match member
    // indices once a member is left out.
    ASSERT_EQ(parts.numberOfSubstructures(), 2);
    EXPECT_EQ(parts.substructure(0).limits().maxX(), 5);
    EXPECT_EQ(parts.substructure(1).limits().maxX(), 101);
    EXPECT_TRUE(parts.lineFacets().isEmpty());
    // A size of zero is accepted silently, in contrast to the negative sizes used elsewhere, which
    // are reported as invalid.
    EXPECT_TRUE(messages().empty());
    destroy_tree(assembly);
}

TEST_F(CombinationsTest, AConglomerationAddsTheLinesWhereMembersMeet) {
    // The item is destroyed before its facets are returned, so the caller holds a structure that
    // has to stand on its own. The other two offsets stay at 5; the x offset alone decides whether
    // the cubes meet.
    const auto conglomerate = [](double apart) {
        auto* item = gm_make<GM_AggregateCombination>(GM_CONGLOMERATION);
        add_plain(*item, *gm_make<GM_Block>(10, 10, 10));
        add_shifted(*item, *gm_make<GM_Block>(10, 10, 10), apart, 5, 5);
        std::unique_ptr<GM_FacetStructure> facets = facets_of(*item);
        destroy_tree(item);
        return facets;
    };
    auto* assembly = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    add_plain(*assembly, *gm_make<GM_Block>(10, 10, 10));
    add_shifted(*assembly, *gm_make<GM_Block>(10, 10, 10), 100, 5, 5);
    std::unique_ptr<GM_FacetStructure> side_by_side = facets_of(*assembly);
    // At a distance of 100 the cubes span -5 to 5 and 95 to 105 in x. They do not touch, no lines
    // are added, and the result equals that of a plain assembly with the same members.
    EXPECT_TRUE(conglomerate(100)->isEqual(*side_by_side));

    std::unique_ptr<GM_FacetStructure> meeting = conglomerate(5);
    const GM_CompFacets& parts = composite(*meeting);
    // At a distance of 5 the cubes overlap from 0 to 5 on each axis. They are still kept as two
    // separate parts, not merged; the lines where they meet are held apart in lineFacets() and do
    // not count as a substructure.
    EXPECT_EQ(parts.numberOfSubstructures(), 2);
    EXPECT_GT(parts.lineFacets().numberOfEdges(), 0);
    destroy_tree(assembly);
}

TEST_F(CombinationsTest, AComplexCombinationMergesItsSolidsBesideItsCurves) {
    auto* complex = gm_make<GM_ComplexCombination>();
    // The line is placed between the two blocks on purpose: the solids have to find each other
    // although they are not neighbours in the member list.
    add_plain(*complex, *gm_make<GM_Block>(10, 10, 10));
    add_plain(*complex, *gm_make<GM_Straight>(D3_Point(0, 0, 0), D3_Point(50, 0, 0)));
    add_shifted(*complex, *gm_make<GM_Block>(10, 10, 10), 5, 5, 5);
    std::unique_ptr<GM_FacetStructure> facets = facets_of(*complex);
    const GM_CompFacets& form = composite(*facets);
    EXPECT_TRUE(form.isSplittable());
    // Index 0 holds a composite with the non-solid parts and index 1 the merged solid, whatever
    // the order of the members. Three members thus give two parts.
    ASSERT_EQ(form.numberOfSubstructures(), 2);
    const GM_CompFacets& others = composite(form.substructure(0));
    ASSERT_EQ(others.numberOfSubstructures(), 1);
    EXPECT_TRUE(others.substructure(0).isNonSolid());
    EXPECT_EQ(others.substructure(0).limits().maxX(), 50);
    ASSERT_TRUE(form.substructure(1).isSolid());
    double area = 0;
    D3_Point centre;
    D3_Matrix moments;
    // 1000 + 1000 - 125 = 1875 shows that the overlap is counted once. The measurement runs on a
    // copy because the form is only reachable here as const.
    EXPECT_NEAR(form.substructure(1).copy()->massProperties(area, centre, moments), 1875, 1e-9);

    // A complex member hands on its parts the same way.
    auto* outer = gm_make<GM_ComplexCombination>();
    add_shifted(*outer, *complex, 100, 0, 0);
    add_plain(*outer, *gm_make<GM_Mark>(D3_Point(0, 0, 0)));
    std::unique_ptr<GM_FacetStructure> nested = facets_of(*outer);
    const GM_CompFacets& nested_form = composite(*nested);
    ASSERT_EQ(nested_form.numberOfSubstructures(), 2);
    // The two entries are the inner line and the outer mark. The inner combination is taken apart
    // and its curves join the outer list, instead of appearing as one nested composite.
    EXPECT_EQ(composite(nested_form.substructure(0)).numberOfSubstructures(), 2);
    // The inner merged solid starts at -5, and the shift of 100 brings it to 95.
    EXPECT_EQ(nested_form.substructure(1).limits().minX(), 95);
    EXPECT_TRUE(messages().empty());
    destroy_tree(outer);
}

TEST_F(CombinationsTest, ACompositeOperandOfASolidCombinationIsSkipped) {
    auto* both = gm_make<GM_SolidCombination>(GM_UNION);
    add_plain(*both, *gm_make<GM_Block>(10, 10, 10));
    // The composite is put between the two blocks, so the fold has to carry on past it to reach
    // the last operand.
    add_plain(*both, *gm_make<CompositeSolid>());
    add_shifted(*both, *gm_make<GM_Block>(10, 10, 10), 5, 5, 5);
    // The two blocks give 1875 as if the middle member were absent. Its unit cube lies within the
    // first block, so the message below is what shows that it was passed over.
    EXPECT_NEAR(mass_of(*both).volume, 1875, 1e-9);
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages()[0].code, 2999);
    EXPECT_NE(messages()[0].text.find("GM_SolidCombination"), std::string::npos);
    EXPECT_NE(messages()[0].text.find("121"), std::string::npos);
    destroy_tree(both);
}

TEST_F(CombinationsTest, MembersEachKindAccepts) {
    auto* solid = gm_make<GM_SolidCombination>(GM_UNION);
    auto* assembly = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    auto* complex = gm_make<GM_ComplexCombination>();
    auto* block = gm_make<GM_Block>(1, 1, 1);
    auto* straight = gm_make<GM_Straight>(D3_Point(0, 0, 0), D3_Point(1, 0, 0));
    auto* other_complex = gm_make<GM_ComplexCombination>();
    struct Case {
        GM_Item* owner;
        GM_Item* member;
        bool accepted;
    };
    // A solid combination takes solids and refuses curves, assemblies and complex combinations. A
    // complex combination also takes curves and others of its own kind but refuses an assembly,
    // while the assembly takes all the kinds tried here.
    for (const Case& c : {Case{solid, block, true}, Case{solid, straight, false}, Case{solid, assembly, false},
                          Case{solid, complex, false}, Case{complex, assembly, false}, Case{complex, other_complex, true},
                          Case{complex, straight, true}, Case{complex, block, true}, Case{assembly, straight, true},
                          Case{assembly, complex, true}, Case{assembly, solid, true}}) {
        EXPECT_EQ(c.owner->acceptsMember(*c.member), c.accepted) << c.owner->shortName() << " " << c.member->shortName();
    }
    // The items were only asked about each other and never joined, so there is no tree to walk and
    // they are destroyed one by one.
    for (GM_Item* item : std::initializer_list<GM_Item*>{solid, assembly, complex, block, straight, other_complex}) {
        gm_destroy(item);
    }
}

TEST_F(CombinationsTest, KindsCodesAndEquality) {
    auto* union_ = gm_make<GM_SolidCombination>(GM_UNION);
    auto* intersection = gm_make<GM_SolidCombination>(GM_INTERSECTION);
    auto* difference = gm_make<GM_SolidCombination>(GM_DIFFERENCE);
    auto* clear = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    auto* seen_through = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    auto* conglomeration = gm_make<GM_AggregateCombination>(GM_CONGLOMERATION);
    auto* complex = gm_make<GM_ComplexCombination>();
    seen_through->setTransparency(2);
    // Transparency does not take part in equality, whereas the operation and the kind of
    // combination do, as the next three checks show.
    EXPECT_TRUE(clear->isEqualTo(*seen_through));
    EXPECT_FALSE(clear->isEqualTo(*conglomeration));
    EXPECT_FALSE(union_->isEqualTo(*intersection));
    EXPECT_FALSE(complex->isEqualTo(*clear));
    EXPECT_TRUE(difference->isSubtraction());
    EXPECT_FALSE(difference->isIntersection());
    EXPECT_TRUE(intersection->isIntersection());
    EXPECT_FALSE(union_->isSubtraction());
    struct Case {
        GM_Item* item;
        int32_t code;
        std::string_view name;
        int32_t family;
    };
    for (const Case& c : {Case{union_, 33, "scomb", 14}, Case{clear, 5, "acomb", 4}, Case{complex, 10, "ccomb", 9}}) {
        EXPECT_EQ(c.item->typeCode(), c.code);
        EXPECT_EQ(c.item->shortName(), c.name);
        // An item answers to its own code and to those of the more general types it belongs to.
        // Codes 51, 3, 1 and 0 are shared by all three kinds; the family differs, being 14 for the
        // solid combination, 4 for the aggregate and 9 for the complex one.
        for (const int32_t code : {c.code, 51, c.family, 3, 1, 0}) EXPECT_TRUE(c.item->isOfType(code)) << code;
        EXPECT_FALSE(c.item->isOfType(50));
        EXPECT_FALSE(c.item->isOfType(52));
    }
    for (GM_Item* item : std::initializer_list<GM_Item*>{union_, intersection, difference, clear, seen_through,
                                                          conglomeration, complex}) {
        gm_destroy(item);
    }
}

TEST_F(CombinationsTest, CopiesAndSolidTreeStandIns) {
    auto* assembly = gm_make<GM_AggregateCombination>(GM_CONGLOMERATION);
    assembly->setTransparency(2);
    assembly->setLabel(8);
    add_plain(*assembly, *gm_make<GM_Block>(1, 1, 1));
    auto* copy = dynamic_cast<GM_AggregateCombination*>(assembly->copy());
    ASSERT_NE(copy, nullptr);
    // A copy is an object of its own with a new id. It takes over the operation, transparency and
    // label but none of the members, so the block added above stays with the original alone.
    EXPECT_NE(copy->id(), assembly->id());
    EXPECT_EQ(copy->operation(), GM_CONGLOMERATION);
    EXPECT_EQ(copy->transparency(), 2);
    EXPECT_EQ(copy->label(), 8);
    EXPECT_EQ(copy->numberOfMembers(), 0);

    auto* complex = gm_make<GM_ComplexCombination>();
    complex->setLabel(4);
    auto* difference = gm_make<GM_SolidCombination>(GM_DIFFERENCE);
    for (const GM_Item* item : std::initializer_list<const GM_Item*>{assembly, complex}) {
        // In a solid tree both kinds are replaced by a GM_SolidCombination that forms a union,
        // whatever their own operation was. The labels 8 and 4 set above are not carried over,
        // hence the expected 0.
        auto* stand_in = dynamic_cast<GM_SolidCombination*>(item->copyForSolidTree());
        ASSERT_NE(stand_in, nullptr);
        EXPECT_EQ(stand_in->operation(), GM_UNION);
        EXPECT_EQ(stand_in->label(), 0);
        EXPECT_EQ(stand_in->facetTolerance(), 0.1);
        gm_destroy(stand_in);
    }
    auto* difference_copy = dynamic_cast<GM_SolidCombination*>(difference->copyForSolidTree());
    ASSERT_NE(difference_copy, nullptr);
    // A solid combination already fits into a solid tree, so it keeps its own operation instead of
    // becoming a union.
    EXPECT_EQ(difference_copy->operation(), GM_DIFFERENCE);
    // The copies have no members, so destroying the single items is enough; the original assembly
    // still holds its block and needs destroy_tree.
    for (GM_Item* item : std::initializer_list<GM_Item*>{copy, complex, difference, difference_copy}) gm_destroy(item);
    destroy_tree(assembly);
}

TEST_F(CombinationsTest, Printouts) {
    auto* difference = gm_make<GM_SolidCombination>(GM_DIFFERENCE);
    auto* assembly = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    // An operation with no name of its own: the printout then leaves the name out, and the text
    // goes on directly after the bracket.
    auto* odd = gm_make<GM_AggregateCombination>(7);
    auto* complex = gm_make<GM_ComplexCombination>();
    auto* block = gm_make<GM_Block>(1, 1, 1);
    add_plain(*difference, *block);
    add_plain(*assembly, *difference);
    const std::string d = std::to_string(difference->id());
    const std::string a = std::to_string(assembly->id());
    // The difference was put into the assembly beforehand, so it lists one owner as well as one
    // member. Ids are taken from the objects and the instance's text from the instance itself, as
    // neither is fixed in advance.
    EXPECT_EQ(text_of(*difference), "object " + d + " is GM_SolidCombination[GM_DIFFERENCE\nowner objects(1): " + a +
                                        " \nmember objects(1): \nmember 0 is object " +
                                        std::to_string(block->id()) + " instanced by " +
                                        [&] {
                                            std::ostringstream os;
                                            difference->memberInstance(0).printOn(os);
                                            return os.str();
                                        }() +
                                        "\n]");
    EXPECT_EQ(text_of(*odd), "object " + std::to_string(odd->id()) +
                                 " is GM_AggregateCombination[owner objects(0): \nmember objects(0): \n]");
    EXPECT_EQ(text_of(*complex), "object " + std::to_string(complex->id()) +
                                     " is GM_ComplexCombination[owner objects(0): \nmember objects(0): \n]");
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // that the text begins with this prefix. The member lines after it are left unchecked.
    EXPECT_EQ(text_of(*assembly).rfind("object " + a + " is GM_AggregateCombination[GM_ASSEMBLY\nowner objects(0)", 0),
              0U);
    destroy_tree(assembly);
    gm_destroy(odd);
    gm_destroy(complex);
}

TEST_F(CombinationsTest, AThousandNestedUnionsAreFacetedAndMeasured) {
    auto* root = gm_make<GM_SolidCombination>(GM_UNION);
    GM_SolidCombination* bottom = root;
    // Starting at 1 adds 999 unions below the root, 1000 in all, each with one member. Queries on
    // the root have to descend through the whole chain, so the depth of nesting is what is put to
    // the test here.
    for (int i = 1; i < 1000; ++i) {
        auto* below = gm_make<GM_SolidCombination>(GM_UNION);
        add_shifted(*bottom, *below, 1, 0, 0);
        bottom = below;
    }
    add_plain(*bottom, *gm_make<GM_Block>(10, 10, 10));
    EXPECT_NEAR(mass_of(*root).volume, 1000, 1e-9);
    // The block starts at -5 and the 999 shifts of 1 add up along the chain: -5 + 999 = 994.
    EXPECT_EQ(root->limits(D3_Transform()).minX(), 994);
    EXPECT_FALSE(root->hasHoles());
    destroy_tree(root);
}

}  // namespace
