/*
 * Tests the operations that walk a whole tree: clipping, extracting solids, compressing,
 * validating and comparing. Clipping and extraction build new trees that the test must destroy
 * beside the source, while compression rewrites the tree it is called on. Compression tests
 * therefore note ids, transforms and pointers before the call, then check which objects were
 * relinked and which have left the registry. Small builders supply transforms, clip boxes and
 * sample trees, and the last test runs the operations together on one very deep chain.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "compound_fixture.h"
#include "geometry/modeller/gm_aggregate_combination.h"
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_curves.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_null.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_solid_combination.h"
#include "geometry/modeller/gm_solid_section.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/modeller/gm_transform.h"
#include "modeller_fixture.h"
#include "test_kinds.h"

namespace {

using gm_testing::add_member;
using gm_testing::destroy_tree;
using gm_testing::ModellerTest;
using gm_testing::TestOwner;
using TreeOperationsTest = ModellerTest;

GM_Transform* shifting(double x, double y, double z) {
    auto* t = gm_make<GM_Transform>();
    t->shift(x, y, z);
    return t;
}

// Turns before shifting, because a rotation applied to an already shifted transform would turn the
// shift as well.
GM_Transform* turned_and_shifted(double degrees, double x, double y, double z) {
    auto* t = gm_make<GM_Transform>();
    t->rotateZ(degrees);
    t->shift(x, y, z);
    return t;
}

// Leaves y and z open to 1000 either way, so for the small items here only the x range decides
// what is clipped.
D3_Limits slab(double x0, double x1) { return {D3_Point(x0, -1000, -1000), D3_Point(x1, 1000, 1000)}; }

bool registered(int32_t id) { return GM_ObjectRegistry::instance().find(id) != nullptr; }

// Three cubes of side 100 side by side, centred at x = 0, 200 and 400.
GM_AggregateCombination* row_of_cubes() {
    // The cubes cover x from -50 to 50, 150 to 250 and 350 to 450, leaving gaps of 100. The clip
    // ranges in the next test are chosen against these faces.
    auto* row = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    for (double x : {0.0, 200.0, 400.0}) GM_Item::addMember(*row, *gm_make<GM_Block>(100, 100, 100), shifting(x, 0, 0));
    return row;
}

TEST_F(TreeOperationsTest, ClippingKeepsTheMembersThatMeetTheBoxTouchingIncluded) {
    GM_AggregateCombination* row = row_of_cubes();
    // Counted once the row is complete, so the comparison after the clipped trees are destroyed
    // shows that clipping left no stray objects behind and removed none of the row's.
    const int32_t before = GM_ObjectRegistry::instance().size();

    // Covers just the middle cube. The checks below show that the result is a separate tree: the
    // root, the member and the transform are new objects, with equal transform values, so
    // destroying it leaves the row intact.
    GM_Item* one = row->clippedTree(D3_Transform(), slab(150, 250));
    ASSERT_NE(one, nullptr);
    EXPECT_NE(one->id(), row->id());
    EXPECT_EQ(one->numberOfOwners(), 0);
    ASSERT_EQ(one->numberOfMembers(), 1);
    EXPECT_NE(one->memberInstance(0).transformId(), row->memberInstance(1).transformId());
    EXPECT_TRUE(*one->memberTransform(0) == *row->memberTransform(1));
    EXPECT_NE(&one->member(0), &row->member(1));

    // This box lies exactly in the gap and shares only the faces at x = 250 and x = 350. Touching
    // counts as meeting, so both neighbours are kept.
    GM_Item* two = row->clippedTree(D3_Transform(), slab(250, 350));
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->numberOfMembers(), 2);

    // The box's space lies 1000 along x from the row's.
    GM_Item* moved = row->clippedTree(D3_Transform(D3_Matrix(1), D3_Vector(1000, 0, 0)), slab(1150, 1250));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->numberOfMembers(), 1);

    // When no member meets the box the result is null and not an empty assembly, so callers must
    // test for it.
    EXPECT_EQ(row->clippedTree(D3_Transform(), slab(1000, 1100)), nullptr);
    destroy_tree(one);
    destroy_tree(two);
    destroy_tree(moved);
    EXPECT_EQ(GM_ObjectRegistry::instance().size(), before);
    destroy_tree(row);
}

TEST_F(TreeOperationsTest, ClippingDropsInvalidMembersAfterReportingThem) {
    auto* group = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    auto* bad = gm_make<GM_Block>(-1, 1, 1);
    add_member(*group, *gm_make<GM_Block>(10, 10, 10));
    add_member(*group, *bad);
    add_member(*group, *gm_make<GM_Block>(0, 0, 0));
    GM_Item* clipped = group->clippedTree(D3_Transform(), slab(-100, 100));
    ASSERT_NE(clipped, nullptr);
    // Of three members one is left: the block with a negative side and the one with zero sides are
    // both dropped, although they lie within the box.
    EXPECT_EQ(clipped->numberOfMembers(), 1);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back().code, 2200);
    destroy_tree(clipped);
    destroy_tree(group);
}

TEST_F(TreeOperationsTest, SolidTreesLeaveOutCurvesAndMarks) {
    auto* curves = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    add_member(*curves, *gm_make<GM_Straight>(D3_Point(0, 0, 0), D3_Point(1, 0, 0)));
    add_member(*curves, *gm_make<GM_Straight>(D3_Point(0, 0, 0), D3_Point(0, 1, 0)));
    GM_Item* solid = curves->solidTree();
    // An assembly holding only curves still yields a node, an empty union. Null comes back only in
    // the last case below, where the root itself is a curve.
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->typeCode(), GM_SolidCombination::kTypeCode);
    EXPECT_FALSE(solid->isSubtraction());
    EXPECT_EQ(solid->numberOfMembers(), 0);

    auto* mixed = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    add_member(*mixed, *gm_make<GM_Straight>(D3_Point(0, 0, 0), D3_Point(1, 0, 0)));
    add_member(*mixed, *gm_make<GM_Block>(1, 2, 3), shifting(5, 0, 0));
    GM_Item* kept = mixed->solidTree();
    // The block moves from index 1 to index 0 because the curve before it is left out, but its
    // transform goes with it.
    ASSERT_EQ(kept->numberOfMembers(), 1);
    EXPECT_TRUE(kept->member(0).isEqualTo(mixed->member(1)));
    EXPECT_TRUE(*kept->memberTransform(0) == *mixed->memberTransform(1));

    auto* line = gm_make<GM_Straight>(D3_Point(0, 0, 0), D3_Point(1, 0, 0));
    EXPECT_EQ(line->solidTree(), nullptr);
    for (GM_Item* root : std::vector<GM_Item*>{solid, curves, kept, mixed, line}) destroy_tree(root);
}

TEST_F(TreeOperationsTest, CompressionCollapsesSingleMembersComposingTransforms) {
    // An assembly holds, under S, a union of a null solid and, under T, a block.
    auto* top = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    auto* single = gm_make<GM_SolidCombination>(GM_UNION);
    auto* nothing = gm_make<GM_Null>();
    auto* block = gm_make<GM_Block>(10, 20, 30);
    GM_Transform* s = turned_and_shifted(90, 100, 0, 0);
    GM_Transform* t = shifting(0, 50, 7);
    add_member(*top, *single, s);
    add_member(*single, *nothing);
    add_member(*single, *block, t);
    // Computed before compressing, since the call destroys T. The outer transform stands on the
    // left, and the order matters because S turns: the quarter turn takes T's shift (0, 50, 7) to
    // (-50, 0, 7) before S's own shift is added.
    const D3_Transform expected = s->transform() * t->transform();
    const int32_t single_id = single->id();
    const int32_t nothing_id = nothing->id();
    const int32_t t_id = t->id();

    // The union counts as having a single member only once its null solid is dropped. The block is
    // then linked straight to the assembly, and the union, the null solid and T leave the
    // registry.
    EXPECT_EQ(top->compress(), 1);
    ASSERT_EQ(top->numberOfMembers(), 1);
    EXPECT_EQ(&top->member(0), block);
    EXPECT_TRUE(*top->memberTransform(0) == expected);
    EXPECT_FALSE(registered(single_id));
    EXPECT_FALSE(registered(nothing_id));
    EXPECT_FALSE(registered(t_id));
    EXPECT_EQ(block->numberOfOwners(), 1);
    destroy_tree(top);
}

TEST_F(TreeOperationsTest, CompressionTakesTheInnerTransformOrDropsAnIdentityProduct) {
    auto* top = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    auto* single = gm_make<GM_SolidCombination>(GM_UNION);
    auto* block = gm_make<GM_Block>(1, 1, 1);
    GM_Transform* inner = shifting(1, 2, 3);
    add_member(*top, *single);
    add_member(*single, *block, inner);
    top->compress();
    // With no outer transform there is nothing to compose, so the inner object itself is handed
    // over, not a copy. Its count must be 1 again once the collapsed union's link is gone.
    EXPECT_EQ(top->memberInstance(0).transformObject(), inner);
    EXPECT_EQ(inner->references(), 1U);

    auto* undone = gm_make<GM_SolidCombination>(GM_UNION);
    auto* again = gm_make<GM_SolidCombination>(GM_UNION);
    add_member(*undone, *again, shifting(-4, 0, 0));
    add_member(*again, *gm_make<GM_Block>(1, 1, 1), shifting(4, 0, 0));
    EXPECT_EQ(undone->compress(), 1);
    // The shifts -4 and 4 cancel exactly, so the link ends up with no transform instead of one
    // that holds the identity.
    EXPECT_EQ(undone->memberInstance(0).transformObject(), nullptr);
    destroy_tree(top);
    destroy_tree(undone);
}

TEST_F(TreeOperationsTest, CompressionDropsIdentityTransformsEvenWhenNothingCollapses) {
    auto* both = gm_make<GM_SolidCombination>(GM_UNION);
    GM_Transform* identity = gm_make<GM_Transform>();
    add_member(*both, *gm_make<GM_Block>(1, 1, 1), identity);
    add_member(*both, *gm_make<GM_Block>(2, 2, 2), shifting(5, 0, 0));
    const int32_t identity_id = identity->id();
    // Both blocks are real operands, so the union keeps two members. Only the identity transform
    // goes, and it is destroyed because this link was its sole user.
    EXPECT_EQ(both->compress(), 2);
    EXPECT_EQ(both->memberInstance(0).transformObject(), nullptr);
    EXPECT_NE(both->memberInstance(1).transformObject(), nullptr);
    EXPECT_FALSE(registered(identity_id));
    destroy_tree(both);
}

// One row of the table below: a node with two operands, where empty_member is the index of the
// null solid and the other operand is a unit block. The field result is what compress must return,
// and members_left is how many members the node must still have.
struct EmptyOperandCase {
    int32_t operation;
    int32_t empty_member;
    int32_t result;
    int32_t members_left;
};

TEST_F(TreeOperationsTest, EmptyOperandsEmptyIntersectionsAndFirstOperandsOfDifferences) {
    // Nothing less a block is nothing, so an empty first operand empties a difference. An empty
    // second operand removes no material and is simply dropped, leaving the block.
    const EmptyOperandCase cases[] = {
        {GM_INTERSECTION, 1, 0, 0},
        {GM_DIFFERENCE, 0, 0, 0},
        {GM_DIFFERENCE, 1, 1, 1},
        {GM_UNION, 0, 1, 1},
    };
    for (const EmptyOperandCase& c : cases) {
        // Names the row in a failure message: the last digit is the index of the empty operand,
        // the digits before it the operation.
        SCOPED_TRACE(c.operation * 10 + c.empty_member);
        auto* node = gm_make<GM_SolidCombination>(c.operation);
        for (int32_t i = 0; i < 2; ++i) {
            GM_Item* member = i == c.empty_member ? static_cast<GM_Item*>(gm_make<GM_Null>())
                                                  : static_cast<GM_Item*>(gm_make<GM_Block>(1, 1, 1));
            add_member(*node, *member);
        }
        EXPECT_EQ(node->compress(), c.result);
        ASSERT_EQ(node->numberOfMembers(), c.members_left);
        if (c.members_left == 1) {
            EXPECT_EQ(node->member(0).typeCode(), GM_Block::kTypeCode);
        }
        destroy_tree(node);
    }
}

TEST_F(TreeOperationsTest, AnEmptiedSectionKeepsTheItemItCuts) {
    struct Case {
        int32_t operation;
        int32_t result;
    };
    // The null solid is the last member in both cases. It empties the intersection, so compress
    // returns 0, yet the section still holds its first member, the item being cut. The return
    // value is therefore not always the member count. In the difference the null solid is merely
    // dropped, which leaves two.
    for (const Case c : {Case{GM_INTERSECTION, 0}, Case{GM_DIFFERENCE, 2}}) {
        SCOPED_TRACE(c.operation);
        auto* section = gm_make<GM_SolidSection>(c.operation, 0);
        auto* block = gm_make<GM_Block>(1, 1, 1);
        add_member(*section, *block);
        add_member(*section, *gm_make<GM_Block>(2, 2, 2));
        add_member(*section, *gm_make<GM_Null>());
        EXPECT_EQ(section->compress(), c.result);
        EXPECT_EQ(section->numberOfMembers(), c.operation == GM_INTERSECTION ? 1 : 2);
        EXPECT_EQ(&section->member(0), block);
        destroy_tree(section);
    }
}

TEST_F(TreeOperationsTest, CompressionComposesLabelMapsAndKeepsSharedNodes) {
    auto* top = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    auto* other = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    auto* single = gm_make<GM_SolidCombination>(GM_UNION);
    auto* block = gm_make<GM_Block>(1, 1, 1);
    add_member(*top, *single);
    add_member(*other, *single);
    add_member(*single, *block);
    static_cast<GM_3DInstance&>(top->memberInstance(0)).setLabelMap(10, 5);
    static_cast<GM_3DInstance&>(single->memberInstance(0)).setLabelMap(2, 1);

    // Only this one link is compressed. The composed map is 10 * 2 = 20 and 10 * 1 + 5 = 15. The
    // union must survive because the other assembly still uses it, so the block ends with two
    // owners: the first assembly and the union.
    EXPECT_EQ(top->compressMember(0), 1);
    int32_t m = 0;
    int32_t o = 0;
    top->memberLabelMap(0, m, o);
    EXPECT_EQ(m, 20);
    EXPECT_EQ(o, 15);
    EXPECT_EQ(&top->member(0), block);
    // Still a member of the other assembly, so still there with its member.
    EXPECT_EQ(&other->member(0), single);
    EXPECT_EQ(single->numberOfMembers(), 1);
    EXPECT_EQ(block->numberOfOwners(), 2);
    destroy_tree(top);
    destroy_tree(other);
}

TEST_F(TreeOperationsTest, LabelMapsThatOverflowWrapToThirtyTwoBits) {
    // Takes the exact 64-bit result modulo 2^32. The largest products here stay below 2^62, so the
    // 64-bit arithmetic itself cannot overflow.
    const auto wrapped = [](int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); };
    int32_t m = 0;
    int32_t o = 0;
    // The multiplier is 2^33 and the offset 2^60 + 7. Their low 32 bits are 0 and 7.
    gm_compose_label_maps(1 << 30, 7, 8, 1 << 30, m, o);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(o, 7);
    const int32_t big = std::numeric_limits<int32_t>::max();
    gm_compose_label_maps(big, big, big, -big, m, o);
    EXPECT_EQ(m, wrapped(int64_t{big} * big));
    EXPECT_EQ(o, wrapped(-int64_t{big} * big + big));
    // Twice 2147483647 plus 1 is 2^32 - 1, whose 32 bits read as -1.
    EXPECT_EQ(gm_map_label(big, 2, 1), -1);
    EXPECT_EQ(gm_map_label(3, 10, 5), 35);

    // Through a collapse and the relabelling of facets.
    auto* top = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    auto* single = gm_make<GM_SolidCombination>(GM_UNION);
    auto* block = gm_make<GM_Block>(1, 1, 1);
    block->setLabel(3);
    add_member(*top, *single);
    add_member(*single, *block);
    static_cast<GM_3DInstance&>(top->memberInstance(0)).setLabelMap(65536, big);
    static_cast<GM_3DInstance&>(single->memberInstance(0)).setLabelMap(65536, 1);
    top->compress();
    top->memberLabelMap(0, m, o);
    // 65536 * 65536 is 2^32 and wraps to 0, so the block's label 3 no longer counts and every
    // label maps to the offset. That is why the facet's label is compared with o alone.
    EXPECT_EQ(m, 0);
    EXPECT_EQ(o, wrapped(int64_t{65536} + big));
    std::unique_ptr<GM_FacetStructure> facets = top->getOperandFacets(0, GM_FacetRequest());
    auto* simple = dynamic_cast<GM_Facets*>(facets.get());
    ASSERT_NE(simple, nullptr);
    ASSERT_GT(simple->numberOfFacets(), 0);
    EXPECT_EQ(simple->facet(0).label(), o);
    destroy_tree(top);
}

TEST_F(TreeOperationsTest, SeeThroughGroupsCollapseOnlyIntoGroups) {
    auto* outer = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    auto* inner = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    outer->setTransparency(1);
    inner->setTransparency(3);
    add_member(*outer, *inner);
    add_member(*inner, *gm_make<GM_Block>(1, 1, 1));
    EXPECT_EQ(outer->compress(), 1);
    EXPECT_EQ(outer->member(0).typeCode(), GM_Block::kTypeCode);
    // The inner group is gone, so its transparency of 3 has to pass to the outer group, replacing
    // the 1 set there.
    EXPECT_EQ(outer->transparency(), 3);

    auto* holder = gm_make<TestOwner>();
    auto* group = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    group->setTransparency(2);
    add_member(*holder, *group);
    add_member(*group, *gm_make<GM_Block>(1, 1, 1));
    // The holder is not an aggregate. The group stays in place even though it has a single member,
    // as collapsing it would lose its transparency of 2. The return value is 1 all the same.
    EXPECT_EQ(holder->compressMember(0), 1);
    EXPECT_EQ(&holder->member(0), group);
    EXPECT_EQ(group->numberOfMembers(), 1);
    destroy_tree(outer);
    destroy_tree(holder);
}

TEST_F(TreeOperationsTest, ValidationFindsTheFirstInvalidItemBeforeAnyDegenerateOne) {
    auto* group = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    auto* flat = gm_make<GM_Block>(0, 0, 0);
    auto* bad = gm_make<GM_Block>(-1, 1, 1);
    auto* good = gm_make<GM_Block>(1, 1, 1);
    add_member(*group, *good);
    add_member(*group, *flat);
    add_member(*group, *bad);
    GM_Item* found = nullptr;
    // The degenerate block comes first in member order, but the walk must not stop there: an
    // invalid item, marked by a negative state, outranks it.
    EXPECT_EQ(group->validateTree(found), bad->state());
    EXPECT_LT(bad->state(), 0);
    EXPECT_EQ(found, bad);

    // Members are removed from the back, so index 1 still means the flat block in the next step.
    group->removeMember(2);
    EXPECT_EQ(group->validateTree(found), gm_state_degenerate);
    EXPECT_EQ(found, flat);
    group->removeMember(1);
    EXPECT_EQ(group->validateTree(found), gm_state_valid);
    // A valid tree resets the output pointer, which still held the flat block from the call
    // before.
    EXPECT_EQ(found, nullptr);

    auto* lone = gm_make<GM_Block>(-1, 1, 1);
    EXPECT_EQ(lone->validateTree(found), lone->state());
    EXPECT_EQ(found, lone);
    destroy_tree(group);
    destroy_tree(lone);
    // Validation reports through its return value and the output pointer only. It logs no message,
    // unlike clipping, which reports the invalid members it drops.
    EXPECT_TRUE(messages().empty());
}

// A difference of a block less a block under a transform; the variant
// changes one thing.
GM_SolidCombination* sample_tree(int32_t variant) {
    // Variant 0 is the base. Variant 1 changes labels and a label map, and 2 adds an identity
    // transform where the base has none; neither affects equality. Variant 3 moves the second
    // block by 1 along x, 4 makes the first block 11 high and 5 adds a third member, and each of
    // these makes the trees unequal.
    auto* node = gm_make<GM_SolidCombination>(GM_DIFFERENCE);
    auto* first = gm_make<GM_Block>(10, 10, variant == 4 ? 11 : 10);
    auto* second = gm_make<GM_Block>(2, 2, 2);
    GM_Item::addMember(*node, *first, variant == 2 ? gm_make<GM_Transform>() : nullptr);
    GM_Item::addMember(*node, *second, shifting(variant == 3 ? 1 : 0, 0, 5));
    if (variant == 1) {
        node->setLabelForTree(42);
        static_cast<GM_3DInstance&>(node->memberInstance(1)).setLabelMap(3, 4);
    }
    if (variant == 5) GM_Item::addMember(*node, *gm_make<GM_Block>(1, 1, 1), nullptr);
    return node;
}

TEST_F(TreeOperationsTest, TreesAreEqualWhateverTheirLabelsMapsOrIdentityTransforms) {
    GM_SolidCombination* base = sample_tree(0);
    const bool expected[] = {true, true, true, false, false, false};
    for (int32_t variant = 0; variant < 6; ++variant) {
        SCOPED_TRACE(variant);
        GM_SolidCombination* other = sample_tree(variant);
        EXPECT_EQ(base->equalsTree(*other), expected[variant]);
        // Compared in both directions, so that a difference present in only one of the trees, such
        // as the extra member of variant 5, is found from either side.
        EXPECT_EQ(other->equalsTree(*base), expected[variant]);
        destroy_tree(other);
    }
    auto* block = gm_make<GM_Block>(10, 10, 10);
    EXPECT_FALSE(base->equalsTree(*block));
    destroy_tree(block);
    destroy_tree(base);
}

TEST_F(TreeOperationsTest, DeepChainsOfSingleMemberUnions) {
    // A thousand nested unions over one cube, each moving it by 1 along x.
    constexpr int32_t kDepth = 1000;
    auto* bottom = gm_make<GM_Block>(100, 100, 100);
    GM_Item* top = bottom;
    for (int32_t i = 0; i < kDepth; ++i) {
        auto* node = gm_make<GM_SolidCombination>(GM_UNION);
        add_member(*node, *top, shifting(1, 0, 0));
        top = node;
    }
    std::unique_ptr<GM_FacetStructure> facets = GM_Item::computeFacets(*top, GM_FacetRequest());
    double area = 0.0;
    D3_Point centre;
    D3_Matrix moments(0);
    // The volume is 100 cubed, and the thousand shifts of 1 add up to a centre at x = 1000.
    EXPECT_NEAR(facets->massProperties(area, centre, moments), 1e6, 1e-3);
    EXPECT_NEAR(centre.x(), kDepth, 1e-6);

    int32_t failure = 0;
    GM_Item* grown = top->createExpandedTree(1, 0, 0, failure, nullptr);
    // The cube covers x from 950 to 1050, so the box from 1040 to 1060 meets it. The clipped tree
    // keeps the block whole, which is why it can equal the source below.
    GM_Item* clipped = top->clippedTree(D3_Transform(), slab(kDepth + 40, kDepth + 60));
    GM_Item* solid = top->solidTree();
    ASSERT_NE(clipped, nullptr);
    EXPECT_TRUE(solid->equalsTree(*top));
    EXPECT_TRUE(clipped->equalsTree(*top));
    EXPECT_FALSE(grown->equalsTree(*top));
    GM_Item* found = nullptr;
    EXPECT_EQ(grown->validateTree(found), gm_state_valid);
    EXPECT_EQ(top->clippedTree(D3_Transform(), slab(-100, 0)), nullptr);

    // Runs after the comparisons because it reduces the chain to one union directly over the cube.
    // The composed shift can be compared exactly, as sums of small whole numbers have no rounding
    // error in a double.
    EXPECT_EQ(top->compress(), 1);
    ASSERT_EQ(top->numberOfMembers(), 1);
    EXPECT_EQ(&top->member(0), bottom);
    EXPECT_TRUE(*top->memberTransform(0) == D3_Transform(D3_Matrix(1), D3_Vector(kDepth, 0, 0)));
    for (GM_Item* root : {grown, clipped, solid, top}) destroy_tree(root);
}

}  // namespace
