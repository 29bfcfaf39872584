// Table B-trees checked step by step against std::map under the key order
// of the tables, and the edges of their changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/pages/page_frames.h"
#include "system/text/name_codes.h"
#include "table_fixture.h"

namespace krv::testing {
namespace {

constexpr int32_t kPairs = name_code("PAIRS");

// The order of keys of varying length: unsigned words, then the shorter first.
struct NameOrder {
    bool operator()(const std::vector<int32_t>& a, const std::vector<int32_t>& b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](int32_t x, int32_t y) {
            return static_cast<uint32_t>(x) < static_cast<uint32_t>(y);
        });
    }
};
// Fixed keys compare as signed words, as std::vector's own order does.
struct SignedOrder {
    bool operator()(const std::vector<int32_t>& a, const std::vector<int32_t>& b) const { return a < b; }
};

struct Shape {
    int32_t table;
    int32_t key_length;
    int32_t split_rule;
};

template <class Order>
void run_against_map(const Shape& shape, uint32_t seed) {
    std::mt19937 random(seed);
    // Few different words, so that keys share their first words and collide.
    const std::array<int32_t, 6> words{1, 2, 0x10000000, static_cast<int32_t>(0x90000000), -5, 0x41424344};
    const auto make_key = [&] {
        const int32_t length = shape.key_length > 0 ? shape.key_length
                                                    : 1 + static_cast<int32_t>(random() % (random() % 2 == 0 ? 3 : 30));
        std::vector<int32_t> key(static_cast<std::size_t>(length));
        for (int32_t& w : key) w = shape.key_length > 0 ? static_cast<int32_t>(random() % 300) - 150 : words[random() % 6];
        if (shape.key_length < 0 && key[0] == -5) key[0] = 1;  // 0xFFFFFFFB stays: unsigned order
        return key;
    };
    std::map<std::vector<int32_t>, std::array<int32_t, 2>, Order> model;
    for (int32_t step = 0; step < 200000; ++step) {
        const std::vector<int32_t> key = make_key();
        const std::array<int32_t, 2> data{step, static_cast<int32_t>(random())};
        const int32_t operation = static_cast<int32_t>(random() % 3);
        const bool present = model.count(key) != 0;
        const bool ok = TableFiles::change(shape.table, key, data, operation);
        if (operation == kDb3Insert && !present) {
            ASSERT_TRUE(ok) << step << " " << take_error() << " " << db_error_detail();
            model[key] = data;
        } else if (operation == kDb3Insert) {
            ASSERT_FALSE(ok) << step;
            ASSERT_EQ(take_error(), kDb3EntryPresent) << step;
        } else if (!present) {
            ASSERT_FALSE(ok) << step;
            ASSERT_EQ(take_error(), kDb3NotFound) << step;
        } else {
            ASSERT_TRUE(ok) << step << " " << take_error();
            if (operation == kDb3Replace) {
                model[key] = data;
            } else {
                model.erase(key);
            }
        }
        const std::vector<int32_t> sought = make_key();
        std::array<int32_t, 2> found{};
        int32_t size = 2;
        const bool read = db3_get_table_entry(kDbno, shape.table, sought, found, size);
        const auto it = model.find(sought);
        if (it == model.end()) {
            ASSERT_FALSE(read) << step;
            ASSERT_EQ(take_error(), kDb3NotFound);
        } else {
            ASSERT_TRUE(read) << step << " " << take_error();
            ASSERT_EQ(found, it->second) << step;
        }
    }
    std::vector<TableFiles::Entry> expected;
    for (const auto& [key, data] : model) expected.push_back({key, {data.begin(), data.end()}});
    EXPECT_EQ(TableFiles::all_entries(shape.table), expected);
    int32_t in_use = -1;
    db3_get_nsearch_toks_in_use(in_use);
    EXPECT_EQ(in_use, 0);

    // Deep enough that nodes split and empty too.
    EXPECT_GE(TableFiles::page_words(TableFiles::root_of(shape.table))[2], 2);
    for (const auto& [key, data] : model) ASSERT_TRUE(TableFiles::change(shape.table, key, {}, kDb3Remove)) << take_error();
    const std::vector<int32_t> root = TableFiles::page_words(TableFiles::root_of(shape.table));
    EXPECT_EQ(root[2], 0);
    EXPECT_EQ(root[6], 505);
    EXPECT_TRUE(TableFiles::all_entries(shape.table).empty());
}

class Btree : public TableFiles {};

