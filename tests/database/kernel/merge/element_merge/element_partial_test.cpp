// The members lists of created and deleted elements under a partial merge
// (merge mode 2 or 3): trimmed or filled to the primary members that the
// merge list lets through; members that are not primary always stay.
#include "element_merge_fixture.h"

namespace krv::testing {
namespace {

class ElementPartial : public ElementMergeFiles {
protected:
    // W1's working list, then the target's.
    void prepare(std::string_view working_list, std::string_view target_list) {
        const std::vector<Ref> target_refs = letters(target_list);
        prepare_lists(kW1, letters("F"), letters(working_list), &target_refs);
    }
};

struct TrimCase {
    const char* name;
    int32_t mode;
    const char* list;
    const char* kept;
};

TEST_F(ElementPartial, ACreatedElementKeepsTheMembersTheListTakes) {
    const TrimCase cases[] = {
        {"mode 2: listed members stay", kDb5MergeListed, "A", "AT"},
        {"mode 3: listed members go", kDb5MergeUnlisted, "A", "TB"},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.name);
        prepare("ATB", "ATB");
        const std::vector<int32_t> list = merge_list(c.list);
        ASSERT_TRUE(in_versions(c.mode, [&] {
            return db4_remove_els_from_mem_list_for_ins(kW1, kDbno, list, 1, working, target, c.mode);
        })) << db_last_error();
        EXPECT_EQ(members_of(kW1), letters(c.kept));
        ASSERT_TRUE(save());
    }
}

TEST_F(ElementPartial, AKeptDeletedElementLosesTheMembersTheListTakes) {
    const TrimCase cases[] = {
        {"mode 2: listed members go", kDb5MergeListed, "A", "TB"},
        {"mode 2, empty list: every primary member goes", kDb5MergeListed, "", "T"},
        {"mode 3: unlisted members go", kDb5MergeUnlisted, "A", "AT"},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.name);
        prepare("ATB", "ATB");
        const std::vector<int32_t> list = merge_list(c.list);
        const auto count = static_cast<int32_t>(list.size() / 2);
        ASSERT_TRUE(in_versions(c.mode, [&] {
            return db4_remove_els_from_mem_list_for_del(kW1, kDbno, list, count, working, target, c.mode);
        })) << db_last_error();
        EXPECT_EQ(members_of(kW1), letters(c.kept));
        ASSERT_TRUE(save());
    }
}

// The walk stops at the first member the working version lacks: the members
// after it stay.
TEST_F(ElementPartial, TheDeletedElementsWalkStopsAtAMemberTheWorkingVersionLacks) {
    ASSERT_TRUE(db4_set_ce_from_extref(pool[2], kDb4GoTo) && db4_delete_ce()) << db_last_error();
    prepare("AB", "ACB");
    const std::vector<int32_t> list = merge_list("AB");
    ASSERT_TRUE(in_versions(kDb5MergeListed, [&] {
        return db4_remove_els_from_mem_list_for_del(kW1, kDbno, list, 2, working, target, kDb5MergeListed);
    })) << db_last_error();
    EXPECT_EQ(members_of(kW1), letters("CB"));
}

TEST_F(ElementPartial, ADeletedElementTheTargetLacksIsLeftAlone) {
    prepare("AB", "AB");
    ASSERT_TRUE(db4_set_ce_from_extref(pool[0], kDb4GoTo) && db4_delete_ce()) << db_last_error();
    ASSERT_TRUE(in_versions(kDb5MergeListed, [&] {
        return db4_remove_els_from_mem_list_for_del(pool[0], kDbno, {}, 0, working, target, kDb5MergeListed);
    })) << db_last_error();
    EXPECT_EQ(members_of(kW1), letters("B"));
}

// Under merge mode 3 the primary members of an unmerged created element that
// the list does not hold are merged, so they join its target list after the
// nearest earlier working member the target holds, once.
TEST_F(ElementPartial, AnUnmergedCreatedElementGetsTheMembersTheMergeCarries) {
    struct Case {
        const char* name;
        const char* list;
        const char* target;
        const char* merged;
    };
    const Case cases[] = {
        {"two carried", "B", "T", "ATC"},
        {"one there already", "B", "CT", "ACT"},
        {"empty list: nothing", "", "T", "T"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepare("ATBC", c.target);
        const std::vector<int32_t> list = merge_list(c.list);
        const auto count = static_cast<int32_t>(list.size() / 2);
        ASSERT_TRUE(in_versions(kDb5MergeUnlisted, [&] {
            return db4_insert_els_into_mem_list(kW1, kDbno, list, count, working, target);
        })) << db_last_error();
        EXPECT_EQ(members_of(kW1), letters(c.merged));
        ASSERT_TRUE(save());
    }
}

}  // namespace
}  // namespace krv::testing
