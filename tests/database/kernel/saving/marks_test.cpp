// Opening and closing databases, the changed tests, and marks with undo and
// redo.
#include <gtest/gtest.h>

#include "database/kernel/elements/element_layer.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/mark_calls.h"
#include "saving_fixture.h"

namespace krv::testing {
namespace {

// Checks that undo and redo step between marked states, that a save or a new mark discards marks,
// how changes are reported, and what opening and closing do to the current database. The undo and
// redo tests compare snapshots of the content taken around each mark, or read table entries
// directly. Two fixtures prepare the database: one opens it through open_as, the other makes a
// multiwrite database and opens it with its own token. After an expected failure, take_error gives
// the code to compare.
class Marks : public SavingFiles {
protected:
    void SetUp() override {
        SavingFiles::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // database that did not open.
        ASSERT_TRUE(open_as(1));
    }
    // The table made before any mark: one made after a mark stays when undo
    // goes back before it.
    static void make_rows_table() { ASSERT_TRUE(db3_create_new_table(kDbno, kRows)); }
    // Cuts the content at the first kEndOfRows; without that marker all of it is returned.
    static std::vector<int32_t> rows_now() {
        std::vector<int32_t> seen = content();
        return {seen.begin(), std::find(seen.begin(), seen.end(), kEndOfRows)};
    }
};

TEST_F(Marks, UndoAndRedoMoveBetweenMarksAndNoFurther) {
    make_rows_table();
    const std::vector<int32_t> at_start = content();
    ASSERT_EQ(db_set_mark(), 1);
    ASSERT_TRUE(do_work(1, 100, 21));
    const std::vector<int32_t> at_first = content();
    ASSERT_EQ(db_set_mark(), 1);
    ASSERT_TRUE(do_work(101, 100, 22));
    const std::vector<int32_t> at_second = content();

    // The first undo drops the work after the second mark, the next the work after the first. The
    // third has no mark left and fails with 0.
    ASSERT_EQ(db_undo(), 1) << db_last_error();
    EXPECT_EQ(content(), at_first);
    ASSERT_EQ(db_undo(), 1) << db_last_error();
    EXPECT_EQ(content(), at_start);
    EXPECT_EQ(db_undo(), 0);
    EXPECT_EQ(take_error(), kDb5NoMark);

    // The failed undo must not have moved the position, or this redo would not land on at_first.
    // The second redo reaches at_second, a state that was never marked itself.
    EXPECT_EQ(db_redo(), 1);
    EXPECT_EQ(content(), at_first);
    EXPECT_EQ(db_redo(), 1);
    EXPECT_EQ(content(), at_second);
    EXPECT_EQ(db_redo(), 0);
    EXPECT_EQ(take_error(), kDb5NoMark);
}

TEST_F(Marks, AMarkSetAfterGoingBackForgetsTheMarksAbove) {
    make_rows_table();
    ASSERT_EQ(db_set_mark(), 1);
    ASSERT_TRUE(add_rows(1, 10));
    ASSERT_EQ(db_set_mark(), 1);
    ASSERT_TRUE(add_rows(11, 10));
    // Takes back rows 11 to 20, so the mark set next starts from the first ten rows.
    ASSERT_EQ(db_undo(), 1);
    ASSERT_EQ(db_set_mark(), 1);
    ASSERT_TRUE(add_rows(50, 1));
    EXPECT_EQ(db_redo(), 0);
    EXPECT_EQ(take_error(), kDb5NoMark);
    // The work of the forgotten mark is gone; the new mark's is there.
    const std::vector<int32_t> rows = rows_now();
    // Six words a row: ten rows from the first mark and one from the new one make 66 words. Had
    // rows 11 to 20 survived, there would be 126. The last row starts at word 60, which holds its
    // number, 50.
    ASSERT_EQ(rows.size(), 11u * 6u) << db_last_error() << " " << db_error_detail();
    EXPECT_EQ(rows[rows.size() - 6], 50);
}

TEST_F(Marks, ASaveForgetsTheMarks) {
    ASSERT_EQ(db_set_mark(), 1);
    ASSERT_TRUE(do_work(1, 20, 3));
    ASSERT_EQ(db_save_work(0, "", 0), 1) << db_last_error();
    EXPECT_EQ(db_undo(), 0);
    EXPECT_EQ(take_error(), kDb5NoMark);
}

TEST_F(Marks, TheIndexTableIsComparedBetweenTheLastTwoMarks) {
    ASSERT_EQ(db_set_mark(), 1);
    ASSERT_TRUE(set_inta(kK1, 8));
    // Only one mark is set, so the difference found is work done after it.
    ASSERT_EQ(db_start_sys_table_mark_comp(0, kDbIndexTable), 1) << db_last_error();
    std::array<int32_t, 2> key{};
    std::array<int32_t, 2> first{};
    std::array<int32_t, 2> second{};
    int32_t key_size = 2;
    int32_t first_size = 2;
    int32_t second_size = 2;
    int32_t kind = 0;
    ASSERT_TRUE(db3_get_next_difference(key, key_size, first, first_size, second, second_size, kind));
    EXPECT_EQ(kind, kDb3DataDiffer);
    EXPECT_EQ(key, kK1);
    EXPECT_EQ(first, addresses[kK1]);
    // The end of the differences is reported through kind; the call itself still succeeds.
    ASSERT_TRUE(db3_get_next_difference(key, key_size, first, first_size, second, second_size, kind));
    EXPECT_EQ(kind, kDb3NoMoreDifferences);
    db3_end_table_compare();
    EXPECT_EQ(db_start_sys_table_mark_comp(0, kRows), 0);
    EXPECT_EQ(take_error(), 568);
}

TEST_F(Marks, ADatabaseIsChangedOnceATableIs) {
    // Starts at a value that is neither answer, so the 0 expected below must come from the call.
    int32_t changed = -1;
    ASSERT_EQ(db_db_modified(0, changed), 1);
    EXPECT_EQ(changed, 0);
    ASSERT_TRUE(set_inta(kK1, 1));
    ASSERT_EQ(db_db_modified(kDbno, changed), 1);
    EXPECT_EQ(changed, 1);
    // A master's index table on a temporary page is the master's change.
    ASSERT_EQ(db_ext_modified(0, 1, changed), 1) << db_last_error();
    EXPECT_EQ(changed, 0);
    // Asked before and after this save, db_ext_modified goes from 0 to 1, while db_db_modified
    // already gave 1 for the unsaved change.
    ASSERT_EQ(db_save_work(0, "", 0), 1);
    ASSERT_EQ(db_ext_modified(0, 1, changed), 1) << db_last_error();
    EXPECT_EQ(changed, 1);
}

TEST_F(Marks, OpeningAndClosingLeaveTheCurrentDatabaseAsTheyShould) {
    EXPECT_EQ(db4_get_current_dbno(), kDbno);
    int32_t mode = -1;
    ASSERT_TRUE(db5_get_current_db_mode(mode));
    EXPECT_EQ(mode, 1);
    // Opening it again fails and changes nothing.
    const int32_t again = open("master.db", "READ");
    const std::array<int32_t, 1> tokens{again};
    const std::array<int32_t, 1> extracts{1};
    EXPECT_EQ(db_open_read_db(kDbno, kDbAccessUpdate, extracts, tokens, 1, 0), 0);
    EXPECT_EQ(take_error(), 540);
    int32_t token = again;
    close(token);
    EXPECT_EQ(db4_get_current_dbno(), kDbno);
    // Closing drops its session-cache entry, one of two.
    db4_elements().session_cache[0].dbno = kDbno;
    db4_elements().session_cache[1].dbno = kDbno;
    ASSERT_TRUE(close_database()) << db_last_error();
    EXPECT_EQ(db4_elements().session_cache[0].dbno, -1);
    EXPECT_EQ(db4_elements().session_cache[1].dbno, kDbno);
    // The database is already closed, so a second close fails with 41.
    EXPECT_FALSE(db5_close_db(kDbno));
    EXPECT_EQ(take_error(), 41);
}

class MultiwriteMarks : public SavingFiles {
protected:
    void SetUp() override {
        // Goes past SavingFiles::SetUp, the direct base's, because this fixture makes its own
        // database with multiwrite access.
        ElementFiles::SetUp();
        make_database(kDbAccessMultiwrite);
        // Written into the file before it is opened below, so the open already finds this last
        // page.
        poke(path("master.db"), kDbMasterFirstSessionPage, db_session_page::kLastPage, kElementPage);
        master = open("master.db", "MODIFY");
        const std::array<int32_t, 1> tokens{master};
        const std::array<int32_t, 1> extracts{1};
        ASSERT_TRUE(db5_open_write_db(kDbno, kDbAccessMultiwrite, tokens, extracts, 1))
            << db_last_error() << " " << db_error_detail();
    }
};

TEST_F(MultiwriteMarks, ClaimsKeepADatabaseOpenAndItsSaveMergesAsANewSession) {
    bool changed = true;
    claim(kK1, 42, 1);
    // A claim alone does not count as a change, yet it is enough to make the close below fail and
    // leave the database current.
    ASSERT_TRUE(db5_is_db_changed(kDbno, changed));
    EXPECT_FALSE(changed);
    EXPECT_FALSE(db5_close_db(kDbno));
    EXPECT_EQ(take_error(), kDb5ClaimsLeft);
    EXPECT_EQ(db4_get_current_dbno(), kDbno);

    ASSERT_TRUE(set_inta(kK1, 5)) << db_last_error() << " " << db_error_detail();
    ASSERT_TRUE(db5_save_work(0, 0, {}, 0)) << db_last_error() << " " << db_error_detail();
    const std::vector<int32_t> header = page_of(path("master.db"), 0);
    // The header on page 0 gives the number of the newest session page; the session word on that
    // page must be 2.
    EXPECT_EQ(page_of(path("master.db"), header[db_header::kNewestSessionPage])[db_session_page::kSession], 2);
}

TEST_F(MultiwriteMarks, TheClaimTableFollowsTheElementsAcrossMarks) {
    ASSERT_EQ(db_set_mark(), 1);
    // Removes just the index entry. The test never touches the claim row itself, so the reads
    // below show undo and redo bringing the claim table into line.
    ASSERT_TRUE(db3_change_table_entry(kDbIndexTable, kDbno, kK1, {}, kDb3Remove, 0));
    std::array<int32_t, 2> data{};
    int32_t size = 2;
    // Going back brings K1, a primary element, back with a claim row of no
    // holder; going forward takes both away again.
    ASSERT_EQ(db_undo(), 1) << db_last_error() << " " << db_error_detail();
    ASSERT_TRUE(db3_get_table_entry(kDbno, kDbClaimTable, kK1, data, size)) << db_last_error();
    EXPECT_EQ(data[0], 0);
    ASSERT_EQ(db_redo(), 1) << db_last_error() << " " << db_error_detail();
    // Set back to the array's length, whatever the earlier read left in it.
    size = 2;
    EXPECT_FALSE(db3_get_table_entry(kDbno, kDbClaimTable, kK1, data, size));
    EXPECT_EQ(take_error(), kDb3NotFound);
}

}  // namespace
}  // namespace krv::testing