TEST_F(Btree, FixedKeysAgreeWithAMapStepByStep) {
    make_table(kPairs, 2, 2, 0);
    run_against_map<SignedOrder>({kPairs, 2, 0}, 14);
}

TEST_F(Btree, VaryingKeysAgreeWithAMapStepByStep) {
    make_table(kNames, -1, 2, 1);
    run_against_map<NameOrder>({kNames, -1, 1}, 15);
}

// A page whose keys are out of order (two of them swapped, its entries still
// sound) would send every search astray, and answer that rows it holds are
// missing: it is refused as damaged, for keys of one length and of varying
// length alike.
TEST_F(Btree, APageWhoseKeysAreOutOfOrderIsRefusedAsDamaged) {
    struct Case {
        int32_t table;
        int32_t key_length;
        int32_t entry_words;  // of a leaf entry, length words included
        int32_t swapped_word; // the key word of an entry that tells it apart
    };
    for (const Case& c : {Case{kNames, -1, 5, 2}, Case{kPairs, 2, 4, 1}}) {
        SCOPED_TRACE(c.table);
        make_table(c.table, c.key_length, 2, c.key_length < 0 ? 1 : 0);
        const auto key_of = [](int32_t i) { return std::array<int32_t, 2>{0x41424344, 100 + i}; };
        for (int32_t i = 0; i < 30; ++i) {
            ASSERT_TRUE(change(c.table, key_of(i), std::array<int32_t, 2>{i, -i}, kDb3Insert)) << take_error();
        }
        const auto found = [&](std::span<const int32_t> key) {
            std::array<int32_t, 2> data{};
            int32_t size = 2;
            if (db3_get_table_entry(kDbno, c.table, key, data, size)) return data[0];
            return -take_error();
        };
        for (int32_t i = 0; i < 30; ++i) EXPECT_EQ(found(key_of(i)), i) << i;
        // The telling key words of entries 3 and 15 change places.
        const std::array<int32_t, 2> root = root_of(c.table);
        DbPageBuffer words;
        const int32_t frame = db1_get_page(kDbno, root, 0, 0, words);
        ASSERT_NE(frame, 0);
        const auto word_of = [&](int32_t entry) { return static_cast<std::size_t>(7 + entry * c.entry_words + c.swapped_word); };
        ASSERT_EQ(words[word_of(3)], 103);
        std::swap(words[word_of(3)], words[word_of(15)]);
        db1_unmark_page_checked(frame);
        for (const int32_t i : {3, 15, 20}) EXPECT_EQ(found(key_of(i)), -kDbConsistencyError) << i;
        // Put back, the page answers again.
        std::swap(words[word_of(3)], words[word_of(15)]);
        db1_unmark_page_checked(frame);
        EXPECT_EQ(found(key_of(15)), 15);
    }
}

TEST_F(Btree, TheIndexTableTakesRisingKeysAndAnswersThem) {
    for (int32_t i = 1; i <= 3000; ++i) {
        const std::array<int32_t, 2> key{i, 7};
        const std::array<int32_t, 2> data{i * 2, -i};
        ASSERT_TRUE(change(kDbIndexTable, key, data, kDb3Insert)) << i << " " << take_error();
    }
    for (int32_t i = 1; i <= 3000; ++i) {
        const std::array<int32_t, 2> key{i, 7};
        std::array<int32_t, 2> data{};
        int32_t size = 2;
        ASSERT_TRUE(db3_get_table_entry(kDbno, kDbIndexTable, key, data, size)) << i;
        EXPECT_EQ(data, (std::array<int32_t, 2>{i * 2, -i}));
    }
}

// Rising keys: split rule 1 fills each leaf before the next is started, split
// rule 0 leaves them about half full.
TEST_F(Btree, RisingKeysFillLeavesUnderRuleOneAndHalfFillThemUnderRuleZero) {
    constexpr int32_t kFull = name_code("FULL");
    constexpr int32_t kHalf = name_code("HALF");
    make_table(kFull, 2, 2, 1);
    make_table(kHalf, 2, 2, 0);
    for (int32_t i = 1; i <= 2000; ++i) {
        const std::array<int32_t, 2> key{i, 0};
        const std::array<int32_t, 2> data{i, i};
        ASSERT_TRUE(change(kFull, key, data, kDb3Insert));
        ASSERT_TRUE(change(kHalf, key, data, kDb3Insert));
    }
    const auto leaves = [](int32_t table) {
        const std::vector<int32_t> root = page_words(root_of(table));
        EXPECT_EQ(root[2], 1);
        return (505 - root[6]) / 4;
    };
    EXPECT_EQ(leaves(kFull), (2000 + 125) / 126);
    EXPECT_EQ(leaves(kHalf), 2000 / 63);
}

