// The members-list merge of one element through the merge context: the
// user's insertions, removals and moves replayed on the target's list.
#include "element_merge_fixture.h"

namespace krv::testing {
namespace {

class ElementMembers : public ElementMergeFiles {
protected:
    void prepare(std::string_view base_list, std::string_view working_list, const char* target_list) {
        const std::vector<Ref> target_refs = letters(target_list == nullptr ? "" : target_list);
        prepare_lists(kW1, letters(base_list), letters(working_list), target_list == nullptr ? nullptr : &target_refs);
    }
};

struct ListCase {
    const char* name;
    const char* base;
    const char* working;
    const char* target;  // none: nobody else changed the element
    const char* merged;
};

// W1's list in the three versions and the list the merge leaves in the
// target, derived by hand from the walk.
const ListCase kListCases[] = {
    {"moved to the end, target untouched", "ABCD", "BCDA", nullptr, "BCDA"},
    {"moved to the end", "ABCD", "BCDA", "ABCD", "BCDA"},
    {"moved to the end, target added one", "ABCD", "BCDA", "ABCDE", "BCDAE"},
    {"moved one place back", "ABC", "ACB", "ABCD", "ACBD"},
    {"removed by the user", "ABC", "AC", "ABCD", "ACD"},
    {"removed by both", "ABC", "AC", "ACD", "ACD"},
    {"inserted by both", "AB", "AEB", "ABE", "ABE"},
    {"inserted after a kept predecessor", "ABC", "ABEC", "ABCD", "ABECD"},
    {"inserted with every predecessor gone from the target", "ABC", "ABEC", "CD", "ECD"},
    {"moved to the front, the base's first gone from the target", "ABCD", "DABC", "BCD", "DBC"},
    {"every member removed", "ABC", "", "ABCD", "D"},
    {"members given to an empty list", "", "AB", "", "AB"},
};

TEST_F(ElementMembers, TheUsersChangesAreReplayedOnTheTargetList) {
    for (const ListCase& c : kListCases) {
        SCOPED_TRACE(c.name);
        prepare(c.base, c.working, c.target);
        ASSERT_TRUE(merge(kW1, 1)) << db_last_error() << " " << db_error_detail();
        EXPECT_EQ(members_of(kW1), letters(c.merged));
        expect_saved([&] { return members_of(kW1); }, letters(c.merged));
    }
}

// Under merge mode 2 a removal applies to a primary member only when the
// merge list selects it; a member that is not primary follows its owner's
// merge flag.
TEST_F(ElementMembers, APartialMergeCarriesOnlyTheSelectedMembersChanges) {
    struct Case {
        const char* name;
        const char* list;
        int32_t merge_flag;
        const char* merged;
    };
    const Case cases[] = {
        {"owner merged, A not listed", "C", 1, "AB"},
        {"owner not merged, A not listed", "C", 0, "ATB"},
        {"owner merged, A listed", "A", 1, "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepare("ATB", "B", "ATB");
        ASSERT_TRUE(merge(kW1, c.merge_flag, kDb5MergeListed, merge_list(c.list))) << db_last_error() << " " << db_error_detail();
        EXPECT_EQ(members_of(kW1), letters(c.merged));
        ASSERT_TRUE(save()) << db_last_error();
    }
}

// An element the base lacks (created by the user, present in the target
// too) has its target list brought to the working list.
TEST_F(ElementMembers, WithoutABaseElementTheTargetListIsBroughtToTheWorkingList) {
    ASSERT_TRUE(db4_set_ce_from_extref(kW1, kDb4GoTo));
    ASSERT_TRUE(db4_create_element_in_list(kKall, kDbDirectionFromEnd, {})) << db_last_error();
    Ref created{};
    ASSERT_TRUE(db4_get_ce_extref(created));
    ASSERT_TRUE(set_members(created, letters("AB")));
    save_working();
    ASSERT_TRUE(db4_set_ce_from_extref(created, kDb4GoTo));
    ASSERT_TRUE(db4_delete_ce()) << db_last_error();
    save_base();
    ASSERT_TRUE(db4_set_ce_from_extref(kW1, kDb4GoTo));
    ASSERT_TRUE(db4_create_element_in_list(kKall, kDbDirectionFromEnd, created)) << db_last_error();
    ASSERT_TRUE(set_members(created, letters("BC")));
    ASSERT_TRUE(merge(created, 1)) << db_last_error() << " " << db_error_detail();
    EXPECT_EQ(members_of(created), letters("AB"));
}

TEST_F(ElementMembers, AnElementMissingFromTheWorkingOrTheTargetVersionFails) {
    ASSERT_TRUE(db4_set_ce_from_extref(kW1, kDb4GoTo));
    ASSERT_TRUE(db4_create_element_in_list(kKall, kDbDirectionFromEnd, {})) << db_last_error();
    Ref created{};
    ASSERT_TRUE(db4_get_ce_extref(created));
    save_working();
    ASSERT_TRUE(db4_set_ce_from_extref(created, kDb4GoTo));
    ASSERT_TRUE(db4_delete_ce()) << db_last_error();
    save_base();
    EXPECT_FALSE(merge(created, 1));
    EXPECT_EQ(take_error(), kDb4BadReference);
    std::swap(working, base);
    EXPECT_FALSE(merge(created, 1));
    EXPECT_EQ(take_error(), kDb4BadReference);
}

}  // namespace
}  // namespace krv::testing
