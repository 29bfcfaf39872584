// The checks that run before a members list changes.
#include <gtest/gtest.h>

#include "database/kernel/tree/members_list_checks.h"
#include "tree_fixture.h"

namespace krv::testing {
namespace {

class Checks : public TreeFiles {};

TEST_F(Checks, CreatingNeedsACurrentElementUnlessOutsideAnyList) {
    open_tree();
    ASSERT_TRUE(db4_switch_db(kDbno));
    EXPECT_TRUE(db5_el_creation_ok(name_code("WORL"), kNoList)) << error_and_detail();
    for (const int32_t direction : {kNext, kPrev, kFirst, kLast, kSame, 12345}) {
        EXPECT_FALSE(db5_el_creation_ok(name_code("KALL"), direction));
        EXPECT_EQ(take_error(), 538);
    }
    go(kW1);
    EXPECT_FALSE(db5_el_creation_ok(name_code("KALL"), 12345));
    EXPECT_EQ(error_and_detail(), "34 5ECOK:Given direction is 12345");
    EXPECT_TRUE(db5_el_creation_ok(name_code("KALL"), kNext)) << error_and_detail();
    // A table's definition makes no element.
    EXPECT_FALSE(db5_el_creation_ok(name_code("KNAM"), kNext));
    EXPECT_EQ(error_and_detail(), "3 5ECOK:Element type is KNAM");
    // WORL may not be a member of WORL.
    EXPECT_FALSE(db5_el_creation_ok(name_code("WORL"), kNext));
    EXPECT_EQ(take_error(), 4);
}

TEST_F(Checks, ADatabaseOpenForReadingRefusesACreateOutsideAnyList) {
    open_tree(kDbAccessUpdate, 0);
    go(kW1);
    ASSERT_TRUE(db4_switch_db(kDbno));
    EXPECT_FALSE(db5_el_creation_ok(name_code("WORL"), kNoList));
    EXPECT_EQ(take_error(), 91);
}

TEST_F(Checks, AnOwnedListTakesOnlyElementsWithoutOwner) {
    open_tree();
    go(kK1);
    // T1 belongs to W1.
    EXPECT_FALSE(db5_el_creation_in_ce_list_ok(kT1));
    EXPECT_EQ(take_error(), 572);
    EXPECT_EQ(stack(), std::vector<Ref>{kK1});
    // Once detached from W1 it may go in.
    go(kW1);
    ASSERT_TRUE(db4_get_ce_members_list(false));
    db4_current_entry()->position = 2;
    ASSERT_TRUE(db4_detach_element(false));
    go(kK1);
    EXPECT_TRUE(db5_el_creation_in_ce_list_ok(kT1)) << error_and_detail();
    EXPECT_EQ(stack(), std::vector<Ref>{kK1});
    // An element that is not there.
    EXPECT_FALSE(db5_el_creation_in_ce_list_ok(ref_of(99)));
    EXPECT_EQ(take_error(), 10);
    EXPECT_EQ(stack(), std::vector<Ref>{kK1});
}

TEST_F(Checks, DeletingAnElementWithOwnedMembersIsRefused) {
    open_tree();
    go(kK1);  // owns H1
    EXPECT_FALSE(db5_ce_removal_ok());
    EXPECT_EQ(take_error(), 544);
    for (const Ref& element : {kH1, kT1, kO1}) {
        go(element);
        EXPECT_TRUE(db5_ce_removal_ok()) << error_and_detail();
    }
    // Through the call: K1 and its member stay.
    go(kK1);
    DDELET();
    EXPECT_EQ(take_error(), 544);
    EXPECT_TRUE(indexed(kK1));
    EXPECT_EQ(members(), std::vector<Ref>{kH1});
}

TEST_F(Checks, RemovingAMemberChecksTheMemberAtThePosition) {
    open_tree();
    go(kW1);
    ASSERT_TRUE(db4_get_ce_members_list(false));
    db4_current_entry()->position = 1;
    EXPECT_TRUE(db5_el_removal_from_ce_list_ok()) << error_and_detail();
    EXPECT_EQ(stack(), std::vector<Ref>{kW1});
    db4_current_entry()->position = 0;
    EXPECT_FALSE(db5_el_removal_from_ce_list_ok());
    EXPECT_EQ(take_error(), 6);
    EXPECT_EQ(stack(), std::vector<Ref>{kW1});
}

TEST_F(Checks, ADatabaseOpenSharedRefusesEveryCheck) {
    open_tree(kDbAccessUpdate, 2);
    // A top element is made without a check of any element, yet refused.
    ASSERT_TRUE(db4_switch_db(kDbno));
    EXPECT_FALSE(db5_el_creation_ok(name_code("WORL"), kNoList));
    EXPECT_EQ(take_error(), 566);
    go(kW1);
    ASSERT_TRUE(db4_get_ce_members_list(false));
    db4_current_entry()->position = 3;
    EXPECT_FALSE(db5_el_creation_ok(name_code("KALL"), kNext));
    EXPECT_EQ(take_error(), 566);
    EXPECT_FALSE(db5_el_creation_in_ce_list_ok(kH1));
    EXPECT_EQ(take_error(), 566);
    EXPECT_FALSE(db5_el_removal_from_ce_list_ok());
    EXPECT_EQ(take_error(), 566);
}

}  // namespace
}  // namespace krv::testing