TEST_F(Btree, BadKeysAndDataAreRefused) {
    make_table(kPairs, 2, 2, 0);
    make_table(kNames, -1, 2, 1);
    const std::array<int32_t, 2> data{1, 2};
    const std::vector<int32_t> long_name(31, 0x41414141);
    struct Case {
        int32_t table;
        std::vector<int32_t> key;
        std::vector<int32_t> data;
        int32_t operation;
        int32_t error;
    };
    const std::vector<Case> cases{
        {kPairs, {static_cast<int32_t>(0x80000000), 1}, {1, 2}, kDb3Insert, kDb3KeyBelowMarker},
        {kPairs, {kDbLowKeyMarker, 1}, {1, 2}, kDb3Insert, kDb3KeyBelowMarker},
        {kPairs, {1, 2, 3}, {1, 2}, kDb3Insert, kDb3KeyLength},
        {kPairs, {1}, {1, 2}, kDb3Remove, kDb3KeyLength},
        {kPairs, {1, 2}, {1, 2, 3}, kDb3Insert, kDb3DataLength},
        {kPairs, {1, 2}, {1, 2}, kDb3Replace, kDb3NotFound},
        {kPairs, {1, 2}, {}, kDb3Remove, kDb3NotFound},
        {kNames, {}, {1, 2}, kDb3Insert, kDb3KeyBelowMarker},
        {kNames, std::vector<int32_t>(124, 1), {1, 2}, kDb3Insert, kDb3KeyLength},
        {kNames, long_name, {1}, kDb3Insert, kDb3DataLength},
        {name_code("NONE"), {1, 2}, {1, 2}, kDb3Insert, 523},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(change(c.table, c.key, c.data, c.operation)) << c.key.size();
        EXPECT_EQ(take_error(), c.error) << c.key.size();
    }
    // A name of 120 characters takes 30 words and fits; 123 key words do not.
    EXPECT_TRUE(change(kNames, std::vector<int32_t>(30, 0x41414141), data, kDb3Insert)) << take_error();
    EXPECT_TRUE(change(kNames, std::vector<int32_t>(123, 1), data, kDb3Insert)) << take_error();
    EXPECT_FALSE(change(kNames, std::vector<int32_t>(124, 1), data, kDb3Insert));
    EXPECT_EQ(db_error_detail(), "3CTE:Entry of 127 words, at most 126");
    take_error();
    EXPECT_TRUE(change(kPairs, std::vector<int32_t>{1, 2}, data, kDb3Insert));
    EXPECT_FALSE(change(kPairs, std::vector<int32_t>{1, 2}, data, kDb3Insert));
    EXPECT_EQ(take_error(), kDb3EntryPresent);
}

TEST_F(Btree, LookUpsTellTheSizeTheyNeed) {
    make_table(kPairs, 2, 2, 0);
    const std::array<int32_t, 2> key{4, 5};
    const std::array<int32_t, 2> data{6, 7};
    ASSERT_TRUE(change(kPairs, key, data, kDb3Insert));
    std::array<int32_t, 2> out{};
    int32_t size = 1;
    EXPECT_FALSE(db3_get_table_entry(kDbno, kPairs, key, out, size));
    EXPECT_EQ(db_error_detail(), "3GTEGR:Given size is 1, required size is 2");
    EXPECT_EQ(take_error(), kDb3BufferTooSmall);
    EXPECT_EQ(size, 2);
    // A key longer than the table's takes part with its first words only.
    const std::array<int32_t, 3> longer{4, 5, 99};
    EXPECT_TRUE(db3_get_table_entry(kDbno, kPairs, longer, out, size));
    EXPECT_EQ(out, data);
}

TEST_F(Btree, ARootSplitLeavesAMarkerKeyFirstAndRemovalsKeepIt) {
    make_table(kPairs, 2, 2, 0);
    for (int32_t i = 1; i <= 200; ++i) {
        const std::array<int32_t, 2> key{i, 0};
        ASSERT_TRUE(change(kPairs, key, key, kDb3Insert));
    }
    std::vector<int32_t> root = page_words(root_of(kPairs));
    ASSERT_EQ(root[2], 1);
    EXPECT_EQ(root[7], kDbLowKeyMarker);
    EXPECT_EQ(root[8], kDbLowKeyMarker);
    const int32_t second_key = root[11];
    // Emptying the first leaf gives its place to the second.
    for (int32_t i = 1; i < second_key; ++i) {
        const std::array<int32_t, 2> key{i, 0};
        ASSERT_TRUE(change(kPairs, key, {}, kDb3Remove)) << take_error();
    }
    root = page_words(root_of(kPairs));
    EXPECT_EQ(root[7], kDbLowKeyMarker);
    EXPECT_EQ(root[8], kDbLowKeyMarker);
    const std::array<int32_t, 2> low{-50, 0};
    EXPECT_TRUE(change(kPairs, low, low, kDb3Insert));
    const std::vector<Entry> entries = all_entries(kPairs);
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(200 - second_key + 2));
    EXPECT_EQ(entries.front().key, (std::vector<int32_t>{-50, 0}));
}

