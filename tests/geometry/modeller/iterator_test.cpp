/*
 * Exercises GM_Iterator on small trees: the order of its walk, the transform and sense it gathers
 * on the way down, and what it reports when the tree changes beneath it. An iterator starts on its
 * root at level 0, next() moves it one item on until it returns false, and reset() takes it back
 * to the root. Trees are torn down by removing the root's members first, which deletes those that
 * have no other owner.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_iterator.h"
#include "geometry/modeller/gm_transform.h"
#include "modeller_fixture.h"
#include "test_kinds.h"

namespace {

using gm_testing::ModellerTest;
using gm_testing::TestOwner;
using IteratorTest = ModellerTest;

// root: A (A1), B
struct Tree {
    TestOwner* root = gm_make<TestOwner>();
    TestOwner* a = gm_make<TestOwner>();
    GM_Block* a1 = gm_make<GM_Block>(1, 1, 1);
    GM_Block* b = gm_make<GM_Block>(2, 2, 2);
    Tree() {
        GM_Item::addMember(*root, *a, nullptr);
        GM_Item::addMember(*a, *a1, nullptr);
        GM_Item::addMember(*root, *b, nullptr);
    }
    // A test may already have deleted the root, so it is looked up by id before the pointer is
    // used.
    ~Tree() {
        if (gm_find_object(rootId) != nullptr) {
            root->removeAllMembers();
            gm_destroy(root);
        }
    }
    // Declared after root, and therefore initialised after it; placed any earlier it would read a
    // pointer not yet set.
    int32_t rootId = root->id();
};

TEST_F(IteratorTest, WalksDepthFirstAndEndsInvalid) {
    Tree t;
    GM_Iterator it(*t.root);
    EXPECT_EQ(it.currentItem(), t.root);
    EXPECT_EQ(it.level(), 0);
    const std::pair<GM_Item*, int32_t> expected[] = {{t.a, 1}, {t.a1, 2}, {t.b, 1}};
    for (const auto& [item, level] : expected) {
        ASSERT_TRUE(it.next());
        EXPECT_EQ(it.currentItem(), item);
        EXPECT_EQ(it.level(), level);
    }
    EXPECT_FALSE(it.next());
    // Running off the end leaves the iterator invalid with state -20 until reset() is called.
    EXPECT_EQ(it.state(), -20);
    std::ostringstream os;
    it.printOn(os);
    EXPECT_NE(os.str().find("INVALID"), std::string::npos);
    it.reset();
    ASSERT_TRUE(it.next());
    EXPECT_EQ(it.currentItem(), t.a);
    // Called while standing on a, this skips a1 below it, so the next item is b.
    it.noDescend();
    ASSERT_TRUE(it.next());
    EXPECT_EQ(it.currentItem(), t.b);
}

TEST_F(IteratorTest, RelativeTransformComposesDownThePath) {
    auto* root = gm_make<TestOwner>();
    auto* mid = gm_make<TestOwner>();
    auto* leaf = gm_make<GM_Block>(1, 1, 1);
    auto* t1 = gm_make<GM_Transform>();
    auto* t2 = gm_make<GM_Transform>();
    t1->rotateZ(90);
    t2->shift(1, 0, 0);
    GM_Item::addMember(*root, *mid, t1);
    GM_Item::addMember(*mid, *leaf, t2);
    GM_Iterator it(*root);
    it.next();
    it.next();
    // The outer link's transform stands on the left. A turn and a shift do not commute, so the
    // reversed product would not be equal.
    EXPECT_TRUE(it.relativeTransform() == t1->transform() * t2->transform());
    root->removeAllMembers();
    gm_destroy(root);
}

TEST_F(IteratorTest, SenseFlipsOnTheSecondMemberOfADifference) {
    auto* outer = gm_make<TestOwner>(true);
    auto* p = gm_make<GM_Block>(1, 1, 1);
    auto* inner = gm_make<TestOwner>(true);
    auto* r = gm_make<GM_Block>(2, 1, 1);
    auto* q = gm_make<GM_Block>(3, 1, 1);
    GM_Item::addMember(*outer, *p, nullptr);
    GM_Item::addMember(*outer, *inner, nullptr);
    GM_Item::addMember(*inner, *r, nullptr);
    GM_Item::addMember(*inner, *q, nullptr);
    GM_Iterator it(*outer);
    // The sense of an item flips when it is a second member and is passed down. For p - (r - q),
    // inner is false, r inherits false, and q flips back to true.
    const bool expected[] = {true, false, false, true};  // p, inner, r, q
    for (const bool sense : expected) {
        ASSERT_TRUE(it.next());
        EXPECT_EQ(it.sense(), sense);
    }
    outer->removeAllMembers();
    gm_destroy(outer);
}

TEST_F(IteratorTest, BecomesInvalidWhenItsRootOrPathIsRemoved) {
    auto tree = std::make_unique<Tree>();
    GM_Iterator it(*tree->root);
    it.next();
    it.next();
    // The iterator stands on a1, so this cuts its path. The root still lives, which is why reset()
    // can make it valid again.
    tree->a->removeAllMembers();
    EXPECT_EQ(it.currentItem(), nullptr);
    EXPECT_FALSE(it.isValid());
    it.reset();
    EXPECT_TRUE(it.isValid());
    // This time the root itself is deleted, and next() must refuse to move.
    tree.reset();
    EXPECT_FALSE(it.isValid());
    EXPECT_FALSE(it.next());
}

TEST_F(IteratorTest, CountsIterators) {
    GM_Block root(1, 1, 1);
    const int32_t before = GM_Iterator::count();
    auto first = std::make_unique<GM_Iterator>(root);
    GM_Iterator second(root);
    first.reset();
    // Counts are compared with the number taken at the start, as only the change is known: two
    // made and one destroyed leaves one more.
    EXPECT_EQ(GM_Iterator::count(), before + 1);
    std::ostringstream os;
    second.printOn(os);
    EXPECT_NE(os.str().find("total no. of iterators=" + std::to_string(before + 1) + "]"), std::string::npos)
        << os.str();
}

}  // namespace
