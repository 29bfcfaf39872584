// Inserting into and detaching from the members list, creating and deleting
// elements.
#include <gtest/gtest.h>

#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/elements/element_layer.h"
#include "system/text/word_packing.h"
#include "tree_fixture.h"

namespace krv::testing {
namespace {

class ListEdits : public TreeFiles {
protected:
    void SetUp() override {
        TreeFiles::SetUp();
        open_tree();
    }
};

TEST_F(ListEdits, InsertingPlacesTheElementByDirection) {
    struct Case {
        int32_t position;
        int32_t direction;
        std::vector<Ref> after;
        int32_t new_position;
    };
    const std::vector<Case> cases{
        {4, kNext, {kK1, kT1, kO1, kH1}, 4}, {0, kNext, {kH1, kK1, kT1, kO1}, 1},
        {2, kNext, {kK1, kT1, kH1, kO1}, 3}, {0, kPrev, {kH1, kK1, kT1, kO1}, 1},
        {2, kPrev, {kK1, kH1, kT1, kO1}, 2}, {2, kFirst, {kH1, kK1, kT1, kO1}, 1},
        {1, kLast, {kK1, kT1, kO1, kH1}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "position " << c.position << " direction " << c.direction);
        at_w1(c.position);
        ASSERT_TRUE(db4_insert_element(c.direction, kH1, true)) << error_and_detail();
        EXPECT_EQ(stack(), (std::vector<Ref>{kW1, kH1}));
        EXPECT_EQ(owner_of_current(), kK1);  // no_owner set
        ASSERT_TRUE(db4_pop_ce_stack());
        EXPECT_EQ(members(), c.after);
        EXPECT_EQ(position(), c.new_position);
        ASSERT_TRUE(db4_detach_element(true));  // as it was for the next case
    }
}

TEST_F(ListEdits, RefusalsOfAnInsert) {
    at_w1(5);
    EXPECT_FALSE(db4_insert_element(kNext, kH1, false));
    EXPECT_EQ(take_error(), 48);
    at_w1(-1);
    EXPECT_FALSE(db4_insert_element(kPrev, kH1, false));
    EXPECT_EQ(take_error(), 48);
    at_w1(1);
    EXPECT_FALSE(db4_insert_element(kSame, kH1, false));
    EXPECT_EQ(error_and_detail(), "34 4IE:Given direction is 639379");
    const Ref unknown = ref_of(99);
    EXPECT_FALSE(db4_insert_element(kNext, unknown, false));
    EXPECT_EQ(error_and_detail(), "10 4IE:Reference is =" + std::to_string(unknown[0]) + "/99");
    EXPECT_EQ(members(), (std::vector<Ref>{kK1, kT1, kO1}));
}

TEST_F(ListEdits, AnOwnedListBecomesTheInsertedElementsOwner) {
    at_w1(0);
    ASSERT_TRUE(db4_insert_element(kNext, kH1, false)) << error_and_detail();
    EXPECT_EQ(owner_of_current(), kW1);
}

TEST_F(ListEdits, DetachingTakesTheMemberAtThePositionOut) {
    at_w1(3);
    ASSERT_TRUE(db4_detach_element(false)) << error_and_detail();
    EXPECT_EQ(members(), (std::vector<Ref>{kK1, kT1}));
    EXPECT_EQ(position(), 2);  // the last member was taken: back to the new last
    go(kO1);
    EXPECT_EQ(owner_of_current(), kNull);  // W1's members are owned

    at_w1(1);
    ASSERT_TRUE(db4_detach_element(false));
    EXPECT_EQ(members(), (std::vector<Ref>{kT1}));
    EXPECT_EQ(position(), 1);
    for (const int32_t p : {0, 2}) {
        at_w1(p);
        EXPECT_FALSE(db4_detach_element(false));
        EXPECT_EQ(take_error(), 48);
    }
}

TEST_F(ListEdits, AMemberThatAnotherStackPassesThroughIsNotDetached) {
    // A saved stack with T1 at its bottom does not hold it.
    go(kT1);
    int32_t saved = 0;
    ASSERT_TRUE(db4_save_ce_stack(saved));
    at_w1(2);
    ASSERT_TRUE(db4_detach_element(false)) << error_and_detail();
    ASSERT_TRUE(db4_destroy_given_stack(saved));

    go(kK1);
    go(kH1, kDb4Push);
    ASSERT_TRUE(db4_save_ce_stack(saved));
    go(kK1);
    ASSERT_TRUE(db4_get_ce_members_list(false));
    db4_current_entry()->position = 1;
    EXPECT_FALSE(db4_detach_element(false));
    EXPECT_EQ(take_error(), 546);
    EXPECT_EQ(members(), (std::vector<Ref>{kH1}));
    // Without the check it goes, and the member keeps its owner.
    db4_current_entry()->position = 1;
    ASSERT_TRUE(db4_detach_element(true)) << error_and_detail();
    EXPECT_TRUE(members().empty());
    go(kH1);
    EXPECT_EQ(owner_of_current(), kK1);
}

TEST_F(ListEdits, CreatingOutsideAnyListAndInOne) {
    ASSERT_TRUE(db4_switch_db(kDbno));
    ASSERT_TRUE(db4_create_element_in_list(name_code("WORL"), kNoList, {})) << error_and_detail();
    const Ref top = current();
    EXPECT_EQ(stack(), std::vector<Ref>{top});
    EXPECT_EQ(db_ref_database(top[0]), kDbno);
    EXPECT_TRUE(indexed(top));
    EXPECT_EQ(owner_of_current(), kNull);
    EXPECT_EQ(db4_current_entry()->definition[kDefType], name_code("WORL"));

    ASSERT_TRUE(db4_create_element_in_list(name_code("KALL"), kLast, {})) << error_and_detail();
    const Ref member = current();
    EXPECT_NE(member, top);
    EXPECT_EQ(stack(), (std::vector<Ref>{top, member}));
    EXPECT_EQ(owner_of_current(), top);
    ASSERT_TRUE(db4_create_element_in_list(name_code("KALH"), kFirst, {})) << error_and_detail();
    const Ref grandchild = current();
    ASSERT_TRUE(db4_pop_ce_stack());
    EXPECT_EQ(members(), std::vector<Ref>{grandchild});
    ASSERT_TRUE(db4_pop_ce_stack());
    EXPECT_EQ(members(), std::vector<Ref>{member});

    // Under a reference given: of this database and in use by no element.
    go(kW1);
    const Ref given = ref_of(50);
    ASSERT_TRUE(db4_create_element_in_list(name_code("TABS"), kNext, given)) << error_and_detail();
    EXPECT_EQ(current(), given);
    go(kW1);
    EXPECT_FALSE(db4_create_element_in_list(name_code("TABS"), kNext, given));
    EXPECT_EQ(error_and_detail(), "569 4CEIL:Reference is =" + std::to_string(given[0]) + "/50");
    const Ref elsewhere{db_ref_word(kDbno + 1, 1), 7};
    EXPECT_FALSE(db4_create_element_in_list(name_code("TABS"), kNext, elsewhere));
    EXPECT_EQ(take_error(), 10);
    EXPECT_EQ(members(), (std::vector<Ref>{given, kK1, kT1, kO1}));
}

TEST_F(ListEdits, AnOwnPageTypeStartsAPageAndLeavesItClosed) {
    go(kW1);
    ASSERT_TRUE(db4_create_element_in_list(name_code("KALL"), kLast, {})) << error_and_detail();
    const std::array<int32_t, 2> first = db4_current_entry()->address;
    go(kW1);
    ASSERT_TRUE(db4_create_element_in_list(name_code("OWNP"), kLast, {})) << error_and_detail();
    const Db4StackEntry& own = *db4_current_entry();
    EXPECT_NE(own.address[0], first[0]);
    EXPECT_EQ(db_address_offset(own.address[1]), 1);
    // Its da list has an entry for every dynamic attribute, so that it never
    // grows beyond the page: INTA from the skeleton, TEXA and REFS zeroed.
    ASSERT_NE(own.da, nullptr);
    std::vector<int32_t> names;
    for (int32_t at = 0; at < own.da->used; at += 2 + (own.da->words[static_cast<std::size_t>(at) + 1] & 0x3FFFFFF)) {
        names.push_back(own.da->words[static_cast<std::size_t>(at)]);
    }
    EXPECT_EQ(names, (std::vector<int32_t>{name_code("INTA"), name_code("TEXA"), name_code("REFS")}));
    std::array<int32_t, 2> pgid{};
    int32_t free_words = 0;
    db4_get_nep_info(pgid, free_words);
    EXPECT_EQ(free_words, -1);
}

TEST_F(ListEdits, DeletingAMemberLeavesItsOwnerAtItsOldPlace) {
    at_w1(0);
    ASSERT_TRUE(db4_move_down(kFirst, 2, true));
    ASSERT_TRUE(db4_delete_ce()) << error_and_detail();
    EXPECT_EQ(stack(), std::vector<Ref>{kW1});
    EXPECT_EQ(position(), 2);
    EXPECT_EQ(members(), (std::vector<Ref>{kK1, kO1}));
    EXPECT_FALSE(indexed(kT1));
    EXPECT_FALSE(db4_set_ce_from_extref(kT1, kDb4GoTo));
    EXPECT_EQ(take_error(), 10);
    int32_t in_use = 0;
    ASSERT_TRUE(db4_get_nstacks_in_use(in_use));
    EXPECT_EQ(in_use, 1);

    // A top element leaves no current element.
    ASSERT_TRUE(db4_create_element_in_list(name_code("WORL"), kNoList, {}));
    const Ref top = current();
    ASSERT_TRUE(db4_delete_ce()) << error_and_detail();
    EXPECT_TRUE(db4_there_is_no_ce());
    EXPECT_FALSE(indexed(top));
}

TEST_F(ListEdits, DeletingRemovesTheRowsOfItsTableAttributes) {
    // T1 (TABS): keyed name table KNAM, integer table KINT of 3 entries of
    // 2 key words, reference table KREF and the unkeyed name table KNAF.
    const auto set_table = [](int32_t name, int32_t entry, int32_t type, std::vector<int32_t> keys,
                              int32_t count, std::vector<int32_t> value) {
        ASSERT_TRUE(db4_set_ce_table_att(name, entry, type, keys, count, value)) << error_and_detail();
    };
    const auto text_words = [](std::string_view text) {
        std::vector<int32_t> words(4);
        words.resize(static_cast<std::size_t>(PACKTX(text, words)));
        return words;
    };
    go(kT1);
    set_table(name_code("KNAM"), 0, kDbTypeNameTable, text_words("PUMP1"), 5, {kT1[0], kT1[1]});
    set_table(name_code("KINT"), 2, kDbTypeIntegerTable, {11, 12}, 2, {99});
    set_table(name_code("KREF"), 0, kDbTypeReferenceTable, {kK1[0], kK1[1]}, 2, {5, 6});
    set_table(name_code("KNAF"), 0, kDbTypeNameTable, text_words("AB"), 2, {kT1[0], kT1[1]});
    std::vector<int32_t> knam = text_words("PUMP1");
    knam.insert(knam.end(), kT1.begin(), kT1.end());
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> rows{
        {name_code("KNAM"), knam},
        {name_code("KINT"), {11, 12, kT1[0], kT1[1], 1}},
        {name_code("KREF"), {kK1[0], kK1[1], kT1[0], kT1[1]}},
        {name_code("KNAF"), text_words("AB")},
    };
    const auto row_present = [](int32_t table, const std::vector<int32_t>& key) {
        std::array<int32_t, 4> data{};
        int32_t size = 4;
        const bool found = db3_get_table_entry(kDbno, table, key, data, size);
        EXPECT_TRUE(found || db_last_error() == kDb3NotFound) << db_last_error();
        take_error();
        return found;
    };
    for (const auto& [table, key] : rows) EXPECT_TRUE(row_present(table, key)) << table;

    DDELET();
    ASSERT_EQ(db_last_error(), 0) << error_and_detail();
    for (const auto& [table, key] : rows) EXPECT_FALSE(row_present(table, key)) << table;
    EXPECT_FALSE(indexed(kT1));
}

TEST_F(ListEdits, AnElementAnotherStackPassesThroughIsNotDeleted) {
    go(kW1);
    go(kT1, kDb4Push);
    int32_t saved = 0;
    ASSERT_TRUE(db4_save_ce_stack(saved));
    go(kT1);
    EXPECT_FALSE(db4_delete_ce());
    EXPECT_EQ(take_error(), 546);
    EXPECT_EQ(stack(), std::vector<Ref>{kT1});
    EXPECT_TRUE(indexed(kT1));
    go(kW1);
    EXPECT_EQ(members(), (std::vector<Ref>{kK1, kT1, kO1}));
}

// The fixture tree with T1's owner reference naming an element the index
// does not know.
class LostOwner : public TreeFiles {
protected:
    void SetUp() override {
        TreeFiles::SetUp();
        make_database(kDbAccessUpdate);
        const int32_t at = db_address_offset(addresses[kT1][1]);
        poke(path("master.db"), kElementPage, at + db4_record::kOwner, kLost[0]);
        poke(path("master.db"), kElementPage, at + db4_record::kOwner + 1, kLost[1]);
        ASSERT_TRUE(open_database(kDbAccessUpdate, 1)) << error_and_detail();
    }
    static constexpr Ref kLost = ref_of(99);
};

TEST_F(LostOwner, ADeleteStopsWhenItsOwnerCannotBeReached) {
    go(kT1);
    EXPECT_FALSE(db4_delete_ce());
    EXPECT_EQ(take_error(), 10);
    EXPECT_TRUE(indexed(kT1));
    go(kW1);
    EXPECT_EQ(members(), (std::vector<Ref>{kK1, kT1, kO1}));
}

}  // namespace
}  // namespace krv::testing