TEST_F(Btree, ChangesDuringASearchStopItUnlessItIsKept) {
    make_table(kPairs, 2, 2, 0);
    for (int32_t i = 1; i <= 300; ++i) {
        const std::array<int32_t, 2> key{i, 0};
        ASSERT_TRUE(change(kPairs, key, key, kDb3Insert));
    }
    const std::array<int32_t, 2> start{100, 0};
    std::array<int32_t, 2> key{};
    std::array<int32_t, 2> data{};
    int32_t key_size = 2;
    int32_t data_size = 2;
    int32_t end = 0;
    for (const int32_t keep : {0, 1}) {
        int32_t token = -1;
        ASSERT_TRUE(db3_start_table_search(kDbno, kPairs, start, keep, token));
        ASSERT_TRUE(db3_get_next_table_entry(token, key, key_size, data, data_size, end));
        EXPECT_EQ(key, start);
        const std::array<int32_t, 2> added{1000 + keep, 0};
        ASSERT_TRUE(change(kPairs, added, added, kDb3Insert));
        if (keep == 0) {
            EXPECT_FALSE(db3_get_next_table_entry(token, key, key_size, data, data_size, end));
            EXPECT_EQ(take_error(), kDb3TableChanged);
            EXPECT_TRUE(db3_delete_search_token(token));
            continue;
        }
        int32_t seen = 1;
        while (db3_get_next_table_entry(token, key, key_size, data, data_size, end) && end == 0) ++seen;
        EXPECT_EQ(take_error(), 0);
        EXPECT_EQ(seen, 203);
    }
    // A quiet change leaves searches alone.
    int32_t token = -1;
    ASSERT_TRUE(db3_start_table_search(kDbno, kPairs, start, 0, token));
    const std::array<int32_t, 2> quiet{2000, 0};
    ASSERT_TRUE(change(kPairs, quiet, quiet, kDb3Insert, 1));
    EXPECT_TRUE(db3_get_next_table_entry(token, key, key_size, data, data_size, end));
    EXPECT_TRUE(db3_delete_search_token(token));
    EXPECT_FALSE(db3_delete_search_token(token));
    EXPECT_EQ(take_error(), kDb3BadToken);
    EXPECT_FALSE(db3_delete_search_token(20));
    EXPECT_EQ(take_error(), kDb3TokenOutOfRange);
    EXPECT_FALSE(db3_get_next_table_entry(-1, key, key_size, data, data_size, end));
    EXPECT_EQ(take_error(), kDb3BadToken);
}

