// Two users of one multiwrite file, each a process of its own, work from the
// same saved base; A saves first, then B, whose save merges A's session.
// Every case runs with the fast path allowed and with DB_MERGE=ON.
#include <gtest/gtest.h>

#include <functional>

#include "multiwrite_fixture.h"

namespace krv::testing {
namespace {

constexpr int kRefused = 20;

class ConcurrentSaves : public MultiwriteFiles, public ::testing::WithParamInterface<bool> {
protected:
    struct Outcome {
        int a = -1;
        int b = -1;
        std::string b_before;  // B's own view of its work before its save
        std::string b_after;   // and after it
        std::string b_errors;  // code/reference of each error list entry when refused
    };

    // B opens the file and works, A then opens, works and saves, and B saves.
    Outcome saves_in_turn(const Work& a_work, const Work& b_work) {
        Outcome outcome;
        outcome.b = b_after_a(
            a_work, b_work,
            [&] {
                write_whole_file(path("b_before.txt"), tree());
                const bool saved = db5_save_work(0, 0, {}, 0);
                const int32_t code = db_last_error();
                std::string errors;
                for (const auto& [entry_code, word0, word1] : error_list()) {
                    errors += std::to_string(entry_code) + ":" + std::to_string(word0) + "/" + std::to_string(word1) + " ";
                }
                write_whole_file(path("b_errors.txt"), std::to_string(code) + " " + errors);
                write_whole_file(path("b_after.txt"), tree());
                return saved ? 0 : kRefused;
            },
            GetParam(), outcome.a);
        outcome.b_before = read_whole_file(path("b_before.txt"));
        outcome.b_after = read_whole_file(path("b_after.txt"));
        outcome.b_errors = read_whole_file(path("b_errors.txt"));
        return outcome;
    }

    // Both saves went through: two sessions more, and the merged tree.
    void expect_merged(const Outcome& outcome, const std::string& expected) {
        EXPECT_EQ(outcome.a, 0);
        EXPECT_EQ(outcome.b, 0) << outcome.b_errors;
        EXPECT_EQ(newest_session(), base_session + 2);
        EXPECT_EQ(tree_read_by_another_process(), expected);
    }

    // B's save refused with 576 naming the element with the code: no session
    // added, B's work as it was.
    void expect_refused(const Outcome& outcome, int32_t code, const Ref& element, const std::string& a_tree) {
        EXPECT_EQ(outcome.a, 0);
        EXPECT_EQ(outcome.b, kRefused);
        const std::string entry = std::to_string(code) + ":" + std::to_string(element[0]) + "/" + std::to_string(element[1]);
        EXPECT_EQ(outcome.b_errors.rfind("576 ", 0), 0u) << outcome.b_errors;
        EXPECT_NE(outcome.b_errors.find(entry), std::string::npos) << outcome.b_errors;
        EXPECT_EQ(outcome.b_after, outcome.b_before);
        EXPECT_EQ(newest_session(), base_session + 1);
        EXPECT_EQ(tree_read_by_another_process(), a_tree);
    }

    static bool desc_of(const Ref& element, const std::string& text) { return go(element) && put_desc(text); }

    // Swaps two members of the owner's list in place.
    static bool swap_members(const Ref& owner, std::size_t first, std::size_t second) {
        if (!go(owner) || !db4_update_ce() || !db4_get_ce_members_list(false)) return false;
        Db4StackEntry& entry = *db4_current_entry();
        const std::span<int32_t> list = entry.members->data();
        std::swap(list[2 * first], list[2 * second]);
        std::swap(list[2 * first + 1], list[2 * second + 1]);
        entry.members->changed = 1;
        return true;
    }
};

const std::string kBase = "()[Z1(zone)[E1(base) E2(base) E3(base) E4(base)] Z2()]";

TEST_P(ConcurrentSaves, TheBaseIsReadAsBuilt) { EXPECT_EQ(tree_read_by_another_process(), kBase); }

TEST_P(ConcurrentSaves, DisjointAttributesOfOneElementAreBothKept) {
    const Outcome outcome = saves_in_turn([&] { return go(equipment[0]) && put_pos(1, 2, 3); },
                                          [&] { return desc_of(equipment[0], "b"); });
    expect_merged(outcome, "()[Z1(zone)[E1(b 1.000000 2.000000 3.000000) E2(base) E3(base) E4(base)] Z2()]");
}

TEST_P(ConcurrentSaves, TheSameAttributeTakesTheLaterSaversValue) {
    const Outcome outcome = saves_in_turn([&] { return desc_of(equipment[1], "1"); },
                                          [&] { return desc_of(equipment[1], "2"); });
    expect_merged(outcome, "()[Z1(zone)[E1(base) E2(2) E3(base) E4(base)] Z2()]");
}

TEST_P(ConcurrentSaves, AReorderAndAnAppendToOneListAreBothKept) {
    Ref made{};
    const Outcome outcome = saves_in_turn([&] { return go(z1) && create_named(kEquiType, "D", made); },
                                          [&] { return swap_members(z1, 1, 2); });
    expect_merged(outcome, "()[Z1(zone)[E1(base) E3(base) E2(base) E4(base) D()] Z2()]");
}

TEST_P(ConcurrentSaves, AnElementBothDeletedStaysDeleted) {
    const Outcome outcome = saves_in_turn([&] { return delete_element(equipment[2]); },
                                          [&] { return delete_element(equipment[2]); });
    expect_merged(outcome, "()[Z1(zone)[E1(base) E2(base) E4(base)] Z2()]");
}

TEST_P(ConcurrentSaves, AnElementDeletedByOneAndChangedByTheOtherIsGone) {
    const Outcome outcome = saves_in_turn([&] { return delete_element(equipment[3]); },
                                          [&] { return desc_of(equipment[3], "b"); });
    expect_merged(outcome, "()[Z1(zone)[E1(base) E2(base) E3(base)] Z2()]");
}

TEST_P(ConcurrentSaves, AMemberCreatedUnderAnElementTheOtherDeletedIsRefused) {
    Ref made{};
    const Outcome outcome = saves_in_turn([&] { return delete_element(z2); },
                                          [&] { return go(z2) && create_named(kEquiType, "N", made); });
    expect_refused(outcome, 562, z2, "()[Z1(zone)[E1(base) E2(base) E3(base) E4(base)]]");
}

TEST_P(ConcurrentSaves, ANameBothCreatedIsRefused) {
    Ref made_a{};
    Ref made_b{};
    const Outcome outcome = saves_in_turn([&] { return go(z2) && create_named(kEquiType, "/X", made_a); },
                                          [&] { return go(z2) && create_named(kEquiType, "/X", made_b); });
    // B's element took the next reference of B's own bucket.
    EXPECT_EQ(outcome.b, kRefused);
    EXPECT_NE(outcome.b_errors.find("561:"), std::string::npos) << outcome.b_errors;
    EXPECT_EQ(outcome.b_after, outcome.b_before);
    EXPECT_EQ(newest_session(), base_session + 1);
    EXPECT_EQ(tree_read_by_another_process(), "()[Z1(zone)[E1(base) E2(base) E3(base) E4(base)] Z2()[/X()]]");
}

INSTANTIATE_TEST_SUITE_P(FastPathAndAlwaysMerge, ConcurrentSaves, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("DbMergeOn") : std::string("DbMergeOff");
                         });

}  // namespace
}  // namespace krv::testing
