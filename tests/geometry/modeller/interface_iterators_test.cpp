/*
 * Builds small solid trees, walks them with an iterator and compares the level, item and sense of
 * each step with a list written by hand. walk_iterator steps until gm_IteratorNextItem returns
 * false, so an iterator it has walked must be reset before it can be used again. Messages and
 * captured journal lines then tell an exhausted iterator from an id that names no iterator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_iterators.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/modeller/gm_set_operation.h"
#include "interface_fixture.h"
#include "journal_capture.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::JournalCapture;
using gm_testing::ModellerTest;
using gm_testing::Placed;
using InterfaceIteratorsTest = ModellerTest;

struct IteratorStep {
    int32_t level;
    int32_t item;
    int32_t sense;
};

std::vector<IteratorStep> walk_iterator(int32_t iterator) {
    std::vector<IteratorStep> steps;
    // The call writes level through its reference, so the loop has no step of its own. Item and
    // sense are read after a true result because both are refused past the end.
    for (int32_t level = -1; gm_IteratorNextItem(iterator, level);) {
        steps.push_back({level, gm_IteratorGetItem(iterator), gm_IteratorGetSense(iterator)});
    }
    return steps;
}

// std::vector compares its elements with this operator, which is found because it shares a
// namespace with IteratorStep.
bool operator==(const IteratorStep& a, const IteratorStep& b) {
    return a.level == b.level && a.item == b.item && a.sense == b.sense;
}

TEST_F(InterfaceIteratorsTest, SensesInNestedDifferences) {
    // (a - (b - c)) with b placed by a shift: b subtracted once, c twice.
    const int32_t a = gm_CreateBox(10, 10, 10);
    const int32_t b = gm_CreateBox(5, 5, 5);
    const int32_t c = gm_CreateBox(1, 1, 1);
    const int32_t moved = gm_testing::shift_transform(D3_Vector(1, 2, 3));
    const int32_t inner = gm_testing::solid_combination(GM_DIFFERENCE, {Placed{b, moved}, Placed{c}});
    const int32_t outer = gm_testing::solid_combination(GM_DIFFERENCE, {Placed{a}, Placed{inner}});
    const int32_t iterator = gm_CreateIterator(outer);
    // In a difference the first member keeps the sense of its owner and the later one flips it:
    // inner gets -1, b takes over that -1, and c gets -1 times -1, which is 1. The outer solid is
    // not listed itself, so its members start at level 1.
    const std::vector<IteratorStep> expected = {{1, a, 1}, {1, inner, -1}, {2, b, -1}, {2, c, 1}};
    EXPECT_EQ(walk_iterator(iterator), expected);
    EXPECT_TRUE(messages().empty());

    // The walk has used the iterator up. After the reset, three steps pass a and inner and stop at
    // b, the member placed by the shift.
    gm_IteratorReset(iterator);
    int32_t level = 0;
    gm_IteratorNextItem(iterator, level);
    gm_IteratorNextItem(iterator, level);
    gm_IteratorNextItem(iterator, level);
    EXPECT_EQ(gm_IteratorGetRelativeTransform(iterator).shift(), D3_Vector(1, 2, 3));
    const std::unique_ptr<D3_Transform> owned = gm_GetRelativeTransform(iterator);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->shift(), D3_Vector(1, 2, 3));
}

TEST_F(InterfaceIteratorsTest, PastTheEndEveryFunctionButResetRefuses) {
    const int32_t a = gm_CreateBox(1, 1, 1);
    const int32_t b = gm_CreateBox(1, 1, 1);
    const int32_t both = gm_testing::solid_combination(GM_UNION, {Placed{a}, Placed{b}});
    const int32_t iterator = gm_CreateIterator(both);
    JournalCapture journal;
    EXPECT_EQ(walk_iterator(iterator), (std::vector<IteratorStep>{{1, a, 1}, {1, b, 1}}));
    const std::string name = " itr" + std::to_string(iterator) + " ";
    EXPECT_EQ(journal.lines()[0], "level := 0");
    EXPECT_EQ(journal.lines()[1], "status := [ gminxt" + name + " ; * level ]");
    journal.clear();

    // Starts at a value the refused call has to overwrite, so the 0 below shows that level is
    // written even on failure.
    int32_t level = -1;
    EXPECT_FALSE(gm_IteratorNextItem(iterator, level));
    EXPECT_EQ(level, 0);
    EXPECT_EQ(last_text(), "GMINXT/gm_IteratorNextItem - Invalid Iterator");
    EXPECT_EQ(messages().back().code, 2010);
    // The getters fall back to neutral results: 0 for item and sense, the identity for the
    // transform, and a null pointer from the form that returns an owned one.
    EXPECT_EQ(gm_IteratorGetItem(iterator), 0);
    EXPECT_EQ(last_text(), "GMIITM/gm_IteratorGetItem - Invalid Iterator");
    EXPECT_EQ(gm_IteratorGetSense(iterator), 0);
    EXPECT_EQ(last_text(), "GMIPOS/gm_IteratorGetSense - Invalid Iterator");
    EXPECT_TRUE(gm_IteratorGetRelativeTransform(iterator).isIdentity());
    EXPECT_EQ(last_text(), "GMIRTN/gm_IteratorGetRelativeTransform - Invalid Iterator");
    EXPECT_EQ(gm_GetRelativeTransform(iterator), nullptr);
    EXPECT_EQ(last_text(), "GMIRTN/gm_GetRelativeTransform - Invalid Iterator");
    gm_IteratorNoDescend(iterator);
    EXPECT_EQ(last_text(), "GMINOD/gm_IteratorNoDescend - Invalid Iterator");
    // Only the relative transform journals an invalid iterator.
    EXPECT_EQ(journal.lines(), (std::vector<std::string>{"tran := rvec 12", "gmirtn" + name + ", tran ; tran",
                                                         "tran := rvec 12", "gmirtn" + name + ", tran ; tran"}));

    // The refusals above have filled the message list, so a reset without complaint shows as an
    // unchanged count.
    const std::size_t sent = messages().size();
    gm_IteratorReset(iterator);
    EXPECT_EQ(messages().size(), sent);
    EXPECT_EQ(walk_iterator(iterator).size(), 2U);
}

TEST_F(InterfaceIteratorsTest, NoDescendSkipsTheMembersOfTheCurrentItem) {
    const int32_t a = gm_CreateBox(1, 1, 1);
    const int32_t b = gm_CreateBox(1, 1, 1);
    const int32_t c = gm_CreateBox(1, 1, 1);
    const int32_t inner = gm_testing::solid_combination(GM_UNION, {Placed{a}, Placed{b}});
    const int32_t outer = gm_testing::solid_combination(GM_UNION, {Placed{inner}, Placed{c}});
    const int32_t iterator = gm_CreateIterator(outer);
    int32_t level = 0;
    ASSERT_TRUE(gm_IteratorNextItem(iterator, level));
    EXPECT_EQ(gm_IteratorGetItem(iterator), inner);
    // Without this call the next step would go down to a at level 2. With it the walk goes on to
    // c, beside inner, at level 1.
    gm_IteratorNoDescend(iterator);
    ASSERT_TRUE(gm_IteratorNextItem(iterator, level));
    EXPECT_EQ(gm_IteratorGetItem(iterator), c);
    EXPECT_EQ(level, 1);
    // A primitive has no members.
    EXPECT_FALSE(gm_IteratorNextItem(gm_CreateIterator(c), level));
}

TEST_F(InterfaceIteratorsTest, BadIdsAreNotJournalled) {
    const int32_t transform = gm_CreateTransform();
    JournalCapture journal;
    EXPECT_EQ(gm_CreateIterator(transform), 0);
    EXPECT_EQ(last_text(), "GMCITR/gm_CreateIterator - Invalid Item id");
    // A transform is a live object but no iterator, hence the text "Invalid Iterator id"; an
    // exhausted iterator gives "Invalid Iterator". The starting 5 shows that level is still set to
    // 0.
    int32_t level = 5;
    EXPECT_FALSE(gm_IteratorNextItem(transform, level));
    EXPECT_EQ(level, 0);
    EXPECT_EQ(last_text(), "GMINXT/gm_IteratorNextItem - Invalid Iterator id");
    gm_IteratorReset(0);
    EXPECT_EQ(last_text(), "GMIRST/gm_IteratorReset - Invalid Iterator id");
    EXPECT_TRUE(journal.lines().empty());
}

}  // namespace