// A standing search takes the pages it holds on trust once their frames are
// checked, since the kernel's own changes keep them sound: kept and quiet
// changes that split its pages hand out the same rows either way,
// and keys put out of order under it are still refused.
TEST_F(Btree, ASearchUnderChangesHandsOutTheSameRowsWithPagesTakenOnTrustOrWalked) {
    struct Outcome {
        std::vector<std::array<int32_t, 4>> rows;
        int32_t error = 0;
        bool operator==(const Outcome&) const = default;
    };
    const auto run = [&](int32_t table, bool shortcuts) {
        db_set_kernel_shortcuts(shortcuts);
        make_table(table, 2, 2, 0);
        for (int32_t i = 1; i <= 600; i += 2) {
            const std::array<int32_t, 2> key{i, 0};
            EXPECT_TRUE(change(table, key, key, kDb3Insert));
        }
        Outcome outcome;
        int32_t token = -1;
        const std::array<int32_t, 2> start{0, 0};
        EXPECT_TRUE(db3_start_table_search(kDbno, table, start, 1, token));
        std::array<int32_t, 2> key{};
        std::array<int32_t, 2> data{};
        int32_t key_size = 2;
        int32_t data_size = 2;
        int32_t end = 0;
        for (int32_t step = 0; step < 1000; ++step) {
            if (!db3_get_next_table_entry(token, key, key_size, data, data_size, end) || end != 0) break;
            outcome.rows.push_back({key[0], key[1], data[0], data[1]});
            // Rows put in beyond the search, kept and quiet: the pages it
            // reaches later split, and its parents take their children.
            const std::array<int32_t, 2> added{1000 + step, step % 3};
            if (step < 300) {
                EXPECT_TRUE(change(table, added, added, kDb3Insert, step % 2));
            }
        }
        outcome.error = take_error();
        if (end == 0) db3_delete_search_token(token);
        db_set_kernel_shortcuts(true);
        return outcome;
    };
    const Outcome walked = run(name_code("WALKED"), false);
    const Outcome trusted = run(name_code("TRUSTD"), true);
    EXPECT_EQ(walked.rows.size(), 600u);
    EXPECT_EQ(walked.error, 0);
    EXPECT_EQ(trusted, walked);

    for (const bool shortcuts : {false, true}) {
        SCOPED_TRACE(shortcuts);
        db_set_kernel_shortcuts(shortcuts);
        const int32_t table = shortcuts ? name_code("SWAPT") : name_code("SWAPW");
        make_table(table, 2, 2, 0);
        for (int32_t i = 0; i < 30; ++i) {
            const std::array<int32_t, 2> key{i, 0};
            ASSERT_TRUE(change(table, key, key, kDb3Insert));
        }
        int32_t token = -1;
        const std::array<int32_t, 2> start{0, 0};
        ASSERT_TRUE(db3_start_table_search(kDbno, table, start, 0, token));
        std::array<int32_t, 2> key{};
        std::array<int32_t, 2> data{};
        int32_t key_size = 2;
        int32_t data_size = 2;
        int32_t end = 0;
        ASSERT_TRUE(db3_get_next_table_entry(token, key, key_size, data, data_size, end));
        DbPageBuffer words;
        const int32_t frame = db1_get_page(kDbno, root_of(table), 0, 0, words);
        ASSERT_NE(frame, 0);
        std::swap(words[7 + 3 * 4], words[7 + 15 * 4]);
        db1_unmark_page_checked(frame);
        EXPECT_FALSE(db3_get_next_table_entry(token, key, key_size, data, data_size, end));
        EXPECT_EQ(take_error(), kDbConsistencyError);
        std::swap(words[7 + 3 * 4], words[7 + 15 * 4]);
        db1_unmark_page_checked(frame);
        db3_delete_search_token(token);
        take_error();
    }
    db_set_kernel_shortcuts(true);
}

// A kept search with every row put in just after where it stands hands out
// each of them in turn: the leaf it stands on splits under it again and
// again, and the search goes on from the page its place moved to. A table of
// one leaf splits its root under the search.
TEST_F(Btree, AKeptSearchGoesOnOverTheSplitsOfItsLeaf) {
    struct Case {
        int32_t table;
        int32_t rows;
        bool shortcuts;
    };
    const std::array<Case, 4> cases{{{name_code("CHNW"), 300, false},
                                     {name_code("CHNT"), 300, true},
                                     {name_code("LEAFW"), 20, false},
                                     {name_code("LEAFT"), 20, true}}};
    for (const auto& [table, rows, shortcuts] : cases) {
        SCOPED_TRACE(::testing::Message() << rows << " rows, shortcuts " << shortcuts);
        db_set_kernel_shortcuts(shortcuts);
        make_table(table, 2, 2, 0);
        for (int32_t i = 1; i <= rows; ++i) {
            const std::array<int32_t, 2> row{10 * i, 0};
            ASSERT_TRUE(change(table, row, row, kDb3Insert));
        }
        int32_t token = -1;
        const std::array<int32_t, 2> start{10 * (rows / 2), 0};
        ASSERT_TRUE(db3_start_table_search(kDbno, table, start, 1, token));
        std::vector<std::array<int32_t, 2>> handed;
        std::array<int32_t, 2> key{};
        std::array<int32_t, 2> data{};
        int32_t end = 0;
        for (int32_t step = 0; step < 2000; ++step) {
            int32_t key_size = 2;
            int32_t data_size = 2;
            if (!db3_get_next_table_entry(token, key, key_size, data, data_size, end) || end != 0) break;
            handed.push_back(key);
            if (step < 400) {
                const std::array<int32_t, 2> after{key[0], key[1] + 1};
                ASSERT_TRUE(change(table, after, after, kDb3Insert, step % 2));
            }
        }
        EXPECT_EQ(take_error(), 0) << db_error_detail();
        EXPECT_EQ(end, 1);
        std::vector<std::array<int32_t, 2>> expected;
        for (int32_t b = 0; b <= 400; ++b) expected.push_back({start[0], b});
        for (int32_t i = rows / 2 + 1; i <= rows; ++i) expected.push_back({10 * i, 0});
        EXPECT_EQ(handed.size(), expected.size());
        EXPECT_EQ(handed, expected);
        if (end == 0) db3_delete_search_token(token);
    }
    db_set_kernel_shortcuts(true);
}

