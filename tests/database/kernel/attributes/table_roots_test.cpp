// Table roots per mark, the selectors and the walks, on blocks set up in the
// block table as opening a database leaves them.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/mark_calls.h"
#include "database/kernel/interface/operation_names.h"
#include "system/text/name_codes.h"

namespace {

using krv::Db2PageId;
using krv::db_error_detail;
using krv::db_last_error;
using krv::kDbClaimTable;
using krv::kDbIndexTable;

// Checks how a block's chain of root records follows the marks: which record a read uses, when a
// change adds a record and when it overwrites one. The tests fill slots of the kernel's block
// table by hand, move the mark counters through the fixture's helpers and then call the kernel's
// root, selector and walk functions. Block table, mark counters and pending error are shared by
// the whole process, so the fixture resets them before and after each test.
constexpr int32_t kPipes = krv::name_code("PIPES");
constexpr int32_t kTags = krv::name_code("TAGS");

class TableRoots : public ::testing::Test {
protected:
    void SetUp() override {
        krv::db_clear_error();
        reset_marks();
        krv::db2_state().dblu.clear();
        // Clearing first makes the four slots default blocks again, whatever the last test left in
        // them; a resize alone would keep old ones.
        krv::db2_state().dblu.resize(4);
    }
    void TearDown() override {
        krv::db2_state().dblu.clear();
        reset_marks();
        krv::db_clear_error();
    }

    // The mark counters this layer reads, moved as the control layer's mark
    // operations move them.
    static void reset_marks() {
        krv::Db5Control& control = krv::db5_control();
        control.current_mark = 0;
        control.highest_mark = 0;
        // -1 is also what dropping the whole history must leave here.
        control.first_temp_page_of_mark = -1;
    }
    // Touches no block: a block gets its record for the new mark only when a root is first
    // changed. The highest mark follows the current one, so setting a mark after a move back gives
    // up the marks that lay above.
    static void set_mark() {
        krv::Db5Control& control = krv::db5_control();
        control.current_mark += 1;
        control.highest_mark = control.current_mark;
    }
    // Lowers the counter first, then has the kernel bring the blocks' roots into line with it; 0
    // stands for back, 1 for forward. The four pairs are outputs that these helpers ignore. The
    // highest mark is left alone, so a later move forward is still possible.
    static void move_back() {
        krv::db5_control().current_mark -= 1;
        std::array<int32_t, 2> a{-1, -1}, b{-1, -1}, c{-1, -1}, d{-1, -1};
        krv::db2_set_roots_for_mark(0, a, b, c, d);
    }
    static void move_forward() {
        krv::db5_control().current_mark += 1;
        std::array<int32_t, 2> a{-1, -1}, b{-1, -1}, c{-1, -1}, d{-1, -1};
        krv::db2_set_roots_for_mark(1, a, b, c, d);
    }

    // A main block of database dbno in slot n, at mark 0, with user tables.
    static krv::db_block& open_block(std::size_t n, int32_t dbno,
                                     std::vector<krv::Db2UserTable> tables = {}) {
        krv::db_block& block = krv::db2_state().dblu[n];
        block.dbno = dbno;
        block.extno = 1;
        block.current = 1;
        block.main = 1;
        block.open_mode = 1;
        // The fields are user tables, index root {2, 1}, claim root {3, 1} and mark 0. The tests
        // below compare against these two starting roots.
        block.chain.push_back({std::move(tables), {2, 1}, {3, 1}, 0});
        // roots is an iterator to the record in use, so it can be set only once the chain holds
        // one.
        block.roots = block.chain.begin();
        return block;
    }

