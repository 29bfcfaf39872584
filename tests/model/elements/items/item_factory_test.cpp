#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "geometry/backend/element_making.h"
#include "item_fixture.h"
#include "model/elements/items/db_curve.h"
#include "model/elements/items/db_fittings.h"
#include "model/elements/items/db_gensec.h"
#include "model/elements/items/db_item.h"
#include "model/elements/items/db_joints.h"
#include "model/elements/items/db_member_line.h"
#include "model/elements/items/db_pane.h"
#include "model/elements/items/db_prim.h"
#include "model/elements/items/db_sctn.h"
#include "model/elements/items/db_spine.h"
#include "model/elements/items/db_structure_items.h"
#include "runtime/console/console.h"

namespace krv::testing {
namespace {

class ItemFactory : public ItemTree {};

// Only the concrete joints can be made.
static_assert(std::is_abstract_v<DB_Joint> && std::is_abstract_v<DB_Co_Joint> && std::is_abstract_v<DB_Lnr_Joint>);
static_assert(!std::is_abstract_v<DB_Pcoj> && !std::is_abstract_v<DB_Selj> && !std::is_abstract_v<DB_Subj>);

TEST_F(ItemFactory, KindOfTheTypePicksTheClass) {
    struct Row {
        std::string_view element;
        const std::type_info& made;  // typeid(void) for no item
        int32_t kind;
    };
    const std::vector<Row> rows{
        {"/CYL", typeid(DB_DPrim), 22},       {"/HOLE", typeid(DB_NegDPrim), 23},
        {"/NOZ", typeid(DB_Item), 28},        // before the equipment class it is in
        {"/B1C1", typeid(DB_Item), 29},       {"/E1", typeid(DB_Item), 46},
        {"/PL", typeid(DB_MemberLine), 31},   {"/SPI", typeid(DB_Spine), 40},
        {"/CRV", typeid(DB_Curve), 41},       {"/PT1", typeid(DB_Poinsp), 42},
        {"/TMP", typeid(DB_Item), 46},        {"/ST", typeid(DB_Stru), 1},
        {"/FR", typeid(DB_Frmw), 3},          {"/ND", typeid(DB_Pnod), 6},
        {"/SN", typeid(DB_Snod), 8},          {"/PD", typeid(DB_Pldatu), 44},
        {"/JD", typeid(DB_Jldatu), 43},       {"/SC", typeid(DB_Sctn), 5},
        {"/GS", typeid(DB_Gensec), 39},       {"/LJ", typeid(DB_Palj), 20},
    };
    for (const Row& row : rows) {
        const std::unique_ptr<DB_Item> item = DB_Item::makeItem(item_ref(row.element), nullptr, 0);
        if (row.made == typeid(void)) {
            EXPECT_EQ(item, nullptr) << row.element;
            continue;
        }
        ASSERT_NE(item, nullptr) << row.element;
        EXPECT_EQ(typeid(*item), row.made) << row.element;
        EXPECT_EQ(item->reference(), item_ref(row.element));
        EXPECT_EQ(item->ovxKind(), row.kind) << row.element;
    }
    // The template is the type the items treat as one.
    EXPECT_EQ(DB_Item::makeItem(item_ref("/TMP"), nullptr, 0)->type(), 779672);
    EXPECT_EQ(DB_Item::makeItem(DB_Ref(), nullptr, 0), nullptr);
    // An element the kernel cannot reach.
    const DB_Ref cylinder = item_ref("/CYL");
    EXPECT_EQ(DB_Item::makeItem(DB_Ref(cylinder[0], cylinder[1] + 9999), nullptr, 0), nullptr);
}

// The structural types the fixture does not hold, each made below an owner
// the dictionary allows it under.
TEST_F(ItemFactory, EveryStructuralTypeOfTheDictionaryHasItsClass) {
    struct Row {
        std::string_view owner;  // empty: below the element made before
        std::string_view type;
        const std::type_info& made;
        int32_t kind;
    };
    const std::vector<Row> rows{
        {"/ST", "SUBS", typeid(DB_Subs), 2},      {"/ND", "PJOI", typeid(DB_Pjoi), 7},
        {"/ND", "PCOJ", typeid(DB_Pcoj), 17},     {"", "SUBJ", typeid(DB_Subj), 19},
        {"/SN", "SJOI", typeid(DB_Sjoi), 9},      {"/SN", "SCOJ", typeid(DB_Scoj), 18},
        {"/SC", "CMFI", typeid(DB_CmFitt), 11},   {"/SC", "SELJ", typeid(DB_Selj), 21},
        {"/ND", "FIXING", typeid(DB_Fixing), 45}, {"", "FIXING", typeid(DB_Fixing), 45},
        {"/GS", "FIXING", typeid(DB_Fixing), 45}, {"/FR", "PANE", typeid(DB_Pane), 14},
        {"/PN", "PFIT", typeid(DB_Pfit), 15},     {"/PN", "CMPF", typeid(DB_CmPfit), 12},
        {"/PN", "COFI", typeid(DB_Cofit), 16},    {"/FR", "SBFR", typeid(DB_Sbfr), 4},
        {"/SC", "FITT", typeid(DB_Fitt), 10},     {"", "SBFI", typeid(DB_Sbfi), 13},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        if (!row.owner.empty()) go(row.owner);
        const ElementWords made = make_member(row.type);
        const std::unique_ptr<DB_Item> item = DB_Item::makeItem(DB_Ref(made[0], made[1]), nullptr, 0);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(typeid(*item), row.made);
        EXPECT_EQ(item->ovxKind(), row.kind);
    }
}

TEST_F(ItemFactory, MembersBecomeChildrenOneLevelDeeperInListOrder) {
    const std::unique_ptr<DB_Item> equipment = DB_Item::makeItem(item_ref("/E1"), nullptr, 0);
    ASSERT_NE(equipment, nullptr);
    std::vector<DB_Ref> children;
    for (DB_Item* child = equipment->firstChild(); child != nullptr; child = child->nextSibling()) {
        children.push_back(child->reference());
        EXPECT_EQ(child->parent(), equipment.get());
        EXPECT_EQ(child->depth(), 1);
    }
    EXPECT_EQ(children, (std::vector<DB_Ref>{item_ref("/E1X"), item_ref("/CYL"), item_ref("/NOZ"), item_ref("/TMP"),
                                             item_ref("/SPI"), item_ref("/PL")}));
    // A template gets no member items.
    EXPECT_EQ(equipment->findChild(item_ref("/TMP"))->firstChild(), nullptr);
    const DB_Item* cylinder = equipment->findChild(item_ref("/CYL"));
    ASSERT_NE(cylinder->firstChild(), nullptr);
    EXPECT_EQ(cylinder->firstChild()->depth(), 2);
    EXPECT_EQ(equipment->findChild(item_ref("/HOLE")), nullptr);
    // A structure is in the zone's tree with its frame and the frame's node.
    const std::unique_ptr<DB_Item> zone = DB_Item::makeItem(ref("/Z1"), nullptr, 0);
    ASSERT_NE(zone, nullptr);
    const DB_Item* structure = zone->findChild(item_ref("/ST"));
    ASSERT_NE(structure, nullptr);
    ASSERT_NE(structure->findChild(item_ref("/FR")), nullptr);
    EXPECT_NE(structure->findChild(item_ref("/FR"))->findChild(item_ref("/ND")), nullptr);
    EXPECT_NE(zone->findChild(ref("/E1")), nullptr);
}

TEST_F(ItemFactory, FindItemForRefTakesTheLastInPreOrderAndStaysBelowItsRoot) {
    const std::unique_ptr<DB_Item> equipment = DB_Item::makeItem(item_ref("/E1"), nullptr, 0);
    ASSERT_NE(equipment, nullptr);
    EXPECT_EQ(DB_Item::findItemForRef(equipment.get(), item_ref("/HOLE")),
              equipment->findChild(item_ref("/CYL"))->firstChild());
    EXPECT_EQ(DB_Item::findItemForRef(equipment.get(), item_ref("/E1")), equipment.get());
    EXPECT_EQ(DB_Item::findItemForRef(nullptr, item_ref("/E1")), nullptr);
    // The walk of a subtree ends at its root: the cylinder's siblings are
    // not below it.
    DB_Item* cylinder = equipment->findChild(item_ref("/CYL"));
    EXPECT_EQ(DB_Item::findItemForRef(cylinder, item_ref("/NOZ")), nullptr);
    EXPECT_EQ(DB_Item::findItemForRef(cylinder, item_ref("/E1")), nullptr);
    EXPECT_EQ(DB_Item::findItemForRef(cylinder, item_ref("/HOLE")), cylinder->firstChild());
}

TEST_F(ItemFactory, PrintIndentsTwoSpacesALevel) {
    const std::unique_ptr<DB_Item> equipment = DB_Item::makeItem(item_ref("/E1"), nullptr, 0);
    ASSERT_NE(equipment, nullptr);
    const DB_Item* hole = DB_Item::findItemForRef(equipment.get(), item_ref("/HOLE"));
    ASSERT_NE(hole, nullptr);
    auto printed = [](const DB_Item& item) {
        item.print();
        const DB_Ref reference = item.reference();
        return std::to_string(reference[0]) + "/" + std::to_string(reference[1]);
    };
    auto ends_with = [](const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    const std::string hole_words = printed(*hole);
    const std::string hole_line = "    Object of type NCYL Reference ==" + hole_words;
    const std::string output = last_standard_output();
    ASSERT_TRUE(ends_with(output, hole_line)) << output;
    // Exactly four: whatever came before is not a blank.
    EXPECT_TRUE(output.size() == hole_line.size() || output[output.size() - hole_line.size() - 1] != ' ');
    // No line end: the root's line follows on the same line, unindented.
    const std::string equipment_words = printed(*equipment);
    EXPECT_TRUE(ends_with(last_standard_output(), "Reference ==" + hole_words + "Object of type EQUI Reference ==" +
                                                       equipment_words));
}

TEST_F(ItemFactory, TemplateMemberFindsItsParentInTheOwnersTreeAndFreesIt) {
    // Made without a parent, the template's box takes as parent the
    // template's item in a tree of the equipment that only it holds; the
    // sanitizer's leak check sees that tree go with the box.
    for (std::string_view member : {"/TBOX", "/TCYL"}) {
        std::unique_ptr<DB_Item> box = DB_Item::makeItem(item_ref(member), nullptr, 0);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->parent(), nullptr) << member;
        EXPECT_EQ(box->parent()->reference(), item_ref("/TMP"));
        ASSERT_NE(box->parent()->parent(), nullptr);
        EXPECT_EQ(box->parent()->parent()->reference(), item_ref("/E1"));
        EXPECT_EQ(box->parent()->parent()->parent(), nullptr);
        // The template's item does not list the box.
        EXPECT_EQ(box->parent()->firstChild(), nullptr);
    }
    // Made with a parent, it looks for none.
    const std::unique_ptr<DB_Item> equipment = DB_Item::makeItem(item_ref("/E1"), nullptr, 0);
    const std::unique_ptr<DB_Item> box = DB_Item::makeItem(item_ref("/TBOX"), equipment.get(), 1);
    EXPECT_EQ(box->parent(), equipment.get());
}

TEST_F(ItemFactory, DeletingAChildUnlinksItFirstOrLater) {
    std::unique_ptr<DB_Item> equipment = DB_Item::makeItem(item_ref("/E1"), nullptr, 0);
    ASSERT_NE(equipment, nullptr);
    auto names = [&] {
        std::vector<DB_Ref> refs;
        for (DB_Item* child = equipment->firstChild(); child != nullptr; child = child->nextSibling())
            refs.push_back(child->reference());
        return refs;
    };
    // Whoever deletes a child takes it from the list it stands in.
    std::unique_ptr<DB_Item>(equipment->findChild(item_ref("/NOZ"))).reset();
    std::unique_ptr<DB_Item>(equipment->firstChild()).reset();
    std::unique_ptr<DB_Item>(equipment->findChild(item_ref("/PL"))).reset();
    EXPECT_EQ(names(), (std::vector<DB_Ref>{item_ref("/CYL"), item_ref("/TMP"), item_ref("/SPI")}));
    // The rest, with the cylinder's hole, goes with the root.
    equipment.reset();
}

}  // namespace
}  // namespace krv::testing
