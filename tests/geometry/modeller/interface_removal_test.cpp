/*
 * Builds small graphs of boxes, links and transforms and removes them singly, as a tree, by lack
 * of use or all at once. link ties a member to its owner, and exists asks whether an id still
 * resolves. The single and tree removals refuse an object that another one refers to, while
 * removing an owner releases its links. The fixture empties the registry around each test, because
 * the bulk removals act on whatever is registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_iterators.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_transform.h"
#include "journal_capture.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::JournalCapture;
using gm_testing::ModellerTest;

class InterfaceRemovalTest : public ModellerTest {
protected:
    // The base class is set up first and torn down last, so its state is in place during both
    // clean-ups.
    void SetUp() override {
        ModellerTest::SetUp();
        gm_RemoveAllObjects();
    }
    void TearDown() override {
        gm_RemoveAllObjects();
        ModellerTest::TearDown();
    }
};

// Blocks take no members through the interface; links are made directly.
void link(int32_t owner, int32_t member, int32_t transform = 0) {
    // 0 means a link without placement. The casts are unchecked, so the ids must name live objects
    // of the expected kinds.
    auto* placed = transform != 0 ? static_cast<GM_Transform*>(gm_find_object(transform)) : nullptr;
    gm_make<GM_3DInstance>(*static_cast<GM_Item*>(gm_find_object(owner)),
                           *static_cast<GM_Item*>(gm_find_object(member)), placed);
}

bool exists(int32_t id) { return gm_find_object(id) != nullptr; }

TEST_F(InterfaceRemovalTest, TreeRemovalStopsAtReferencedItemsAndSharedMembers) {
    const int32_t root = gm_CreateBox(1, 1, 1);
    const int32_t second_root = gm_CreateBox(1, 1, 1);
    const int32_t shared = gm_CreateBox(1, 1, 1);
    const int32_t own = gm_CreateBox(1, 1, 1);
    const int32_t below_own = gm_CreateBox(1, 1, 1);
    const int32_t placement = gm_CreateTransform();
    link(root, shared);
    link(root, own, placement);
    link(own, below_own);
    link(second_root, shared);

    JournalCapture journal;
    // own is still a member of root, so nothing is removed, not even below_own, which has no owner
    // outside this tree.
    gm_RemoveTree(own);
    EXPECT_EQ(last_text(), "GMRTRE/gm_RemoveTree - Cannot remove referenced Item");
    EXPECT_EQ(messages().back().code, 2031);
    EXPECT_TRUE(exists(own) && exists(below_own));

    gm_RemoveTree(root);
    EXPECT_FALSE(exists(root) || exists(own) || exists(below_own) || exists(placement));
    ASSERT_TRUE(exists(shared));
    EXPECT_EQ(gm_QueryNumberOfOwners(shared), 1);
    // Owners count from 1. With root gone from the list, second_root has become the first.
    EXPECT_EQ(gm_QueryOwner(shared, 1), second_root);
    EXPECT_EQ(journal.lines()[0], "gmrtre box" + std::to_string(own) + " ");
}

TEST_F(InterfaceRemovalTest, ObjectInUseStaysUntilItsOwnerGoes) {
    const int32_t owner = gm_CreateBox(1, 1, 1);
    const int32_t member = gm_CreateBox(1, 1, 1);
    const int32_t placement = gm_CreateTransform();
    link(owner, member, placement);
    // The link refers to both the transform and the member, so neither can go by itself.
    gm_RemoveObject(placement);
    EXPECT_EQ(last_text(), "GMROBJ/gm_RemoveObject - Cannot remove referenced object");
    gm_RemoveObject(member);
    EXPECT_EQ(messages().back().code, 2031);
    EXPECT_EQ(messages().size(), 2U);
    gm_RemoveObject(owner);
    // The unchanged count shows that having a member does not hold an owner back; being referred
    // to does.
    EXPECT_EQ(messages().size(), 2U);
    EXPECT_FALSE(exists(owner));
    // The member stays, without this owner; the transform went with the link.
    EXPECT_EQ(gm_QueryNumberOfOwners(member), 0);
    // The id no longer resolves, so this is code 2000, not the 2031 given while the transform
    // existed and was in use.
    gm_RemoveObject(placement);
    EXPECT_EQ(last_text(), "GMROBJ/gm_RemoveObject - Invalid User Object id");
    EXPECT_EQ(messages().back().code, 2000);
}

TEST_F(InterfaceRemovalTest, UnusedObjectsGoAndWhatTheyLeaveUnusedWaits) {
    const int32_t lone = gm_CreateBox(1, 1, 1);
    const int32_t owner = gm_CreateBox(1, 1, 1);
    const int32_t member = gm_CreateBox(1, 1, 1);
    const int32_t spare = gm_CreateTransform();
    const int32_t used = gm_CreateTransform();
    link(owner, member, used);
    // The iterator refers to owner, but nothing refers to the iterator. It goes in this pass,
    // while owner, in use when the pass began, stays although nothing refers to it afterwards.
    const int32_t iterator = gm_CreateIterator(owner);
    gm_RemoveUnusedObjects();
    EXPECT_FALSE(exists(lone) || exists(spare) || exists(iterator));
    EXPECT_TRUE(exists(owner) && exists(member) && exists(used));
    EXPECT_TRUE(messages().empty());
}

TEST_F(InterfaceRemovalTest, RemovingEverythingKeepsTheIdCount) {
    const int32_t owner = gm_CreateBox(1, 1, 1);
    const int32_t member = gm_CreateBox(1, 1, 1);
    const int32_t placement = gm_CreateTransform();
    const int32_t spare = gm_CreateTransform();
    link(owner, member, placement);
    gm_CreateIterator(owner);
    const int32_t highest = GM_ObjectRegistry::instance().lastId();
    gm_RemoveAllObjects();
    EXPECT_EQ(GM_ObjectRegistry::instance().size(), 0);
    EXPECT_FALSE(exists(spare));
    // Ids are not handed out again: numbering goes on after the highest one even with an empty
    // registry, so an old id does not come to name a new object.
    EXPECT_EQ(gm_CreateTransform(), highest + 1);
    EXPECT_TRUE(messages().empty());
}

}  // namespace