// A search that goes on over changes of its table, kept or quiet, hands out
// at each step the lowest row above the one it handed out last, whatever the
// changes did before or after its place: rows put in or taken out in its own
// leaf (no split), splits and emptied pages. Checked against a set, for keys
// of one length and of varying length, with pages taken on trust or walked.
TEST_F(Btree, ASearchOverChangesHandsOutTheNextRowAboveTheLastWhereverTheChangesFall) {
    struct Case {
        int32_t table;
        int32_t key_length;
        int32_t keep;
        bool shortcuts;
    };
    const std::array<Case, 6> cases{{{name_code("KEPTF"), 2, 1, true},
                                     {name_code("KEPTG"), 2, 1, false},
                                     {name_code("QUIETF"), 2, 0, true},
                                     {name_code("KEPTV"), -1, 1, true},
                                     {name_code("KEPTW"), -1, 1, false},
                                     {name_code("QUIETV"), -1, 0, true}}};
    for (const auto& [table, key_length, keep, shortcuts] : cases) {
        SCOPED_TRACE(::testing::Message() << "key length " << key_length << ", keep " << keep << ", shortcuts "
                                          << shortcuts);
        db_set_kernel_shortcuts(shortcuts);
        make_table(table, key_length, 2, key_length > 0 ? 0 : 1);
        std::mt19937 random(static_cast<uint32_t>(table));
        const auto make_key = [&] {
            std::vector<int32_t> key{1 + static_cast<int32_t>(random() % 600), 0};
            if (key_length < 0) key.resize(1 + random() % 3, 1 + static_cast<int32_t>(random() % 3));
            return key;
        };
        std::set<std::vector<int32_t>, NameOrder> model;
        const auto toggle = [&](int32_t quiet) {
            const std::vector<int32_t> key = make_key();
            const std::array<int32_t, 2> data{key[0], 7};
            const bool present = model.erase(key) != 0;
            if (!present) model.insert(key);
            return change(table, key, data, present ? kDb3Remove : kDb3Insert, quiet);
        };
        for (int32_t i = 0; i < 400; ++i) ASSERT_TRUE(toggle(0)) << take_error();
        for (int32_t round = 0; round < 3; ++round) {
            const std::vector<int32_t> start = make_key();
            int32_t token = -1;
            ASSERT_TRUE(db3_start_table_search(kDbno, table, start, keep, token));
            std::vector<int32_t> last = start;
            bool handed_any = false;
            for (int32_t step = 0;; ++step) {
                ASSERT_LT(step, 5000);
                std::array<int32_t, 16> key{};
                std::array<int32_t, 2> data{};
                int32_t key_size = 16;
                int32_t data_size = 2;
                int32_t end = 0;
                ASSERT_TRUE(db3_get_next_table_entry(token, key, key_size, data, data_size, end))
                    << step << " " << take_error() << " " << db_error_detail();
                const auto next = handed_any ? model.upper_bound(last) : model.lower_bound(last);
                if (end != 0) {
                    EXPECT_TRUE(next == model.end()) << step;
                    break;
                }
                const std::vector<int32_t> handed(key.begin(), key.begin() + key_size);
                ASSERT_TRUE(next != model.end()) << step;
                ASSERT_EQ(handed, *next) << step;
                last = handed;
                handed_any = true;
                // Rows go in and out all over the table, a quiet change only
                // when the search is not kept.
                for (int32_t c = 0; c < 3; ++c) ASSERT_TRUE(toggle(keep != 0 ? static_cast<int32_t>(random() % 2) : 1));
            }
        }
        int32_t in_use = -1;
        db3_get_nsearch_toks_in_use(in_use);
        EXPECT_EQ(in_use, 0);
    }
    db_set_kernel_shortcuts(true);
}