    // Uses EXPECT because a fatal gtest assertion needs a function returning void; after a failure
    // it still returns what found holds.
    static Db2PageId root(int32_t dbno, int32_t table) {
        std::array<int32_t, 2> found{};
        EXPECT_TRUE(krv::db2_get_db_table_root(dbno, table, found)) << db_error_detail();
        return found;
    }
    // A failed ASSERT here leaves only this helper, and the calling test runs on.
    static void set_root(int32_t dbno, int32_t table, Db2PageId page) {
        ASSERT_TRUE(krv::db2_set_db_table_root(dbno, table, page)) << db_error_detail();
    }
};

// The first change at mark 1 adds a record beside the one of mark 0, and the second overwrites
// that new record. So {10, 0} is gone, the front still holds {2, 1} and the back holds {11, 0}.
TEST_F(TableRoots, FirstIndexChangeAfterAMarkKeepsTheOldRootsInOneRecord) {
    krv::db_block& block = open_block(0, 7);
    set_mark();
    set_root(7, kDbIndexTable, {10, 0});
    set_root(7, kDbIndexTable, {11, 0});
    ASSERT_EQ(block.chain.size(), 2U);
    EXPECT_EQ(block.chain.front().index_root, (Db2PageId{2, 1}));
    EXPECT_EQ(block.chain.back().index_root, (Db2PageId{11, 0}));
    EXPECT_EQ(block.chain.back().mark, 1);
    EXPECT_EQ(root(7, kDbIndexTable), (Db2PageId{11, 0}));

    // Moving only selects another record. The one for mark 1 stays in the chain, which is why {11,
    // 0} is back after the move forward.
    move_back();
    EXPECT_EQ(root(7, kDbIndexTable), (Db2PageId{2, 1}));
    move_forward();
    EXPECT_EQ(root(7, kDbIndexTable), (Db2PageId{11, 0}));
}

// Claim roots stand outside the history. A change of one is written without a new record and does
// not count as a change since the mark.
TEST_F(TableRoots, ClaimRootChangeMakesNoRecordAndStaysOnAMoveBack) {
    krv::db_block& block = open_block(0, 7);
    set_mark();
    set_root(7, kDbClaimTable, {20, 0});
    EXPECT_EQ(block.chain.size(), 1U);
    int32_t changed = -1;
    ASSERT_TRUE(krv::db2_has_db_been_changed_since_mark(7, changed));
    EXPECT_EQ(changed, 0);

    // The index change adds the record for mark 1, so the claim root is now changed while two
    // records exist. After the move back the index root is the old {2, 1}, but the claim root is
    // {21, 0}, not the {20, 0} it had when the record was added.
    set_root(7, kDbIndexTable, {10, 0});
    set_root(7, kDbClaimTable, {21, 0});
    ASSERT_TRUE(krv::db2_has_db_been_changed_since_mark(7, changed));
    EXPECT_EQ(changed, 1);
    move_back();
    EXPECT_EQ(root(7, kDbIndexTable), (Db2PageId{2, 1}));
    EXPECT_EQ(root(7, kDbClaimTable), (Db2PageId{21, 0}));
}

TEST_F(TableRoots, MoveBackMovesOnlyTheDatabasesThatChanged) {
    // The one that changes sits after the other in the table, and before it.
    for (const bool changed_first : {false, true}) {
        // Both rounds run within one test, so the blocks and marks of the first must be reset by
        // hand before the second.
        SetUp();
        krv::db_block& a = open_block(changed_first ? 2 : 0, 7);
        krv::db_block& b = open_block(changed_first ? 0 : 2, 8);
        set_mark();
        set_root(7, kDbIndexTable, {10, 0});
        // Filled with -1 so that an output the call leaves alone can be told from one it writes.
        std::array<int32_t, 2> before{-1, -1}, claim_before{-1, -1}, after{-1, -1},
            claim_after{-1, -1};
        // Done without move_back, which would throw away the four outputs checked below.
        krv::db5_control().current_mark = 0;
        ASSERT_TRUE(krv::db2_set_roots_for_mark(0, before, claim_before, after, claim_after));
        EXPECT_EQ(root(7, kDbIndexTable), (Db2PageId{2, 1}));
        EXPECT_EQ(a.roots, a.chain.begin());
        // The unchanged database never got a second record, so there is nothing for it to move
        // between.
        EXPECT_EQ(b.chain.size(), 1U);
        EXPECT_EQ(root(8, kDbIndexTable), (Db2PageId{2, 1}));
        // Neither is the current database, whose roots alone are reported.
        EXPECT_EQ(before, (std::array<int32_t, 2>{-1, -1}));
        EXPECT_EQ(claim_after, (std::array<int32_t, 2>{-1, -1}));
    }
}

TEST_F(TableRoots, WalkGivesUserTablesThenClaimThenIndexThenEnds) {
    open_block(1, 7, {{kPipes, {5, 1}}, {kTags, {6, 0}}});
    // A table of -1 starts the walk. The odd position of 99 shows that the start does not depend
    // on what position held before.
    int32_t table = -1;
    int32_t position = 99;
    std::array<int32_t, 2> page{};
    std::vector<std::pair<int32_t, Db2PageId>> seen;
    while (krv::db2_get_next_table(7, table, page, position)) seen.push_back({table, page});
    // The end of the walk is a false result without an error, so a caller must look at the error
    // code to tell it from a failure.
    EXPECT_EQ(db_last_error(), 0);
    const std::vector<std::pair<int32_t, Db2PageId>> expected{
        {kPipes, {5, 1}}, {kTags, {6, 0}}, {kDbClaimTable, {3, 1}}, {kDbIndexTable, {2, 1}}};
    EXPECT_EQ(seen, expected);
    // At the end table, position and page are all set back to -1, so the same variables can start
    // another walk.
    EXPECT_EQ(table, -1);
    EXPECT_EQ(position, -1);
    EXPECT_EQ(page, (std::array<int32_t, 2>{-1, -1}));
}

TEST_F(TableRoots, UserTablesAddedChangedAndRemoved) {
    krv::db_block& block = open_block(0, 7);
    ASSERT_TRUE(krv::db2_set_new_db_table_root(7, kPipes, std::array<int32_t, 2>{5, 1}));
    ASSERT_TRUE(krv::db2_set_new_db_table_root(7, kTags, std::array<int32_t, 2>{6, 1}));
    EXPECT_EQ(block.chain.size(), 1U);  // adding makes no record for the mark
    int32_t count = 0;
    // The count is that of the user tables alone; the claim and index tables are not in it.
    ASSERT_TRUE(krv::db2_get_db_int_att(7, krv::kDbSelUserTableCount, count));
    EXPECT_EQ(count, 2);

    set_root(7, kTags, {8, 0});
    EXPECT_EQ(root(7, kTags), (Db2PageId{8, 0}));
    // Removes the first of two entries, so the remaining one must still be found by its name with
    // its own root {8, 0}.
    ASSERT_TRUE(krv::db2_remove_db_table_root(7, kPipes));
    EXPECT_EQ(root(7, kTags), (Db2PageId{8, 0}));

    std::array<int32_t, 2> page{};
    // The table name in the detail text is decoded from the integer name code. Reading, setting
    // and removing a table that is not there all give 523.
    EXPECT_FALSE(krv::db2_get_db_table_root(7, kPipes, page));
    EXPECT_EQ(db_last_error(), 523);
    EXPECT_EQ(std::string(db_error_detail()), "Table name is PIPES");
    krv::db_clear_error();
    EXPECT_FALSE(krv::db2_set_db_table_root(7, kPipes, page));
    EXPECT_EQ(db_last_error(), 523);
    krv::db_clear_error();
    ASSERT_TRUE(krv::db2_remove_db_table_root(7, kTags));
    EXPECT_FALSE(krv::db2_remove_db_table_root(7, kTags));
    EXPECT_EQ(db_last_error(), 523);
}

TEST_F(TableRoots, ClearingAMarkFoldsItsWorkIntoTheMarkBefore) {
    krv::db_block& block = open_block(0, 7, {{kPipes, {5, 1}}});
    // Mark 0 has no mark before it to fold into, so the call must fail with 553 and leave counter
    // and chain as they were.
    krv::db5_control().current_mark = 0;
    EXPECT_FALSE(krv::db2_clear_mark());
    EXPECT_EQ(db_last_error(), 553);
    EXPECT_EQ(krv::db5_control().current_mark, 0);
    EXPECT_EQ(block.chain.size(), 1U);
    krv::db_clear_error();

    // Builds three records: mark 0 with {5, 1}, mark 1 with {30, 0} and mark 2 with {31, 0}.
    set_mark();
    set_root(7, kPipes, {30, 0});
    set_mark();
    set_root(7, kPipes, {31, 0});
    ASSERT_EQ(block.chain.size(), 3U);
    // Clearing mark 2 leaves its roots in force under mark 1. The old record of mark 1 with {30,
    // 0} disappears and {31, 0} takes its number.
    ASSERT_TRUE(krv::db2_clear_mark());
    ASSERT_EQ(block.chain.size(), 2U);
    EXPECT_EQ(block.chain.front().mark, 0);
    EXPECT_EQ(block.chain.back().mark, 1);
    EXPECT_EQ(block.chain.back().user_tables.at(0).root, (Db2PageId{31, 0}));
    // The iterator must name a record that is still in the chain, here the last one.
    EXPECT_EQ(block.roots, std::prev(block.chain.end()));
    EXPECT_EQ(krv::db5_control().current_mark, 1);
    EXPECT_EQ(krv::db5_control().highest_mark, 1);
}

TEST_F(TableRoots, HistoryDroppedAboveTheMarkAndAltogether) {
    krv::db_block& block = open_block(0, 7);
    // The index root is {2, 1} at mark 0, {10, 0} at mark 1 and {11, 0} at mark 2; the move back
    // then stops at mark 1.
    set_mark();
    set_root(7, kDbIndexTable, {10, 0});
    set_mark();
    set_root(7, kDbIndexTable, {11, 0});
    move_back();
    EXPECT_EQ(root(7, kDbIndexTable), (Db2PageId{10, 0}));
    // Drops the record of mark 2 and lowers the highest mark to 1, so {11, 0} can no longer be
    // reached by moving forward.
    ASSERT_TRUE(krv::db2_remove_roots_above_given_mark());
    EXPECT_EQ(block.chain.size(), 2U);
    EXPECT_EQ(krv::db5_control().highest_mark, 1);

    // Any value other than -1 would do; it makes the reset checked at the end visible.
    krv::db5_control().first_temp_page_of_mark = 12;
    move_back();
    // The newest record survives, not the one in use. The block stands at mark 0 with {2, 1}, yet
    // afterwards its root is {10, 0}, and that record is renumbered to mark 0.
    ASSERT_TRUE(krv::db2_remove_all_but_newest_roots());
    ASSERT_EQ(block.chain.size(), 1U);
    EXPECT_EQ(block.chain.front().mark, 0);
    EXPECT_EQ(root(7, kDbIndexTable), (Db2PageId{10, 0}));
    EXPECT_EQ(krv::db5_control().current_mark, 0);
    EXPECT_EQ(krv::db5_control().highest_mark, 0);
    EXPECT_EQ(krv::db5_control().first_temp_page_of_mark, -1);
}

TEST_F(TableRoots, SelectorsReadAndSetTheBlock) {
    krv::db_block& block = open_block(0, 7);
    block.header_word_95 = 4;
    int32_t value = 0;
    ASSERT_TRUE(krv::db2_set_db_int_att(7, krv::kDbSelClaimChecking, 0));
    EXPECT_EQ(block.claim_checking, 0);
    // The selector reads the block's header_word_95, set to 4 above.
    ASSERT_TRUE(krv::db2_get_db_int_att(7, krv::kDbSelClaimResets, value));
    EXPECT_EQ(value, 4);

    // Selectors that cannot be set are refused with 507. The error is cleared each round so that
    // the next check sees its own.
    for (const int32_t selector : {10, 16, 3, 7, 99}) {
        EXPECT_FALSE(krv::db2_set_db_int_att(7, selector, 1)) << selector;
        EXPECT_EQ(db_last_error(), 507) << selector;
        krv::db_clear_error();
    }
    EXPECT_FALSE(krv::db2_get_db_int_att(7, 5, value));
    EXPECT_EQ(std::string(db_error_detail()), "Attribute name is ");  // 5 is no name code
    krv::db_clear_error();

    std::array<int32_t, 2> pair{};
    // size goes both ways: the caller gives the room it has and, if that is too small, gets back
    // the size required, here 2 for 1.
    int32_t size = 1;
    EXPECT_FALSE(krv::db2_get_db_arr_att(7, krv::kDbSelIndexRoot, pair, size));
    EXPECT_EQ(db_last_error(), 23);
    EXPECT_EQ(size, 2);
    EXPECT_EQ(std::string(db_error_detail()), "Given size is 1, required size is 2");
    krv::db_clear_error();
    // With a selector that is refused, size keeps the caller's value.
    size = 5;
    EXPECT_FALSE(krv::db2_get_db_arr_att(7, 9, pair, size));
    EXPECT_EQ(db_last_error(), 507);
    EXPECT_EQ(size, 5);
    krv::db_clear_error();

    size = 2;
    ASSERT_TRUE(krv::db2_set_db_arr_att(7, krv::kDbSelNextReference,
                                        std::array<int32_t, 2>{8199, 3}, size));
    ASSERT_TRUE(krv::db2_get_db_arr_att(7, krv::kDbSelNextReference, pair, size));
    EXPECT_EQ(pair, (std::array<int32_t, 2>{8199, 3}));
    // Unlike db2_set_db_table_root, the selector adds no record after a mark. It overwrites {2, 1}
    // in the only record, so no older root is kept to move back to.
    set_mark();
    ASSERT_TRUE(krv::db2_set_db_arr_att(7, krv::kDbSelIndexRoot, std::array<int32_t, 2>{9, 0},
                                        size));
    EXPECT_EQ(block.chain.size(), 1U);  // a root set by selector overwrites
    EXPECT_EQ(root(7, kDbIndexTable), (Db2PageId{9, 0}));

    EXPECT_FALSE(krv::db2_get_db_int_att(9, krv::kDbSelExtract, value));
    EXPECT_EQ(db_last_error(), 41);
    EXPECT_EQ(std::string(db_error_detail()), "Dbno is 9");
}

TEST_F(TableRoots, UserTableCountSetBySelectorNeverReachesPastTheList) {
    krv::db_block& block = open_block(0, 7, {{kPipes, {5, 1}}});
    // Raising the count from 1 to 3 must lengthen the list itself, or the walk would read beyond
    // its end.
    ASSERT_TRUE(krv::db2_set_db_int_att(7, krv::kDbSelUserTableCount, 3));
    int32_t table = -1;
    int32_t position = -1;
    std::array<int32_t, 2> page{};
    int32_t steps = 0;
    while (krv::db2_get_next_table(7, table, page, position)) ++steps;
    // Three user entries, then the claim and the index table, make five steps.
    EXPECT_EQ(steps, 5);
    ASSERT_TRUE(krv::db2_set_db_int_att(7, krv::kDbSelUserTableCount, 0));
    EXPECT_TRUE(block.roots->user_tables.empty());
}

TEST_F(TableRoots, OpenDatabasesWalkedByKind) {
    open_block(0, 7).open_mode = 0;
    open_block(1, 8).open_mode = 1;
    krv::db_block& aux = open_block(2, 8);
    // This block differs from the one in slot 1 only in not being current, and that must keep
    // database 8 from being listed twice.
    aux.current = 0;  // an auxiliary block that is not current
    open_block(3, 9).open_mode = 2;
    // Walks all databases of one kind from a dbno of -1, with a junk position as in the table
    // walk. Kind 1 gives every open mode, kind 2 modes 1 and 2, kind 3 only mode 0.
    const auto walk = [](int32_t kind) {
        std::vector<int32_t> found;
        int32_t dbno = -1;
        int32_t extno = 0;
        int32_t position = 77;
        while (krv::db2_get_next_fileid(kind, dbno, extno, position)) found.push_back(dbno);
        EXPECT_EQ(dbno, -1);
        return found;
    };
    EXPECT_EQ(walk(1), (std::vector<int32_t>{7, 8, 9}));
    EXPECT_EQ(walk(2), (std::vector<int32_t>{8, 9}));
    EXPECT_EQ(walk(3), (std::vector<int32_t>{7}));
}

TEST_F(TableRoots, MarkCallsRunInTheCallFrame) {
    open_block(0, 7);
    int32_t changed = -1;
    // The db_ calls answer 1 or 0 and leave an entry in the call ring, which the db2_ calls
    // beneath them are not checked for.
    EXPECT_EQ(krv::db_has_db_been_changed_since_mark(7, changed), 1);
    EXPECT_EQ(changed, 1);  // at mark 0 the first record is the mark's own
    const krv::DbCallRing& ring = krv::db_error_state().db_call_ring;
    EXPECT_EQ(ring.back(0).operation,
              krv::db_operation_index("db_has_db_been_changed_since_mark"));

    EXPECT_EQ(krv::db_has_db_been_changed_since_mark(9, changed), 0);
    // A failed call overwrites the 1 left by the call before with 0.
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(db_last_error(), 41);
    EXPECT_EQ(std::string(db_error_detail()), "");
    // Needed before the next interface call, because the call frame ends the process when it is
    // entered with an error pending.
    krv::db_clear_error();

    EXPECT_EQ(krv::db_clear_mark(), 0);
    EXPECT_EQ(db_last_error(), 553);
    EXPECT_EQ(ring.back(0).operation, krv::db_operation_index("db_clear_mark"));
    krv::db_clear_error();
    set_mark();
    // A mark can be cleared even if no root was changed under it.
    EXPECT_EQ(krv::db_clear_mark(), 1);
    EXPECT_EQ(krv::db5_control().current_mark, 0);
}

}  // namespace
