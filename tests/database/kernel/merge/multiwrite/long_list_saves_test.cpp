// Two users of one multiwrite file, each a process of its own, append
// thousands of members one at a time to the same zone, each letting go of
// the zone after every member; A saves first, then B, whose save merges A's
// session. Every member of both is kept, in the order the merge gives, and
// the kernel's short ways give the order the long ways give.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "database/kernel/control/kernel_shortcuts.h"
#include "multiwrite_fixture.h"

namespace krv::testing {
namespace {

class LongListSaves : public MultiwriteFiles {
protected:
    // Count new members at the end of Z1, the zone let go of after each; their
    // references left in a file named after the user.
    bool append(int32_t count, const std::string& who) {
        std::vector<int32_t> made;
        for (int32_t i = 0; i < count; ++i) {
            Ref member{};
            if (!go(z1) || !db4_create_element_in_list(kEquiType, kDbDirectionFromEnd, {})) return false;
            member = current();
            if (!go(member)) return false;
            made.insert(made.end(), member.begin(), member.end());
        }
        write_file_words(path(who + ".made"), made);
        return true;
    }

    // Z1's members as a reader of the file finds them.
    std::vector<int32_t> z1_read_by_another_process() {
        const int status = run_in_child([&] {
            start_user("READER", 43);
            FAIL_CHILD_IF(!open_plant(0) || !go(z1) || !db4_get_ce_members_list(false), 2);
            const Db4List* list = db4_current_entry()->members;
            FAIL_CHILD_IF(list == nullptr, 3);
            write_file_words(path("z1.read"), std::vector<int32_t>(list->data().begin(), list->data().end()));
            return 0;
        });
        EXPECT_EQ(status, 0);
        return file_words(path("z1.read"));
    }

    // Both users' appends saved in turn; Z1's members after both saves.
    std::vector<int32_t> saved_in_turn(int32_t count, bool shortcuts) {
        int a_status = -1;
        const int b_status = b_after_a(
            [&] {
                db_set_kernel_shortcuts(shortcuts);
                return append(count, "a");
            },
            [&] {
                db_set_kernel_shortcuts(shortcuts);
                return append(count, "b");
            },
            [] { return db5_save_work(0, 0, {}, 0) ? 0 : 20; }, false, a_status);
        EXPECT_EQ(a_status, 0);
        EXPECT_EQ(b_status, 0);
        EXPECT_EQ(newest_session(), base_session + 2);
        return z1_read_by_another_process();
    }

    std::vector<int32_t> base_members() const {
        std::vector<int32_t> members;
        for (const Ref& e : equipment) members.insert(members.end(), e.begin(), e.end());
        return members;
    }

    // What the merge gives: each of B's members goes after the one before it
    // in B's list, so B's appends follow the base, and A's, saved first,
    // follow them.
    std::vector<int32_t> merge_order() const {
        std::vector<int32_t> expected = base_members();
        for (const char* who : {"b", "a"}) {
            const std::vector<int32_t> made = file_words(path(std::string(who) + ".made"));
            expected.insert(expected.end(), made.begin(), made.end());
        }
        return expected;
    }
};

TEST_F(LongListSaves, FiveThousandAppendsOfEachUserAreAllKeptInTheMergesOrder) {
    const std::vector<int32_t> z1 = saved_in_turn(5'000, true);
    EXPECT_EQ(z1.size(), 2u * (4 + 2 * 5'000));
    EXPECT_TRUE(z1 == merge_order());
}

// The same work from the same base, the long ways taken and then the short
// ones: the same members in the same order.
TEST_F(LongListSaves, TheShortWaysMergeAsTheLongWaysDo) {
    std::filesystem::copy_file(path("plant.db"), path("base.db"));
    const std::vector<int32_t> long_ways = saved_in_turn(300, false);
    EXPECT_TRUE(long_ways == merge_order());
    file_name = "again.db";
    std::filesystem::copy_file(path("base.db"), path("again.db"));
    EXPECT_TRUE(saved_in_turn(300, true) == long_ways);
}

}  // namespace
}  // namespace krv::testing