// The leaf a kept search stands on emptied under it, every row from where it
// stands on taken out: the leaf leaves its parent, whose later entries move
// down, and the search goes on with the next leaf's rows, none passed over.
// The search starts on rows above the leaf's first key in its parent, which
// were taken out before.
TEST_F(Btree, AKeptSearchGoesOnOverTheEmptyingOfItsLeaf) {
    for (const bool shortcuts : {true, false}) {
        SCOPED_TRACE(shortcuts);
        db_set_kernel_shortcuts(shortcuts);
        const int32_t table = shortcuts ? name_code("EMPTT") : name_code("EMPTW");
        make_table(table, 2, 2, 0);
        for (int32_t i = 1; i <= 1000; ++i) {
            const std::array<int32_t, 2> row{i, 0};
            ASSERT_TRUE(change(table, row, row, kDb3Insert));
        }
        // A root node of leaves: the first keys of its fourth and fifth.
        const std::vector<int32_t> root = page_words(root_of(table));
        ASSERT_EQ(root[2], 1);
        const int32_t first = root[7 + 4 * 3];
        const int32_t next = root[7 + 4 * 4];
        ASSERT_LT(first + 6, next);
        const auto take_out = [&](int32_t from, int32_t to) {
            for (int32_t i = from; i < to; ++i) {
                const std::array<int32_t, 2> row{i, 0};
                ASSERT_TRUE(change(table, row, {}, kDb3Remove));
            }
        };
        take_out(first, first + 5);
        int32_t token = -1;
        const std::array<int32_t, 2> start{first + 2, 0};
        ASSERT_TRUE(db3_start_table_search(kDbno, table, start, 1, token));
        take_out(first + 5, next);
        std::vector<int32_t> handed;
        std::array<int32_t, 2> key{};
        std::array<int32_t, 2> data{};
        int32_t key_size = 2;
        int32_t data_size = 2;
        int32_t end = 0;
        while (db3_get_next_table_entry(token, key, key_size, data, data_size, end) && end == 0) handed.push_back(key[0]);
        EXPECT_EQ(take_error(), 0) << db_error_detail();
        EXPECT_EQ(end, 1);
        std::vector<int32_t> expected(static_cast<std::size_t>(1001 - next));
        std::iota(expected.begin(), expected.end(), next);
        EXPECT_EQ(handed, expected);
    }
    db_set_kernel_shortcuts(true);
}

// A search that is not kept is told of a change of its table even when a
// quiet change has split the root under it since, giving the table a new
// root page.
TEST_F(Btree, ASearchNotKeptSeesAChangeAfterAQuietSplitOfItsRoot) {
    make_table(kPairs, 2, 2, 0);
    for (int32_t i = 1; i <= 10; ++i) {
        const std::array<int32_t, 2> row{10 * i, 0};
        ASSERT_TRUE(change(kPairs, row, row, kDb3Insert));
    }
    const std::array<int32_t, 2> first_root = root_of(kPairs);
    const std::array<int32_t, 2> start{0, 0};
    int32_t token = -1;
    ASSERT_TRUE(db3_start_table_search(kDbno, kPairs, start, 0, token));
    for (int32_t i = 1; root_of(kPairs) == first_root; ++i) {
        ASSERT_LT(i, 1000);
        const std::array<int32_t, 2> row{1000 + i, 0};
        ASSERT_TRUE(change(kPairs, row, row, kDb3Insert, 1));
    }
    const std::array<int32_t, 2> told{5, 0};
    ASSERT_TRUE(change(kPairs, told, told, kDb3Insert));
    std::array<int32_t, 2> key{};
    std::array<int32_t, 2> data{};
    int32_t key_size = 2;
    int32_t data_size = 2;
    int32_t end = 0;
    EXPECT_FALSE(db3_get_next_table_entry(token, key, key_size, data, data_size, end));
    EXPECT_EQ(take_error(), kDb3TableChanged);
    EXPECT_TRUE(db3_delete_search_token(token));
}

// Searches ended beside one still open, by deletion or by reaching the end,
// leave it told of the next change.
TEST_F(Btree, ASearchLeftOpenBesideEndedOnesSeesAChange) {
    make_table(kPairs, 2, 2, 0);
    for (int32_t i = 1; i <= 20; ++i) {
        const std::array<int32_t, 2> key{i, 0};
        ASSERT_TRUE(change(kPairs, key, key, kDb3Insert));
    }
    const std::array<int32_t, 2> start{1, 0};
    std::array<int32_t, 2> key{};
    std::array<int32_t, 2> data{};
    int32_t key_size = 2;
    int32_t data_size = 2;
    int32_t end = 0;
    int32_t deleted = -1;
    int32_t open = -1;
    int32_t walked = -1;
    ASSERT_TRUE(db3_start_table_search(kDbno, kPairs, start, 0, deleted));
    ASSERT_TRUE(db3_start_table_search(kDbno, kPairs, start, 0, open));
    ASSERT_TRUE(db3_delete_search_token(deleted));
    ASSERT_TRUE(db3_start_table_search(kDbno, kPairs, start, 0, walked));
    while (end == 0) ASSERT_TRUE(db3_get_next_table_entry(walked, key, key_size, data, data_size, end));
    EXPECT_FALSE(db3_delete_search_token(walked));
    EXPECT_EQ(take_error(), kDb3BadToken);

    const std::array<int32_t, 2> added{100, 0};
    ASSERT_TRUE(change(kPairs, added, added, kDb3Insert));
    EXPECT_FALSE(db3_get_next_table_entry(open, key, key_size, data, data_size, end));
    EXPECT_EQ(take_error(), kDb3TableChanged);
    EXPECT_TRUE(db3_delete_search_token(open));
}

