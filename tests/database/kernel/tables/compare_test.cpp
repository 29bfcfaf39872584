// The comparison of two versions of a table: a table of 100,000 entries, a
// mark, a few changes, and the differences handed out in key order with few
// page requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <vector>

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_control.h"
#include "system/text/name_codes.h"
#include "table_fixture.h"

namespace krv::testing {
namespace {

// One answer of the comparison in a form that can be compared whole. The side that lacks the entry
// keeps an empty data vector, so a removed entry equals its expected value only if nothing was
// filled in for the second side.
struct Difference {
    int32_t kind = 0;
    std::vector<int32_t> key;
    std::vector<int32_t> first;
    std::vector<int32_t> second;
    bool operator==(const Difference&) const = default;
};

// The next difference, with buffers large enough.
Difference next_difference(bool& ok) {
    std::array<int32_t, 64> key{};
    std::array<int32_t, 64> first{};
    std::array<int32_t, 64> second{};
    // The sizes go in as the room in each buffer, in words, and come back as the words in use, so
    // they are set afresh for each call.
    int32_t key_size = 64;
    int32_t first_size = 64;
    int32_t second_size = 64;
    Difference d;
    ok = db3_get_next_difference(key, key_size, first, first_size, second, second_size, d.kind);
    // Kinds up to kDb3OnlyInFirst are taken to carry an entry. For the end mark, and after a
    // failed call, the vectors stay empty, but kind is still handed on, because tests read it when
    // ok is false.
    if (ok && d.kind <= kDb3OnlyInFirst) {
        d.key.assign(key.begin(), key.begin() + key_size);
        if (d.kind != kDb3OnlyInSecond) d.first.assign(first.begin(), first.begin() + first_size);
        if (d.kind != kDb3OnlyInFirst) d.second.assign(second.begin(), second.begin() + second_size);
    }
    return d;
}

class Compare : public TableFiles {
protected:
    // A new mark: the pages of the work so far are copied before they change,
    // and the roots of before are kept.
    static void set_mark() {
        // Tests read root_of before this call and again after their changes. The earlier root then
        // still leads to the old entries, and the two roots can be compared within one database.
        Db5Control& control = db5_control();
        control.current_mark += 1;
        control.highest_mark = control.current_mark;
        db1_set_temp_page_for_mark();
    }
    static void insert(int32_t table, std::vector<int32_t> key, std::vector<int32_t> data) {
        // A failed assertion here returns from this helper only. The test is marked as failed, but
        // its caller goes on with the next statement.
        ASSERT_TRUE(change(table, key, data, kDb3Insert)) << take_error();
    }
    static int32_t lock_count(std::span<const int32_t, 2> pgid) {
        // Starts at zero, so a page for which the call below writes no count is reported as
        // unlocked.
        int32_t count = 0;
        DbPageBuffer words;
        db1_is_page_incore(pgid[1] == kDbTemporaryExtract ? 0 : kDbno, pgid, count, words);
        return count;
    }
};

TEST_F(Compare, AChangedEntryAnAddedAndARemovedOneComeInKeyOrderWithFewPageRequests) {
    // The first key words are the odd numbers 1 to 199999, which leaves every even one free for a
    // later insert. Key 20001 belongs to i = 10000 and so holds {10000, -10000}.
    for (int32_t i = 0; i < 100000; ++i) insert(kDbIndexTable, {i * 2 + 1, 3}, {i, -i});
    const std::array<int32_t, 2> first = root_of(kDbIndexTable);
    ASSERT_GE(page_words(first)[2], 2);
    set_mark();
    ASSERT_TRUE(change(kDbIndexTable, std::vector<int32_t>{20001, 3}, std::vector<int32_t>{7, 7}, kDb3Replace));
    insert(kDbIndexTable, {50000, 3}, {8, 8});
    ASSERT_TRUE(change(kDbIndexTable, std::vector<int32_t>{150001, 3}, {}, kDb3Remove));
    const std::array<int32_t, 2> second = root_of(kDbIndexTable);
    EXPECT_NE(first, second);

    std::array<int32_t, 5> elements{};
    std::array<int32_t, 2> pages{};
    // Reading the statistics also clears them. Without this call the requests made while building
    // the table would count against the limit below.
    db5_get_statistics(elements, pages);
    ASSERT_TRUE(db3_start_table_compare(kDbno, first, second, 0));
    std::vector<Difference> seen;
    bool ok = true;
    for (Difference d = next_difference(ok); ok; d = next_difference(ok)) {
        seen.push_back(d);
        // The end mark comes with ok true, and one more call would return false. Leaving here
        // keeps ok true for the assertion after the loop.
        if (d.kind == kDb3NoMoreDifferences) break;
    }
    ASSERT_TRUE(ok) << take_error();
    db5_get_statistics(elements, pages);
    const std::vector<Difference> expected{
        {kDb3DataDiffer, {20001, 3}, {10000, -10000}, {7, 7}},
        {kDb3OnlyInSecond, {50000, 3}, {}, {8, 8}},
        {kDb3OnlyInFirst, {150001, 3}, {75000, -75000}, {}},
        {kDb3NoMoreDifferences, {}, {}, {}},
    };
    EXPECT_EQ(seen, expected);
    // The three changed paths of both versions and the leaves beside them,
    // some asked for again: about a hundred requests, where a walk of every
    // leaf of the 100,000 entries would ask for many hundreds.
    EXPECT_GT(pages[0] + pages[1], 0);
    EXPECT_LE(pages[0] + pages[1], 120);
    // The counts start again from nothing after each reading.
    db5_get_statistics(elements, pages);
    EXPECT_EQ(pages, (std::array<int32_t, 2>{0, 0}));
    // Reaching the end releases both roots by itself; db3_end_table_compare has not been called.
    EXPECT_EQ(lock_count(first), 0);
    EXPECT_EQ(lock_count(second), 0);
    // After the end, no comparison.
    next_difference(ok);
    EXPECT_FALSE(ok);
    // A call without a running comparison returns false but sets no error, so callers must look at
    // the kind and not only at the error.
    EXPECT_EQ(take_error(), 0);
}

TEST_F(Compare, ARootWithItselfOrTwoEmptyTablesEndAtOnce) {
    for (int32_t i = 0; i < 500; ++i) insert(kDbIndexTable, {i + 1, 3}, {i, i});
    const std::array<int32_t, 2> root = root_of(kDbIndexTable);
    const std::array<int32_t, 2> claims = root_of(kDbClaimTable);
    // Each pair gives the same root for both sides: once a table of 500 entries, once a table into
    // which this test has put nothing.
    for (const auto& [a, b] : {std::pair{root, root}, std::pair{claims, claims}}) {
        ASSERT_TRUE(db3_start_table_compare(kDbno, a, b, 0));
        // Starts as false, so the check for true below holds only if the call itself reported
        // success.
        bool ok = false;
        EXPECT_EQ(next_difference(ok).kind, kDb3NoMoreDifferences);
        EXPECT_TRUE(ok);
        EXPECT_EQ(next_difference(ok).kind, kDb3NoValidComparison);
        EXPECT_FALSE(ok);
        EXPECT_EQ(take_error(), 0);
    }
    EXPECT_EQ(lock_count(root), 0);
}

TEST_F(Compare, ALevelOneTableAgainstADeeperOneDescendsTheDeeperSide) {
    insert(kDbIndexTable, {5, 1}, {1, 1});
    const std::array<int32_t, 2> first = root_of(kDbIndexTable);
    set_mark();
    for (int32_t i = 0; i < 20000; ++i) insert(kDbIndexTable, {i * 2 + 10, 1}, {i, i});
    // Key 5 sorts before the added keys, which start at 10, so its changed data must be the first
    // difference handed out.
    ASSERT_TRUE(change(kDbIndexTable, std::vector<int32_t>{5, 1}, std::vector<int32_t>{2, 2}, kDb3Replace));
    ASSERT_TRUE(db3_start_table_compare(kDbno, first, root_of(kDbIndexTable), 0));
    bool ok = false;
    EXPECT_EQ(next_difference(ok), (Difference{kDb3DataDiffer, {5, 1}, {1, 1}, {2, 2}}));
    int32_t added = 0;
    for (Difference d = next_difference(ok); ok && d.kind == kDb3OnlyInSecond; d = next_difference(ok)) {
        // Checks order and completeness together: after three added entries the next key must be 3
        // * 2 + 10 = 16, so a skipped or repeated entry fails at once.
        EXPECT_EQ(d.key[0], added * 2 + 10);
        ++added;
    }
    EXPECT_EQ(added, 20000);
    // Shows that the loop was ended by a difference of another kind and not by a failed call.
    EXPECT_TRUE(ok);
}

TEST_F(Compare, ChangesDuringTheWalkEndItUnlessItIsKept) {
    for (int32_t i = 0; i < 2000; ++i) insert(kDbIndexTable, {i + 1, 3}, {i, i});
    const std::array<int32_t, 2> first = root_of(kDbIndexTable);
    set_mark();
    insert(kDbIndexTable, {100000, 3}, {1, 1});
    // With two added entries, one difference is still to come when the table changes after the
    // first has been read.
    insert(kDbIndexTable, {100001, 3}, {1, 1});
    const std::array<int32_t, 2> second = root_of(kDbIndexTable);
    ASSERT_TRUE(db3_start_table_compare(kDbno, first, second, 0));
    bool ok = false;
    EXPECT_EQ(next_difference(ok).kind, kDb3OnlyInSecond);
    // This key sorts far before 100000, where the walk already stands. A change behind the walk
    // ends it too.
    insert(kDbIndexTable, {3, 4}, {1, 1});
    EXPECT_EQ(next_difference(ok).kind, kDb3NoValidComparison);
    EXPECT_FALSE(ok);
    EXPECT_EQ(take_error(), 0);
    db3_end_table_compare();
    EXPECT_EQ(lock_count(second), 0);

    // Kept: the walk goes on to its end, in key order.
    ASSERT_TRUE(db3_start_table_compare(kDbno, first, root_of(kDbIndexTable), 1));
    std::vector<int32_t> keys;
    Difference d = next_difference(ok);
    insert(kDbIndexTable, {200000, 3}, {1, 1});
    for (; ok && d.kind != kDb3NoMoreDifferences; d = next_difference(ok)) {
        EXPECT_EQ(d.kind, kDb3OnlyInSecond);
        keys.push_back(d.key[0]);
    }
    EXPECT_TRUE(ok) << take_error();
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // Keys 3, 100000 and 100001 were there at the start. The entry 200000 was inserted during the
    // walk, and the test accepts it either seen or not.
    EXPECT_GE(keys.size(), 3u);
}

TEST_F(Compare, ASecondStartEndsTheRunningComparison) {
    for (int32_t i = 0; i < 2000; ++i) insert(kDbIndexTable, {i + 1, 3}, {i, i});
    const std::array<int32_t, 2> first = root_of(kDbIndexTable);
    set_mark();
    insert(kDbIndexTable, {100000, 3}, {1, 1});
    const std::array<int32_t, 2> second = root_of(kDbIndexTable);
    ASSERT_TRUE(db3_start_table_compare(kDbno, first, second, 0));
    bool ok = false;
    EXPECT_EQ(next_difference(ok).kind, kDb3OnlyInSecond);
    // While differences are still being read, the root of the second version is locked. This makes
    // the zero counts after the next start meaningful.
    EXPECT_GT(lock_count(second), 0);
    const std::array<int32_t, 2> claims = root_of(kDbClaimTable);
    ASSERT_TRUE(db3_start_table_compare(kDbno, claims, claims, 0));
    EXPECT_EQ(lock_count(first), 0);
    EXPECT_EQ(lock_count(second), 0);
    // This comparison is ended before any difference was asked for, and its root must be released
    // as well.
    db3_end_table_compare();
    EXPECT_EQ(lock_count(claims), 0);
}

TEST_F(Compare, SizesCountTheLengthWordsOfVaryingKeys) {
    make_table(kNames, -1, 2, 1);
    const std::array<int32_t, 2> first = root_of(kNames);
    set_mark();
    ASSERT_TRUE(change(kNames, std::vector<int32_t>{0x41424344, 0x45464748}, std::vector<int32_t>{1, 2}, kDb3Insert));
    ASSERT_TRUE(db3_start_table_compare(kDbno, first, root_of(kNames), 0));
    std::array<int32_t, 4> key{};
    std::array<int32_t, 4> data{};
    // Room for the two words of the key but not for its length word, so the call asks for three.
    int32_t key_size = 2;
    int32_t first_size = 4;
    int32_t second_size = 4;
    int32_t kind = 0;
    // One data array serves both sides here, since the only entry exists in the second version and
    // has no first data.
    EXPECT_FALSE(db3_get_next_difference(key, key_size, data, first_size, data, second_size, kind));
    EXPECT_EQ(db_error_detail(), "3GND:Given size is 2, required size is 3");
    EXPECT_EQ(take_error(), kDb3BufferTooSmall);
    EXPECT_EQ(key_size, 3);
    // The refused difference comes again.
    EXPECT_TRUE(db3_get_next_difference(key, key_size, data, first_size, data, second_size, kind));
    EXPECT_EQ(kind, kDb3OnlyInSecond);
    // On success the size counts the key words alone, two, although room for three was required.
    EXPECT_EQ(key_size, 2);
    EXPECT_EQ(second_size, 2);
    db3_end_table_compare();
}

// Random versions: the differences are those of the two maps, in key order.
TEST_F(Compare, RandomChangesAfterAMarkGiveTheDifferencesOfTheMaps) {
    make_table(kNames, -1, 2, 0);
    // The fixed seed gives the same keys and changes in each run, so a failure can be repeated.
    std::mt19937 random(31);
    std::map<std::vector<int32_t>, std::vector<int32_t>> before;
    // Keys have one to four words from 1 to 40. Short ones repeat often, and one key may be the
    // beginning of another: the map puts {5} before {5, 7} and that before {6}, and the table must
    // agree.
    const auto key = [&] {
        std::vector<int32_t> k(1 + random() % 4);
        for (int32_t& w : k) w = 1 + static_cast<int32_t>(random() % 40);
        return k;
    };
    for (int32_t i = 0; i < 20000; ++i) {
        const std::vector<int32_t> k = key();
        if (before.count(k) != 0) continue;
        before[k] = {i, 1};
        insert(kNames, k, before[k]);
    }
    const std::array<int32_t, 2> first = root_of(kNames);
    set_mark();
    std::map<std::vector<int32_t>, std::vector<int32_t>> after = before;
    // A key not present is inserted; a present one is removed or replaced. Several changes may
    // meet on one key: removed and inserted again, it differs in data only; added and then
    // removed, it leaves no difference.
    for (int32_t i = 0; i < 3000; ++i) {
        const std::vector<int32_t> k = key();
        const auto it = after.find(k);
        if (it == after.end()) {
            after[k] = {i, 2};
            insert(kNames, k, after[k]);
        } else if (random() % 2 == 0) {
            after.erase(it);
            ASSERT_TRUE(change(kNames, k, {}, kDb3Remove));
        } else {
            it->second = {i, 3};
            ASSERT_TRUE(change(kNames, k, it->second, kDb3Replace));
        }
    }
    std::vector<Difference> expected;
    auto a = before.begin();
    auto b = after.begin();
    // Merges the two sorted maps. The smaller key exists on one side only and only that side
    // advances; equal keys advance both and count only if their data differ. With {5} before and
    // {5, 7} after, {5} comes out first as only in the first.
    while (a != before.end() || b != after.end()) {
        if (b == after.end() || (a != before.end() && a->first < b->first)) {
            expected.push_back({kDb3OnlyInFirst, a->first, a->second, {}});
            ++a;
        } else if (a == before.end() || b->first < a->first) {
            expected.push_back({kDb3OnlyInSecond, b->first, {}, b->second});
            ++b;
        } else {
            if (a->second != b->second) expected.push_back({kDb3DataDiffer, a->first, a->second, b->second});
            ++a;
            ++b;
        }
    }
    expected.push_back({kDb3NoMoreDifferences, {}, {}, {}});
    ASSERT_TRUE(db3_start_table_compare(kDbno, first, root_of(kNames), 0));
    std::vector<Difference> seen;
    bool ok = true;
    for (Difference d = next_difference(ok); ok; d = next_difference(ok)) {
        seen.push_back(d);
        if (d.kind == kDb3NoMoreDifferences) break;
    }
    EXPECT_TRUE(ok) << take_error();
    EXPECT_EQ(seen.size(), expected.size());
    EXPECT_TRUE(seen == expected);
}

TEST_F(Compare, ASavedSessionIsComparedWithTheCurrentWork) {
    // The database is closed while a session is appended to its file, then opened again for the
    // work that is compared.
    close_database();
    append_session(path("master.db"), 1, 2, -1);
    open_for_writing();
    const int32_t session = db2_find_current_block(kDbno)->sesno;
    // Inserted as 9 and then 4, but expected as 4 and then 9: the differences follow the keys, not
    // the order of the work.
    insert(kDbIndexTable, {9, 1}, {1, 1});
    insert(kDbIndexTable, {4, 1}, {2, 2});
    ASSERT_TRUE(db3_start_high_level_compare(kDbno, kDbIndexTable, 1, 0)) << take_error();
    // Looking up the saved session must leave the current block as it was: still the main one,
    // with the same session number and no auxiliary blocks left behind.
    EXPECT_EQ(db2_find_current_block(kDbno)->main, 1);
    EXPECT_EQ(db2_find_current_block(kDbno)->sesno, session);
    EXPECT_FALSE(db2_there_are_aux_db_blocks(kDbno));
    bool ok = false;
    EXPECT_EQ(next_difference(ok), (Difference{kDb3OnlyInSecond, {4, 1}, {}, {2, 2}}));
    EXPECT_EQ(next_difference(ok), (Difference{kDb3OnlyInSecond, {9, 1}, {}, {1, 1}}));
    EXPECT_EQ(next_difference(ok).kind, kDb3NoMoreDifferences);
    // A session the file does not hold leaves no comparison.
    EXPECT_FALSE(db3_start_high_level_compare(kDbno, kDbIndexTable, 9, 0));
    EXPECT_NE(take_error(), 0);
    EXPECT_EQ(db3_tables().comparison_state, kDb3NoComparison);
    EXPECT_EQ(db2_find_current_block(kDbno)->main, 1);
}

TEST_F(Compare, ASessionOfZeroIsRefused) {
    EXPECT_FALSE(db3_start_high_level_compare(kDbno, kDbIndexTable, 0, 0));
    EXPECT_EQ(take_error(), 510);
    // The refusal also leaves the comparison state at none, so no half-started walk remains.
    EXPECT_EQ(db3_tables().comparison_state, kDb3NoComparison);
}

}  // namespace
}  // namespace krv::testing
