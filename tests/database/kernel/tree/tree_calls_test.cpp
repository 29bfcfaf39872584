// The calls of both families over the element tree, and finding members by
// the value of an attribute.
#include <gtest/gtest.h>

#include <string>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "tree_fixture.h"

namespace krv::testing {
namespace {

class TreeCalls : public TreeFiles {
protected:
    void SetUp() override {
        TreeFiles::SetUp();
        open_tree();
    }
    static void set_integer(const Ref& element, int32_t name, int32_t value) {
        go(element);
        int32_t count = 1;
        const std::array<int32_t, 1> words{value};
        ASSERT_TRUE(db4_set_ce_att(name, kDbTypeInteger, words, count)) << error_and_detail();
    }
    static constexpr int32_t kIntA = name_code("INTA");
};

TEST_F(TreeCalls, InsertingAtThePositionChangesNothing) {
    at_w1(2);
    DINSER(kSame, kH1);
    EXPECT_EQ(error_and_detail(), "34 4IE:Given direction is 639379");
    EXPECT_EQ(members(), (std::vector<Ref>{kK1, kT1, kO1}));
    EXPECT_EQ(position(), 2);
    go(kK1);
    EXPECT_EQ(members(), std::vector<Ref>{kH1});
}

TEST_F(TreeCalls, MovingCreatingAndDeletingThroughTheCalls) {
    go(kW1);
    DFIND(kLast, 1);
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(current(), kO1);
    EXPECT_EQ(db_return(), 1);
    EXPECT_EQ(db_move_down(kFirst, 0), 0);
    EXPECT_EQ(take_error(), 6);

    // DREMOV then DINSER moves T1 from W1 to K1.
    at_w1(2);
    DREMOV();
    EXPECT_EQ(db_last_error(), 0);
    go(kK1);
    DINSER(kLast, kT1);
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(stack(), (std::vector<Ref>{kK1, kT1}));
    EXPECT_EQ(owner_of_current(), kK1);

    go(kW1);
    EXPECT_EQ(db_create_element(kNext, name_code("KALL")), 1) << error_and_detail();
    const Ref made = current();
    DCRTRF(kNext, name_code("KALH"), std::array<int32_t, 2>{kBucketWord, 60});
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(current(), ref_of(60));
    DDELET();
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(current(), made);
    EXPECT_EQ(db_delete_element(), 1) << error_and_detail();
    EXPECT_EQ(current(), kW1);
    EXPECT_EQ(members(), (std::vector<Ref>{kK1, kO1}));
    DCREAT(12345, name_code("KALL"));
    EXPECT_EQ(take_error(), 34);
}

TEST_F(TreeCalls, FindingTheOwnReference) {
    go(kW1);
    EXPECT_EQ(db_find_reference(kFirst, kDbSettingReference, kO1), 1) << error_and_detail();
    EXPECT_EQ(stack(), (std::vector<Ref>{kW1, kO1}));
    // The member at the position is included both ways.
    ASSERT_TRUE(db4_pop_ce_stack());
    DFINDF(kPrev, kDbSettingReference, kO1);
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(current(), kO1);
    ASSERT_TRUE(db4_pop_ce_stack());
    DFINDF(kPrev, kDbSettingReference, kK1);
    EXPECT_EQ(current(), kK1);
    ASSERT_TRUE(db4_pop_ce_stack());
    DFINDF(kSame, kDbSettingReference, kT1);
    EXPECT_EQ(take_error(), 6);
    DFINDF(kNext, kDbSettingReference, kH1);
    EXPECT_EQ(take_error(), 6);
    EXPECT_EQ(current(), kW1);
}

TEST_F(TreeCalls, FindingAnIntegerInARange) {
    // INTA: K1 -7, O1 3 and T1 none (TABS has no INTA).
    go(kW1);
    DFINDI(kFirst, kIntA, 0, 5);
    EXPECT_EQ(db_last_error(), 0) << db_error_detail();
    EXPECT_EQ(stack(), (std::vector<Ref>{kW1, kO1}));
    ASSERT_TRUE(db4_pop_ce_stack());
    DFINDI(kLast, kIntA, -7, -7);
    EXPECT_EQ(current(), kK1);
    ASSERT_TRUE(db4_pop_ce_stack());
    DFINDI(kFirst, kIntA, 10, 20);
    EXPECT_EQ(take_error(), 6);
    EXPECT_EQ(current(), kW1);

    // Stops at the first member of 10, 15 or 20 after the position.
    ASSERT_TRUE(db4_create_element_in_list(name_code("KALL"), kLast, {}));
    const Ref fourth = current();
    set_integer(kO1, kIntA, 20);
    set_integer(fourth, kIntA, 15);
    set_integer(kK1, kIntA, 9);
    at_w1(0);
    DFINDI(kNext, kIntA, 10, 20);
    EXPECT_EQ(current(), kO1);
    ASSERT_TRUE(db4_pop_ce_stack());
    DFINDI(kNext, kIntA, 10, 20);
    EXPECT_EQ(current(), fourth);
    // The search reads the element's type through its settings.
    at_w1(0);
    DFINDI(kNext, kDbSettingSoftType, name_code("OWNP"), name_code("OWNP"));
    EXPECT_EQ(current(), kO1);
}

TEST_F(TreeCalls, AtThePositionOneMemberIsTested) {
    at_w1(1);  // K1, INTA -7
    DFINDI(kSame, kIntA, 0, 5);
    EXPECT_EQ(take_error(), 6);
    EXPECT_EQ(current(), kW1);
    DFINDI(kSame, kIntA, -7, 0);
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(current(), kK1);
}

TEST_F(TreeCalls, FindingAText) {
    // K1's TEXA is "abc de"; O1 has it empty.
    go(kW1);
    DFINDS(kFirst, name_code("TEXA"), "abc de", 6);
    EXPECT_EQ(db_last_error(), 0) << db_error_detail();
    EXPECT_EQ(current(), kK1);
    ASSERT_TRUE(db4_pop_ce_stack());
    DFINDS(kFirst, name_code("TEXA"), "abc", 3);
    EXPECT_EQ(take_error(), 6);
    const std::string text = "abc de";
    const std::vector<int32_t> characters(text.begin(), text.end());
    DFINDA(kLast, name_code("TEXA"), characters, 6);
    EXPECT_EQ(db_last_error(), 0) << db_error_detail();
    EXPECT_EQ(current(), kK1);

    // A text beyond 512 characters is not cut to match another.
    ASSERT_TRUE(db4_pop_ce_stack());
    const std::string long_text(513, 'a');
    DFINDS(kFirst, name_code("TEXA"), long_text, 513);
    EXPECT_EQ(error_and_detail(), "23 FS:Given size is 513, required size is 512");
    const std::vector<int32_t> long_characters(513, 'a');
    DFINDA(kFirst, name_code("TEXA"), long_characters, 513);
    EXPECT_EQ(error_and_detail(), "23 FA:Given size is 513, required size is 512");
    EXPECT_EQ(current(), kW1);
}

// A multiwrite database checking claims, W1 claimed by this user.
class ClaimedTree : public TreeFiles {
protected:
    void SetUp() override {
        TreeFiles::SetUp();
        open_tree(kDbAccessMultiwrite);
        claim(kW1, 0, 1);
    }
};

TEST_F(ClaimedTree, ANewPrimaryElementGetsAClaimRow) {
    go(kW1);
    DCREAT(kLast, name_code("KALL"));
    ASSERT_EQ(db_last_error(), 0) << error_and_detail();
    const Ref made = current();
    std::array<int32_t, 2> row{};
    int32_t size = 2;
    ASSERT_TRUE(db3_get_table_entry(kDbno, kDbClaimTable, made, row, size)) << error_and_detail();
    int32_t sesno = 0;
    ASSERT_TRUE(db2_get_db_int_att(kDbno, kDbSelSession, sesno));
    EXPECT_EQ(row, (std::array<int32_t, 2>{0, sesno}));
    // Deleting it removes the row again.
    DDELET();
    ASSERT_EQ(db_last_error(), 0) << error_and_detail();
    EXPECT_FALSE(db3_get_table_entry(kDbno, kDbClaimTable, made, row, size));
    EXPECT_EQ(take_error(), 534);
}

TEST_F(ClaimedTree, ACreateFailingAfterItsIndexRowTakesItBack) {
    // A claim row left for the reference makes the create fail after its
    // index row is written.
    const Ref given = ref_of(70);
    claim(given, 0, 1);
    go(kW1);
    DCRTRF(kLast, name_code("KALL"), given);
    EXPECT_EQ(take_error(), 529);
    EXPECT_FALSE(indexed(given));
    EXPECT_EQ(stack(), std::vector<Ref>{kW1});
    EXPECT_EQ(members(), (std::vector<Ref>{kK1, kT1, kO1}));
    std::array<int32_t, 2> row{};
    int32_t size = 2;
    EXPECT_TRUE(db3_get_table_entry(kDbno, kDbClaimTable, given, row, size));  // not the create's to remove
    EXPECT_FALSE(db4_set_ce_from_extref(given, kDb4GoTo));
    EXPECT_EQ(take_error(), 10);
    // The reference is free for a create that succeeds.
    ASSERT_TRUE(db3_change_table_entry(kDbClaimTable, kDbno, given, {}, kDb3Remove, 0));
    go(kW1);
    DCRTRF(kLast, name_code("KALL"), given);
    EXPECT_EQ(db_last_error(), 0) << error_and_detail();
    EXPECT_EQ(current(), given);
}

}  // namespace
}  // namespace krv::testing