TEST_F(Btree, TheTokenTableGrowsToAThousand) {
    std::vector<int32_t> tokens;
    const std::array<int32_t, 1> marker{kDbLowKeyMarker};
    for (int32_t i = 0; i < 1000; ++i) {
        int32_t token = -1;
        ASSERT_TRUE(db3_start_table_search(kDbno, kDbIndexTable, marker, 0, token)) << i << " " << take_error();
        EXPECT_EQ(token, i);
        tokens.push_back(token);
    }
    int32_t token = -1;
    EXPECT_FALSE(db3_start_table_search(kDbno, kDbIndexTable, marker, 0, token));
    EXPECT_EQ(take_error(), kDb3TokenTableFull);
    int32_t count = 0;
    db3_get_nsearch_toks_in_use(count);
    EXPECT_EQ(count, 1000);
    ASSERT_TRUE(db3_delete_search_token(500));
    ASSERT_TRUE(db3_start_table_search(kDbno, kDbIndexTable, marker, 0, token));
    EXPECT_EQ(token, 500);
    EXPECT_FALSE(db3_remove_tokens_for_db(kDbno));
    EXPECT_EQ(take_error(), kDb3SearchesOpen);
    db3_get_nsearch_toks_in_use(count);
    EXPECT_EQ(count, 0);
}

TEST_F(Btree, SearchesHandOutWhatFitsAndSayWhatDoesNot) {
    make_table(kNames, -1, 2, 1);
    const std::array<int32_t, 3> name{0x41424344, 0x45464748, 0x494A4B4C};
    const std::array<int32_t, 2> data{3, 4};
    ASSERT_TRUE(change(kNames, name, data, kDb3Insert));
    int32_t token = -1;
    const std::array<int32_t, 1> start{0x41424344};
    ASSERT_TRUE(db3_start_table_search(kDbno, kNames, start, 0, token));
    std::array<int32_t, 8> key{};
    std::array<int32_t, 2> out{};
    int32_t key_size = 2;
    int32_t data_size = 2;
    int32_t end = 0;
    EXPECT_FALSE(db3_get_next_table_entry(token, key, key_size, out, data_size, end));
    EXPECT_EQ(db_error_detail(), "3GNTE:Given size is 2, required size is 3");
    EXPECT_EQ(take_error(), kDb3BufferTooSmall);
    EXPECT_EQ(key_size, 3);
    EXPECT_TRUE(db3_delete_search_token(token));
    // Varying keys compare unsigned.
    const std::array<int32_t, 1> high{static_cast<int32_t>(0x90000000)};
    const std::array<int32_t, 1> low{0x10000000};
    ASSERT_TRUE(change(kNames, high, data, kDb3Insert));
    ASSERT_TRUE(change(kNames, low, data, kDb3Insert));
    const std::vector<Entry> entries = all_entries(kNames);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key[0], 0x10000000);
    EXPECT_EQ(entries[2].key[0], static_cast<int32_t>(0x90000000));
}

// Names alone, without data: entries of a key and its length word.
TEST_F(Btree, EntriesMayHaveNoData) {
    constexpr int32_t kSet = name_code("SET");
    make_table(kSet, -1, 0, 1);
    for (int32_t i = 1; i <= 500; ++i) {
        const std::vector<int32_t> key(static_cast<std::size_t>(1 + i % 5), i);
        ASSERT_TRUE(change(kSet, key, {}, kDb3Insert)) << i << " " << take_error();
    }
    const std::vector<Entry> entries = all_entries(kSet);
    ASSERT_EQ(entries.size(), 500u);
    EXPECT_EQ(entries[499].key, std::vector<int32_t>(1, 500));
    EXPECT_TRUE(entries[0].data.empty());
}

}  // namespace
}  // namespace krv::testing
