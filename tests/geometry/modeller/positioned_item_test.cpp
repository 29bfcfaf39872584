/*
 * Checks an item paired with the transform that places it: opening groups into a list of placed
 * leaves, making facets on demand, testing two placed items for overlap or nearness, copying and
 * printing. Box and facets are worked out when first asked for and then kept, so the order of
 * calls inside a test matters. The fixture supplies two equal blocks, which the tests combine into
 * groups or place side by side.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "geometry/modeller/gm_aggregate_combination.h"
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_complex_combination.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_positioned_item.h"
#include "geometry/modeller/gm_set_operation.h"
#include "geometry/modeller/gm_solid_section.h"
#include "geometry/modeller/gm_transform.h"
#include "interface_fixture.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::item_of;
using gm_testing::shift_transform;
using gm_testing::solid_combination;

D3_Transform placed_at(double x, double y = 0, double z = 0) { return D3_Transform(D3_Matrix(), D3_Vector(x, y, z)); }

class PositionedItemTest : public gm_testing::ModellerTest {
protected:
    void SetUp() override {
        ModellerTest::SetUp();
        // The expected boxes below rest on these blocks being centred on the origin, from -5 to 5
        // along each axis.
        a_ = gm_CreateBox(10, 10, 10);
        b_ = gm_CreateBox(10, 10, 10);
    }
    // Each leaf as its item's id and the shift of its transform.
    struct Leaf {
        int32_t id;
        D3_Vector shift;
        // Compares the shifts exactly, without a tolerance. That works because the cases add small
        // whole numbers, which doubles hold without rounding.
        bool operator==(const Leaf&) const = default;
    };
    // The default shift of 1 in z belongs to the outermost placement, so finding it in a leaf
    // shows that the outer transform was carried down.
    static std::vector<Leaf> leaves(int32_t item, const D3_Transform& transform = placed_at(0, 0, 1)) {
        GM_PositionedItemList list;
        GM_PositionedItem(item_of(item), transform).explode(list);
        std::vector<Leaf> out;
        for (int32_t i = 0; i < list.count(); ++i) out.push_back({list.at(i).item().id(), list.at(i).transform().shift()});
        return out;
    }
    int32_t a_ = 0;
    int32_t b_ = 0;
};

TEST_F(PositionedItemTest, GroupsOpenAndShapesStayWhole) {
    const int32_t up = shift_transform(D3_Vector(0, 5, 0));
    const int32_t along = shift_transform(D3_Vector(10, 0, 0));
    const int32_t difference = solid_combination(GM_DIFFERENCE, {{a_}, {b_, up}});
    const int32_t intersection = solid_combination(GM_INTERSECTION, {{a_}, {b_}});
    // With a single member nothing is cut away, so this difference opens like a group, and the
    // member's own shift reaches the leaf.
    const int32_t lone_difference = solid_combination(GM_DIFFERENCE, {{b_, up}});
    const int32_t union_ = solid_combination(GM_UNION, {{a_}, {b_, up}});
    // The shifts along a path add up: b_ lies under the union at (0, 5, 0), the union at (10, 0,
    // 0) and the whole at (0, 0, 1), giving (10, 5, 1). The difference stays whole and is listed
    // under its own id, so the shift of b_ inside it does not show.
    const int32_t nested = gm_testing::aggregate_combination(GM_ASSEMBLY, {{union_, along}, {difference}});
    auto* complex = gm_make<GM_ComplexCombination>();
    const int32_t line = gm_CreateStraight(D3_Point(0, 0, 0), D3_Point(1, 0, 0));
    ASSERT_EQ(GM_Item::addMember(*complex, item_of(line), nullptr), 0);
    ASSERT_EQ(GM_Item::addMember(*complex, item_of(a_), static_cast<GM_Transform*>(gm_find_object(up))), 0);
    auto* lone_section = gm_make<GM_SolidSection>(GM_DIFFERENCE, 0);
    ASSERT_EQ(GM_Item::addMember(*lone_section, item_of(a_), nullptr), 0);
    // With a second member there is something to cut, so this section stays one leaf, unlike
    // lone_section.
    auto* section = gm_make<GM_SolidSection>(GM_DIFFERENCE, 0);
    ASSERT_EQ(GM_Item::addMember(*section, item_of(a_), nullptr), 0);
    ASSERT_EQ(GM_Item::addMember(*section, item_of(b_), nullptr), 0);
    // A group without members yields an empty list and, as checked after the loop, no message.
    const int32_t empty = gm_make<GM_AggregateCombination>(GM_ASSEMBLY)->id();

    const D3_Vector base(0, 0, 1);
    const struct {
        const char* name;
        int32_t item;
        std::vector<Leaf> expected;
    } cases[] = {
        {"primitive", a_, {{a_, base}}},
        {"union", union_, {{a_, base}, {b_, D3_Vector(0, 5, 1)}}},
        {"difference", difference, {{difference, base}}},
        {"intersection", intersection, {{intersection, base}}},
        {"difference of one", lone_difference, {{b_, D3_Vector(0, 5, 1)}}},
        {"assembly over a union and a difference",
         nested,
         {{a_, D3_Vector(10, 0, 1)}, {b_, D3_Vector(10, 5, 1)}, {difference, base}}},
        {"complex combination", complex->id(), {{line, base}, {a_, D3_Vector(0, 5, 1)}}},
        {"section of one", lone_section->id(), {{a_, base}}},
        {"section with a cutter", section->id(), {{section->id(), base}}},
        {"empty assembly", empty, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(leaves(c.item), c.expected) << c.name;
    EXPECT_TRUE(messages().empty());
}

TEST_F(PositionedItemTest, RotationsComposeParentFirst) {
    const int32_t along = shift_transform(D3_Vector(10, 0, 0));
    const int32_t group = gm_testing::aggregate_combination(GM_ASSEMBLY, {{a_, along}});
    D3_Transform turned = placed_at(0, 0, 1);
    turned.rotateZ(90);
    GM_PositionedItemList list;
    gm_explodePositioned(item_of(group), turned, list);
    ASSERT_EQ(list.count(), 1);
    // The member's shift applies first, taking the origin to (10, 0, 0); the quarter turn brings
    // it to (0, 10, 0) and the outer shift to (0, 10, 1). Composed the other way round it would
    // end at (10, 0, 1).
    const D3_Point origin = list.at(0).transform().apply(D3_Point(0, 0, 0));
    // Near and not equal, because the cosine of 90 degrees need not come out as exactly zero.
    EXPECT_NEAR(origin.x(), 0.0, 1e-12);
    EXPECT_NEAR(origin.y(), 10.0, 1e-12);
    EXPECT_NEAR(origin.z(), 1.0, 1e-12);
}

TEST_F(PositionedItemTest, BoxIsTheLimitsUntilTheFacetsExist) {
    const int32_t sphere = gm_CreateSphere(20);
    GM_PositionedItem placed(item_of(sphere), placed_at(100, 0, 0));
    EXPECT_FALSE(placed.hasFacets());
    // Taken by value, since box() answers from another object once the facets exist. Radius 20
    // around x = 100 gives 80 to 120.
    const D3_Limits coarse = placed.box();
    EXPECT_EQ(coarse.minCorner(), D3_Point(80, -20, -20));
    EXPECT_EQ(coarse.maxCorner(), D3_Point(120, 20, 20));
    GM_FacetStructure& facets = placed.facets();
    // A second call returns the same object, so facets are made once and references to them stay
    // good.
    EXPECT_EQ(&placed.facets(), &facets);
    auto* simple = dynamic_cast<GM_Facets*>(&facets);
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple->normalisationStage(), 2u);
    const D3_Limits& tight = placed.box();
    // From here on the box is the facets' own limits, by reference, and no longer the estimate
    // from the item.
    EXPECT_EQ(&tight, &facets.limits());
    EXPECT_NEAR(tight.centre().x(), 100.0, 1e-9);
    EXPECT_GE(tight.minX(), 80.0);
    EXPECT_LE(tight.maxX(), 120.0);
}

TEST_F(PositionedItemTest, FacetsAreMadeOnlyForPairsWhoseBoxesMeet) {
    GM_PositionedItem left(item_of(a_), placed_at(0));
    GM_PositionedItem far(item_of(b_), placed_at(30));
    GM_PositionedItem near(item_of(b_), placed_at(9));
    // Along x, left spans -5 to 5 and far 25 to 35, a gap of 20. Neither this test nor a reach of
    // 10 bridges it, so the boxes settle the answer and no facets are made.
    EXPECT_TRUE(left.clashInternal(far, false).isEmpty());
    EXPECT_TRUE(left.closeInternal(far, 10.0, false).isEmpty());
    EXPECT_FALSE(left.hasFacets());
    EXPECT_FALSE(far.hasFacets());
    // near spans 4 to 14 along x, so the overlap is the slab from 4 to 5 at full height and depth.
    const D3_Limits slab = left.clashInternal(near, false);
    EXPECT_TRUE(left.hasFacets() && near.hasFacets());
    EXPECT_EQ(slab.minCorner(), D3_Point(4, -5, -5));
    EXPECT_EQ(slab.maxCorner(), D3_Point(5, 5, 5));
    // 20 between the faces: the far block's box is grown on every test.
    EXPECT_FALSE(left.closeInternal(far, 21.0, true).isEmpty());
    // The growth must not pile up: if the 21 of the call before were still in far's box, this test
    // would reach across too.
    EXPECT_TRUE(left.closeInternal(far, 19.0, true).isEmpty());
}

TEST_F(PositionedItemTest, CopiesKeepWhatWasComputed) {
    GM_PositionedItem placed(item_of(a_), placed_at(3));
    // Copied before anything was computed, so it has nothing to take over.
    const GM_PositionedItem bare(placed);
    EXPECT_FALSE(bare.hasFacets());
    placed.box();
    placed.facets();
    GM_PositionedItem copy(placed);
    ASSERT_TRUE(copy.hasFacets());
    // The facets are duplicated, so each copy has its own, while the item itself is shared, as the
    // address check below shows.
    EXPECT_NE(&copy.facets(), &placed.facets());
    EXPECT_EQ(copy.box().minCorner(), placed.box().minCorner());
    EXPECT_EQ(copy.box().maxCorner(), placed.box().maxCorner());
    EXPECT_EQ(&copy.item(), &placed.item());
    EXPECT_EQ(copy.transform(), placed.transform());
}

TEST_F(PositionedItemTest, PrintoutAndMemory) {
    D3_Transform turned = placed_at(1, 2, 3);
    turned.rotateZ(30);
    GM_PositionedItem placed(item_of(a_), turned);
    std::ostringstream item_text;
    item_of(a_).printOn(item_text);
    std::ostringstream transform_text;
    transform_text << turned;
    std::ostringstream text;
    placed.printOn(text);
    EXPECT_EQ(text.str(), "[ " + item_text.str() + "\n" + transform_text.str() + " ]");

    // A plain shift counts nothing extra; a rotation adds a D3_Matrix, as the next check shows.
    EXPECT_EQ(GM_PositionedItem(item_of(a_), placed_at(1)).memoryUse(), 0);
    EXPECT_EQ(placed.memoryUse(), static_cast<int64_t>(sizeof(D3_Matrix)));
    // Called for its side effect: the kept box adds a D3_Limits to the memory count, and the
    // facets made below add their own use on top.
    placed.box();
    EXPECT_EQ(placed.memoryUse(), static_cast<int64_t>(sizeof(D3_Matrix) + sizeof(D3_Limits)));
    placed.facets();
    EXPECT_EQ(placed.memoryUse(),
              static_cast<int64_t>(sizeof(D3_Matrix) + sizeof(D3_Limits)) + placed.facets().memoryUsage());
}

}  // namespace
