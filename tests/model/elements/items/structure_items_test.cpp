/*
 * Checks which structural items give geometry and which only hold others. A structure and its
 * frame answer 0, while nodes and datums pass the request to the scan and return its id and
 * placement. Every item must be given the scan before it is built; without one a node answers 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "geometry/values/d3_matrix.h"
#include "item_fixture.h"
#include "model/elements/items/db_structure_items.h"
#include "recording_scan.h"

namespace krv::testing {
namespace {

// Fixed at compile time: a DB_Sbfr can be used both as a DB_Stru and as a DB_Frmw.
static_assert(std::is_base_of_v<DB_Stru, DB_Sbfr> && std::is_base_of_v<DB_Frmw, DB_Sbfr> &&
              std::is_base_of_v<DB_Stru, DB_Subs>);
static_assert(std::is_base_of_v<DB_Node, DB_Pnod> && std::is_base_of_v<DB_Node, DB_Snod>);
// A datum is drawn as a node is, but is none.
static_assert(!std::is_base_of_v<DB_Node, DB_Jldatu> && !std::is_base_of_v<DB_Node, DB_Pldatu>);

class StructureItems : public ItemTree {
protected:
    // Uses EXPECT because ASSERT needs a function returning void. A failed make therefore comes
    // back as null, and the caller has to check it.
    std::unique_ptr<DB_Item> item(std::string_view name) {
        std::unique_ptr<DB_Item> made = DB_Item::makeItem(item_ref(name), nullptr, 0);
        EXPECT_NE(made, nullptr) << name;
        if (made) made->setScan(&scan);
        return made;
    }

    // Lives in the fixture, so it outlasts the items that the test bodies hold and that point to
    // it.
    RecordingScan scan;
};

TEST_F(StructureItems, StructureAndFrameBuildNothingYetTheirMembersAreReached) {
    const std::unique_ptr<DB_Item> structure = item("/ST");
    ASSERT_NE(structure, nullptr);
    D3_Transform transform;
    EXPECT_EQ(structure->DB_makeCSG(transform), 0);
    EXPECT_EQ(structure->buildGeometry(transform, 0), 0);
    EXPECT_EQ(structure->buildGeometrySet(item_ref("/ST"), 0, transform), 0);
    DB_Item* frame = structure->findChild(item_ref("/FR"));
    ASSERT_NE(frame, nullptr);
    // Set by hand, because the helper gives the scan only to the item it made.
    frame->setScan(&scan);
    EXPECT_EQ(frame->DB_makeCSG(transform), 0);
    // The node below the frame is in the tree and gives its own geometry.
    DB_Item* node = DB_Item::findItemForRef(structure.get(), item_ref("/ND"));
    ASSERT_NE(node, nullptr);
    // Counted from the item the tree was made from: structure 0, frame 1, node 2.
    EXPECT_EQ(node->depth(), 2);
    node->setScan(&scan);
    EXPECT_EQ(scan.render(node->DB_makeCSG(transform)), "any PNOD");
}

TEST_F(StructureItems, NodesAndDatumsAskTheScanEveryTimeWithThemselvesCurrent) {
    for (std::string_view name : {"/ND", "/SN", "/PD", "/JD"}) {
        const std::unique_ptr<DB_Item> made = item(name);
        ASSERT_NE(made, nullptr);
        D3_Transform transform;
        scan.placement = D3_Transform(D3_Matrix(1.0), D3_Vector(1.0, 2.0, 3.0));
        const int32_t first = made->DB_makeCSG(transform);
        EXPECT_EQ(scan.currentItem(), made.get()) << name;
        // The scan's placement comes back to the caller.
        EXPECT_EQ(transform, scan.placement) << name;
        // The scan numbers each request anew, so a different id proves that it was asked again. An
        // item that builds once would return 0 here.
        const int32_t second = made->DB_makeCSG(transform);
        EXPECT_NE(first, 0) << name;
        EXPECT_NE(second, first) << name;
        EXPECT_FALSE(made->built()) << name;
    }
    // Without a scan there is nobody to ask.
    const std::unique_ptr<DB_Item> lone = DB_Item::makeItem(item_ref("/ND"), nullptr, 0);
    D3_Transform transform;
    EXPECT_EQ(lone->DB_makeCSG(transform), 0);
}

}  // namespace
}  // namespace krv::testing
