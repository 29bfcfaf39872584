// Whether the user's work may be merged into the target: the name check, the
// members added under deleted elements, and the checks of a merge list.
#include <gtest/gtest.h>

#include <algorithm>

#include "database/kernel/merge/merge_checks.h"
#include "versions_fixture.h"

namespace krv::testing {
namespace {

using Entries = std::vector<std::array<int32_t, 4>>;

// The fourth word is the claim value that error_list() reads back, so an expected entry matches
// only when its claim is 0.
std::array<int32_t, 4> entry(const Ref& element, int32_t code) { return {element[0], element[1], code, 0}; }

// Runs the checks over the merge context that three_versions() fills. That call also sets
// kDb5MergeEverything and empties the error list, so a test sets another mode after it, not
// before.
class MergeChecks : public MergeVersions {
protected:
    // The checks' answer, the error code taken, and the error list.
    struct Answer {
        bool allowed = false;
        int32_t code = 0;
        Entries entries;
    };
    // Flattens the references into words but passes the count of elements: two elements give four
    // words and a count of 2. Nothing here empties the error list, so a test that checks twice
    // does so in between.
    Answer check(const std::vector<Ref>& listed, int32_t check_kind) {
        Words list;
        for (const Ref& element : listed) list.insert(list.end(), element.begin(), element.end());
        Answer answer;
        answer.allowed = db5_is_merge_allowed(list, static_cast<int32_t>(listed.size()), check_kind);
        answer.code = take_error();
        answer.entries = error_list();
        return answer;
    }
    void expect_allowed(const std::vector<Ref>& listed = {}, int32_t check_kind = kDb5CheckSave) {
        const Answer answer = check(listed, check_kind);
        EXPECT_TRUE(answer.allowed) << answer.code << " " << answer.entries.size();
        EXPECT_EQ(answer.code, 0);
        EXPECT_TRUE(answer.entries.empty());
    }
    // The entries are compared in order, duplicates included, so an extra, missing or reordered
    // entry fails the test.
    void expect_refused(const Entries& expected, const std::vector<Ref>& listed = {},
                        int32_t check_kind = kDb5CheckSave) {
        const Answer answer = check(listed, check_kind);
        EXPECT_FALSE(answer.allowed);
        EXPECT_EQ(answer.code, kDb5MergeRefused);
        EXPECT_EQ(answer.entries, expected);
    }
};

TEST_F(MergeChecks, ANameBothSidesGaveToElementsOfTheirOwnClashes) {
    Ref mine{};
    Ref theirs{};
    three_versions([this] { return base_tree(); }, [&] { return at(zb) && create_member(kEqui, "X", mine); },
                   [&] { return at(za) && create_member(kEqui, "X", theirs); });
    // Equal references would mean one element named twice, which the next test expects to pass.
    // The entry expected below names the user's element, not the target's.
    ASSERT_NE(mine, theirs);
    expect_refused({entry(mine, kDb5NameClash)});
}

TEST_F(MergeChecks, ANameBothSidesGaveToTheSameElementIsNoClash) {
    three_versions([this] { return base_tree(); },
                   [this] { return at(e1) && put_name("ONE") && put_integer(kNumb, 2) && delete_element(e3); },
                   [this] { return at(e1) && put_name("ONE") && at(e2) && put_integer(kNumb, 3); });
    expect_allowed();
}

TEST_F(MergeChecks, MembersAddedUnderAnElementTheTargetDeletedRefuseTheMerge) {
    three_versions([this] { return base_tree(); },
                   [this] {
                       // create_member() leaves the new element current, so E2 is made current
                       // again before each call; otherwise the second NOZL would be made under the
                       // first. The empty name skips put_name().
                       Ref made{};
                       return at(e2) && create_member(kNozl, "", made) && at(e2) && create_member(kNozl, "", made) &&
                              at(e2) && create_member(kNozl, "", made);
                   },
                   [this] { return delete_element(e2); });
    // One entry for each added member, three in all, and each names the deleted owner E2 rather
    // than the member.
    expect_refused({entry(e2, kDb5CreatedUnderDeleted), entry(e2, kDb5CreatedUnderDeleted),
                    entry(e2, kDb5CreatedUnderDeleted)});
}

TEST_F(MergeChecks, MembersTheTargetAddedUnderAnElementTheUserDeletedRefuseTheMerge) {
    three_versions([this] { return base_tree(); }, [this] { return delete_element(e2); },
                   [this] {
                       Ref made{};
                       return at(e2) && create_member(kNozl, "", made);
                   });
    expect_refused({entry(e2, kDb5CreatedUnderDeleted)});
}

TEST_F(MergeChecks, AFlushOfADeletedElementWithoutItsPrimaryMembersIsRefusedOnce) {
    three_versions([this] { return base_tree(); }, [this] { return delete_element(za); }, [] { return true; });
    db5_merge_context().mode = kDb5MergeListed;
    // ZA owns E1, E2 and E3, none of them listed, yet a single entry for ZA is expected instead of
    // one for each member.
    expect_refused({entry(za, kDb5MemberNotMerged)}, {za}, kDb5CheckFlush);
    // A multiwrite save merges everything: no list check records anything.
    db5_empty_error_list();
    db5_merge_context().mode = kDb5MergeEverything;
    expect_allowed();
}

TEST_F(MergeChecks, AFlushOfACreatedElementWithoutItsNewOwnerIsRefused) {
    Ref zone{};
    Ref made{};
    three_versions([this] { return base_tree(); },
                   [&] { return at(world) && create_member(kZone, "ZN", zone) && create_member(kEqui, "EN", made); },
                   [] { return true; });
    db5_merge_context().mode = kDb5MergeListed;
    // The entry names the listed element itself, not the owner missing from the list.
    expect_refused({entry(made, kDb5OwnerNotMerged)}, {made}, kDb5CheckFlush);
    db5_empty_error_list();
    // The member stands before its owner in this list, so the owner has to be found wherever it is
    // listed.
    expect_allowed({made, zone}, kDb5CheckFlush);
}

TEST_F(MergeChecks, AnAbandonOfACreatedElementKeepingAPrimaryMemberIsRefused) {
    Ref zone{};
    Ref made{};
    three_versions([this] { return base_tree(); },
                   [&] { return at(world) && create_member(kZone, "ZN", zone) && create_member(kEqui, "EN", made); },
                   [] { return true; });
    // Mode 3 abandons every change but those of the listed elements: the new
    // zone goes, its listed member would stay.
    db5_merge_context().mode = kDb5MergeUnlisted;
    // The entry names the owner that goes, although EN is the one listed.
    expect_refused({entry(zone, kDb5MemberNotMerged)}, {made}, kDb5CheckAbandon);
}

TEST_F(MergeChecks, AMemberMovedBetweenAListedAndAnUnlistedPrimaryIsRefused) {
    three_versions([this] { return base_tree(); },
                   [this] {
                       return at(e1) && db4_move_down(kDbDirectionFromStart, 1, false) && db4_pop_ce_stack() &&
                              db4_detach_element(false) && at(e2) &&
                              db4_insert_element(kDbDirectionFromEnd, n1, false) && put_integer(kNumb, 9);
                   },
                   [] { return true; });
    // Shows that the move reached the user's saved session before the checks are read: E2 had no
    // members in the base, so its list holds N1's two words alone.
    ASSERT_EQ(members_in(working, e2), (Words{n1[0], n1[1]}));
    db5_merge_context().mode = kDb5MergeListed;
    // E1, the old owner, is listed and E2, the new one, is not. The entry names the moved N1, not
    // either owner.
    expect_refused({entry(n1, kDb5PrimaryOwnerMoved)}, {e1}, kDb5CheckFlush);
    db5_empty_error_list();
    expect_allowed({e1, e2}, kDb5CheckFlush);
    // Under merge mode 1 changed elements are not examined.
    db5_empty_error_list();
    db5_merge_context().mode = kDb5MergeEverything;
    expect_allowed({e1}, kDb5CheckFlush);
}

TEST_F(MergeChecks, AnAbandonOfAMovedPrimaryWhoseOldOwnerIsGoneIsRefused) {
    Ref zone{};
    // E3 is the last member of ZA, so one step down from the end reaches it. It has to be out
    // before the last call deletes ZA.
    three_versions([this] { return base_tree(); },
                   [&] {
                       // E3 leaves ZA for a new zone, and ZA goes.
                       return at(world) && create_member(kZone, "ZN", zone) && at(za) &&
                              db4_move_down(kDbDirectionFromEnd, 1, false) && db4_pop_ce_stack() &&
                              db4_detach_element(false) && at(zone) &&
                              db4_insert_element(kDbDirectionFromEnd, e3, false) && delete_element(za);
                   },
                   [] { return true; });
    // Mode 3 with ZA listed: E3's move stays in the work, but ZA, its owner
    // in the base, is gone from the work and excluded from what stays.
    db5_merge_context().mode = kDb5MergeUnlisted;
    // expect_refused() would compare the complete list; this test asks for E3's entry and leaves
    // room for others, in any order.
    const Answer answer = check({za}, kDb5CheckAbandon);
    EXPECT_FALSE(answer.allowed);
    EXPECT_EQ(answer.code, kDb5MergeRefused);
    EXPECT_NE(std::find(answer.entries.begin(), answer.entries.end(), entry(e3, kDb5OwnerNotMerged)),
              answer.entries.end());
}

}  // namespace
}  // namespace krv::testing
