// Moving down into members, the position in the members list, and finding a
// member by an attribute's value.
#include <gtest/gtest.h>

#include "tree_fixture.h"

namespace krv::testing {
namespace {

class Moves : public TreeFiles {
protected:
    void SetUp() override {
        TreeFiles::SetUp();
        open_tree();
    }
    // Rewrites the element type of the element's record in the file.
    void set_type_in_file(const Ref& element, int32_t type) {
        poke(path("master.db"), kElementPage, db_address_offset(addresses[element][1]) + db4_record::kType, type);
    }
};

TEST_F(Moves, EveryDirectionCountsFromThePosition) {
    // W1's members are K1, T1, O1.
    struct Case {
        int32_t position;
        int32_t direction;
        int32_t step;
        Ref reached;  // null: refused with 6
    };
    const Case cases[] = {
        {0, kNext, 1, kK1}, {1, kNext, 2, kO1}, {3, kNext, 1, kNull}, {3, kPrev, 1, kT1},
        {4, kPrev, 1, kO1}, {1, kPrev, 1, kNull}, {2, kFirst, 1, kK1}, {0, kFirst, 3, kO1},
        {0, kFirst, 0, kNull}, {0, kFirst, 4, kNull}, {0, kLast, 1, kO1}, {0, kLast, 3, kK1},
        {0, kLast, 4, kNull}, {2, kSame, 0, kT1}, {0, kSame, 0, kNull}, {4, kSame, 0, kNull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "position " << c.position << " direction " << c.direction << " step "
                                        << c.step);
        go(kW1);
        ASSERT_TRUE(db4_get_ce_members_list(false));
        db4_current_entry()->position = c.position;
        if (c.reached == kNull) {
            EXPECT_FALSE(db4_move_down(c.direction, c.step, true));
            EXPECT_EQ(take_error(), 6);
            EXPECT_EQ(current(), kW1);
            continue;
        }
        ASSERT_TRUE(db4_move_down(c.direction, c.step, true)) << error_and_detail();
        EXPECT_EQ(stack(), (std::vector<Ref>{kW1, c.reached}));
        // The owner's position names the member reached.
        ASSERT_TRUE(db4_pop_ce_stack());
        EXPECT_EQ(member_at(position()), c.reached);
    }
}

TEST_F(Moves, RefusalsOfAMove) {
    go(kW1);
    EXPECT_FALSE(db4_move_down(12345, 1, true));
    DbNameText name;
    EXPECT_EQ(error_and_detail(), std::string("34 4MD:Given direction is ") + db1_dehash(12345, name));
    go(kT1);  // TABS allows no members
    EXPECT_FALSE(db4_move_down(kNext, 1, true));
    EXPECT_EQ(take_error(), 5);
    go(kH1);
    EXPECT_FALSE(db4_move_down(kNext, 1, true));
    EXPECT_EQ(take_error(), 5);
    db4_destroy_stack(nullptr);
    EXPECT_FALSE(db4_move_down(kNext, 1, true));
    EXPECT_EQ(take_error(), 538);
}

TEST_F(Moves, TheSkipFlagPassesAMemberOfATypeTheSchemaLacks) {
    set_type_in_file(kT1, name_code("ZZZZ"));
    go(kW1);
    ASSERT_TRUE(db4_move_down(kFirst, 2, true)) << error_and_detail();
    EXPECT_EQ(current(), kO1);
    go(kW1);
    ASSERT_TRUE(db4_move_down(kLast, 2, true)) << error_and_detail();
    EXPECT_EQ(current(), kK1);
    go(kW1);
    EXPECT_FALSE(db4_move_down(kFirst, 2, false));
    EXPECT_EQ(take_error(), 3);
    // At the position nothing is passed over.
    go(kW1);
    db4_current_entry()->position = 2;
    EXPECT_FALSE(db4_move_down(kSame, 0, true));
    EXPECT_EQ(take_error(), 3);
}

TEST_F(Moves, ThePositionInTheMembersList) {
    go(kW1);
    const auto pos = [] {
        std::array<int32_t, 2> found{};
        EXPECT_TRUE(db4_get_current_pos(found[0], found[1])) << db_last_error();
        return found;
    };
    EXPECT_EQ(pos(), (std::array<int32_t, 2>{-1, 3}));
    ASSERT_TRUE(db4_move_down(kFirst, 2, true));
    ASSERT_TRUE(db4_pop_ce_stack());
    EXPECT_EQ(pos(), (std::array<int32_t, 2>{0, 2}));
    ASSERT_TRUE(db4_set_cur_pos_to_end());
    EXPECT_EQ(pos(), (std::array<int32_t, 2>{1, 3}));
    ASSERT_TRUE(db4_set_cur_pos_to_start());
    EXPECT_EQ(pos(), (std::array<int32_t, 2>{-1, 3}));
    // An element without a members list, whose type allows none.
    go(kH1);
    EXPECT_EQ(pos(), (std::array<int32_t, 2>{-1, 0}));
    EXPECT_FALSE(db4_set_cur_pos_to_end());
    EXPECT_EQ(take_error(), 5);
    // Through both families.
    go(kW1);
    DAFTER();
    int32_t state = 0;
    int32_t number = 0;
    DLOCN(state, number);
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(number, 3);
    DBEFOR();
    EXPECT_EQ(db_get_locn_in_list(state, number), 1);
    EXPECT_EQ(state, -1);
    EXPECT_EQ(db_set_end_of_list(), 1);
    EXPECT_EQ(position(), 4);
}

}  // namespace
}  // namespace krv::testing
