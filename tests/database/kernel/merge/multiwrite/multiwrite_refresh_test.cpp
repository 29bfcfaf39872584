// What a merge carries beside the saves of the concurrent cases: a refresh
// that moves the work onto another user's newer session, and a table that
// the base lacks, copied entry by entry whatever its keys begin with.
#include <gtest/gtest.h>

#include "multiwrite_fixture.h"

namespace krv::testing {
namespace {

// Runs two forked users over one saved base through b_after_a: B does its work first, A then
// opens, works and saves, and B's last lambda runs once A's session is in the file. One test
// refreshes B's unsaved work onto that session before saving it; the other saves straight away and
// has a third process read the result. Checks inside a child reach the test through its exit
// status, so each has a number of its own.
constexpr int32_t kTagAtt = name_code("TAG");

class MultiwriteRefresh : public MultiwriteFiles {};

TEST_F(MultiwriteRefresh, ARefreshTakesTheNewerSessionAndKeepsTheWorkForTheNextSave) {
    int a_status = -1;
    const int b_status = b_after_a([&] { return go(equipment[0]) && put_desc("a"); },
                                   [&] { return go(equipment[1]) && put_desc("b"); },
                                   [&] {
                                       FAIL_CHILD_IF(!db5_refresh_work(kMwDbno), 4);
                                       FAIL_CHILD_IF(tree() != "()[Z1(zone)[E1(a) E2(b) E3(base) E4(base)] Z2()]", 5);
                                       // The refresh itself writes no session: the file still ends
                                       // with A's, one past the base.
                                       FAIL_CHILD_IF(newest_session() != base_session + 1, 6);
                                       int32_t sesno = 0;
                                       FAIL_CHILD_IF(!db2_get_db_int_att(kMwDbno, kDbSelSession, sesno), 7);
                                       // The kernel reports the session under B's work as a
                                       // negative number. With a base session of 3, the file's
                                       // newest is 4 and this reads -4.
                                       FAIL_CHILD_IF(sesno != -(base_session + 1), 8);
                                       FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0), 9);
                                       return 0;
                                   },
                                   false, a_status);
    EXPECT_EQ(a_status, 0);
    EXPECT_EQ(b_status, 0);
    EXPECT_EQ(newest_session(), base_session + 2);
    EXPECT_EQ(tree_read_by_another_process(), "()[Z1(zone)[E1(a) E2(b) E3(base) E4(base)] Z2()]");
}

TEST_F(MultiwriteRefresh, ATableTheBaseLacksReachesTheTargetWithEveryEntry) {
    // A text whose first character is below a blank sorts below a key of
    // one word 0x20000000.
    const std::string escaped = "\x1b" "E2";
    // Writes to whichever element is current, so go has to come first. The element's own reference
    // becomes the data of the row, which the reader checks further down.
    const auto tag = [](const std::string& text) {
        int32_t count = static_cast<int32_t>(text.size());
        return db4_set_ce_table_att(kTagAtt, 0, kDbTypeNameTable, packed(text), count, current());
    };
    int a_status = -1;
    const int b_status = b_after_a([&] { return go(equipment[0]) && put_desc("a"); },
                                   [&] { return go(equipment[1]) && tag(escaped) && go(equipment[2]) && tag("E3"); },
                                   [&] {
                                       FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0), 4);
                                       return 0;
                                   },
                                   false, a_status);
    EXPECT_EQ(a_status, 0);
    EXPECT_EQ(b_status, 0);
    const int status = run_in_child([&] {
        start_user("READER", 43);
        FAIL_CHILD_IF(!open_plant(0), 2);
        std::string seen;
        for (const Ref& element : {equipment[1], equipment[2]}) {
            FAIL_CHILD_IF(!go(element), 3);
            // The attribute on the element and its row in the table are read separately, as a
            // merge could carry the one and lose the other.
            seen += text_of(kTagAtt, kDbTypeNameTable, 1) + "|";
            std::array<int32_t, 2> data{};
            int32_t size = 2;
            const std::vector<int32_t> words = packed(element == equipment[1] ? escaped : "E3");
            const bool found = db3_get_table_entry(kMwDbno, kTagAtt, std::span<const int32_t>(words), data, size);
            seen += found && Ref{data[0], data[1]} == element ? "row|" : "no row|";
            // A lookup that finds nothing may leave an error set, which must not reach the next
            // element.
            db_set_error(0);
        }
        write_whole_file(path("tags.txt"), seen);
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_whole_file(path("tags.txt")), escaped + "|row|E3|row|");
}

}  // namespace
}  // namespace krv::testing
