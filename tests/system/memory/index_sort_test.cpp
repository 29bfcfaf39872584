// The index-table sort, its order check and record moves, record fetches by
// number and the choice of the index-table area.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "system/memory/index_area.h"
#include "system/memory/index_records.h"
#include "system/memory/index_sort.h"
#include "system/memory/index_table_fixture.h"
#include "system/memory/index_table_layout.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

// Records 1..NREC as (key..., data...) rows.
std::vector<Words> rows(const Words& table) {
    // The header is dereferenced without a test, so this helper is for tables whose header still
    // passes the check.
    const ix::Header h = *ix::read_header(table);
    std::vector<Words> out;
    for (int32_t r = 1; r <= h.nrec; ++r) {
        Words key(static_cast<std::size_t>(h.nkey)), data(static_cast<std::size_t>(h.ndata));
        int32_t status = -1;
        IXGREC(table, r, key, data, status);
        EXPECT_EQ(status, 0);
        // Key and data are joined into one flat row, so a test can compare whole records at once.
        key.insert(key.end(), data.begin(), data.end());
        out.push_back(key);
    }
    return out;
}

TEST(IndexSort, StatusFollowsTheMarks) {
    Words table = make_table(4, 1, 1);
    EXPECT_EQ(sort(table), -101);  // a new table is marked sorted
    add(table, {2}, {0});
    add(table, {1}, {0});
    EXPECT_EQ(sort(table), 0);
    EXPECT_EQ(table[ix::kWordSorted], 9869);
    EXPECT_EQ(table[ix::kWordUnique], 3871);
    EXPECT_EQ(sort(table), -101);
    // Appending clears the sorted mark, which is why the next sort does its work and answers -100
    // instead of -101. A repeated key still leaves the table sorted; just the unique mark turns
    // negative.
    add(table, {2}, {1});
    EXPECT_EQ(sort(table), -100);
    EXPECT_EQ(table[ix::kWordSorted], 9869);
    EXPECT_EQ(table[ix::kWordUnique], -3871);
    Words broken = table;
    broken[ix::kWordNkey] = 0;
    EXPECT_EQ(sort(broken), 101);
}

TEST(IndexSort, SortsEverySizeAcrossTheInsertionAndPartitionPaths) {
    // The fixed seed repeats the same tables on each run, so a failing n can be reproduced.
    std::mt19937 random(7);
    for (int32_t n = 1; n <= 120; ++n) {
        for (const int32_t spread : {3, 1000000}) {  // many repeats, then almost none
            Words table = make_table(n, 2, 1);
            std::vector<Words> model;
            for (int32_t i = 0; i < n; ++i) {
                // The third word is the record's insertion number. It makes each row distinct even
                // when keys repeat, so a lost or doubled record shows in the comparison with the
                // model.
                const Words row = {std::uniform_int_distribution<int32_t>(-spread, spread)(random),
                                   std::uniform_int_distribution<int32_t>(-2, 2)(random), i};
                add(table, {row[0], row[1]}, {row[2]});
                model.push_back(row);
            }
            const int32_t status = sort(table);
            std::vector<Words> sorted = rows(table);
            // The order is judged by the two key words alone, because equal keys may come out in
            // either order once the partition path is used.
            ASSERT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](const Words& a, const Words& b) {
                return std::pair(a[0], a[1]) < std::pair(b[0], b[1]);
            })) << n;
            // This must follow the order check, as it destroys the order the sort produced.
            // Sorting both sides by whole rows makes the comparison ignore how equal keys were
            // arranged.
            std::sort(sorted.begin(), sorted.end());
            std::sort(model.begin(), model.end());
            ASSERT_EQ(sorted, model) << "records lost or changed, n = " << n;
            const bool repeats = std::adjacent_find(model.begin(), model.end(), [](const Words& a, const Words& b) {
                                     return a[0] == b[0] && a[1] == b[1];
                                 }) != model.end();
            EXPECT_EQ(status, repeats ? -100 : 0);
            // The upper sentinel follows the last record: 8 header words, then n + 1 records of 3
            // words counting record 0. For n = 1 that is word 14 of a 16-word table.
            EXPECT_EQ(table[static_cast<std::size_t>(8 + (n + 1) * 3)], 2147483647);  // upper sentinel
        }
    }
}

TEST(IndexSort, SmallTablesKeepTheOrderOfEqualKeys) {
    // Up to 8 records (9 with record 0) only the stable insertion pass runs.
    Words table = make_table(8, 1, 1);
    // The second number is the input position, so stability means that it rises within each run of
    // equal keys: key 5 must give 0, 2, 5.
    const std::array<std::array<int32_t, 2>, 8> input = {
        {{5, 0}, {3, 1}, {5, 2}, {1, 3}, {3, 4}, {5, 5}, {0, 6}, {1, 7}}};
    for (const auto& [k, d] : input) add(table, {k}, {d});
    EXPECT_EQ(sort(table), -100);
    EXPECT_EQ(rows(table), (std::vector<Words>{{0, 6}, {1, 3}, {1, 7}, {3, 1}, {3, 4}, {5, 0}, {5, 2}, {5, 5}}));
}

TEST(IndexSort, KeysCompareAsSignedWords) {
    Words table = make_table(3, 1, 0);
    // Compared as unsigned words, -1 would sort last. The largest key equals the upper sentinel's
    // value, yet it does not count as a repeat.
    for (const int32_t k : {0, -1, 2147483647}) add(table, {k}, {});
    EXPECT_EQ(sort(table), 0);
    EXPECT_EQ(rows(table), (std::vector<Words>{{-1}, {0}, {2147483647}}));
}

TEST(IndexSort, ARecordWithTheSentinelKeyCountsAsARepeatAndIsKept) {
    // Three records stay within the insertion pass, while 30 go beyond it.
    for (const int32_t n : {3, 30}) {
        Words table = make_table(n, 1, 1);
        // The loop stops at n - 1 records to leave room for the one with the sentinel key.
        for (int32_t i = 1; i < n; ++i) add(table, {i * 3}, {i});
        add(table, {-2147483647}, {777});
        EXPECT_EQ(sort(table), -100);
        const std::vector<Words> sorted = rows(table);
        EXPECT_EQ(sorted.front(), (Words{-2147483647, 777})) << n;
        EXPECT_EQ(table[8], -2147483647);  // record 0 is still the sentinel
    }
}

TEST(IndexSort, AKeyBelowTheSentinelIsOutOfOrderAndLosesNothing) {
    Words table = make_table(12, 1, 1);
    for (int32_t i = 1; i <= 11; ++i) add(table, {i}, {i});
    // The lowest 32-bit value is one below record 0's key, so no place after record 0 puts it in
    // order. The sort answers 104 and leaves the table marked unsorted.
    add(table, {-2147483647 - 1}, {99});
    EXPECT_EQ(sort(table), 104);
    EXPECT_EQ(table[ix::kWordSorted], -9869);
    Words all;
    // Just the data words are collected: after status 104 the record order is not relied on, but
    // the twelve records must still be there.
    for (const Words& row : rows(table)) all.push_back(row[1]);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (Words{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 99}));
}

TEST(IndexSort, FetchByNumberChecksTheRange) {
    Words table = make_table(3, 1, 2);
    add(table, {4}, {40, 41});
    add(table, {5}, {50, 51});
    Words key(1), data(2);
    int32_t status = -1;
    IXGREC(table, 2, key, data, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(key, Words{5});
    EXPECT_EQ(data, (Words{50, 51}));
    // Record 0 is the sentinel and cannot be fetched. Number 3 is within the capacity of 3 but
    // above the two records held, so the limit is NREC and not NMAX.
    for (const int32_t r : {0, 3}) {
        IXGREC(table, r, key, data, status);
        EXPECT_EQ(status, 106) << r;
    }
    Words short_data(1);
    IXGREC(table, 1, key, short_data, status);
    EXPECT_EQ(status, 109);
    table[0] = 0;
    IXGREC(table, 1, key, data, status);
    EXPECT_EQ(status, 101);
}

TEST(IndexSort, CompareCopyInsertAndCheck) {
    struct Case {
        Words a, b;
        int32_t n, expected;
    };
    // The count decides how much is compared: {1, 2} and {1, 3} differ over two words but are
    // equal over one. A zero or negative count compares nothing and answers 0.
    for (const Case& c : {Case{{1, 2}, {1, 3}, 2, -1}, Case{{1, 2}, {1, 3}, 1, 0}, Case{{-1}, {0}, 1, -1},
                          Case{{5, 0}, {4, 9}, 2, 1}, Case{{1}, {2}, 0, 0}, Case{{1}, {2}, -3, 0}}) {
        EXPECT_EQ(IXCOMP(c.a, c.b, c.n), c.expected);
    }
    Words a = {1, 2, 3}, b = {7, 8, 9};
    // With 1 as the last argument the words are copied from a to b; with 0, as in the next call,
    // the two ranges are exchanged.
    IXCOPY(a, b, 2, 1);
    EXPECT_EQ(b, (Words{1, 2, 9}));
    IXCOPY(a, b, 3, 0);
    EXPECT_EQ(a, (Words{1, 2, 9}));
    EXPECT_EQ(b, (Words{1, 2, 3}));
    // Records of two words, key of one: the insertion sort is stable.
    Words records = {3, 0, 1, 1, 3, 2, 0, 3};
    IXINSS(records, 1, 2, 4);
    EXPECT_EQ(records, (Words{0, 3, 1, 1, 3, 0, 3, 2}));
    bool unique = false;
    int32_t status = -1;
    // A repeated key is reported through the unique flag and leaves the status at 0; 104 is kept
    // for keys that really descend, as in the call below.
    IXCHEK(records, 1, 2, 4, unique, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(unique);
    IXCHEK(Words{1, 0, 0, 0}, 1, 2, 2, unique, status);
    EXPECT_EQ(status, 104);
}

class IndexArea : public ::testing::Test {
protected:
    void SetUp() override {
        HINIT([](int32_t, int32_t, std::string_view) {});
        // The area number is shared state that outlasts a test. Zero means none chosen yet, so
        // DXINIT has to choose again after the reset by HINIT.
        index_table_area().area = 0;
    }
};

TEST_F(IndexArea, CreatesAndTagsAPlainAreaOnce) {
    int32_t status = -1;
    DXINIT(0, status);
    EXPECT_EQ(status, 0);
    const int32_t area = index_table_area().area;
    ASSERT_EQ(area, 1);
    std::array<char, 16> tag{};
    HQATAG(area, tag);
    EXPECT_EQ(std::string(tag.data(), tag.size()), "Zezave/DXINIT   ");
    DXINIT(0, status);
    // Once an area is set, a later call keeps it, even when it names another one.
    DXINIT(9, status);
    EXPECT_EQ(index_table_area().area, area);
    int32_t e = 0;
    HCRTEL(area, 0, 0, e);
    int32_t related = 0;
    EXPECT_FALSE(HQTREE(e, 7, related));  // a plain area
}

TEST_F(IndexArea, AdoptsTheAreaItIsGivenAndReportsWhenNoneCanBeMade) {
    int32_t status = -1;
    DXINIT(42, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(index_table_area().area, 42);
    index_table_area().area = 0;
    // After 127 areas no further one can be made, so DXINIT answers 1 and leaves the area number
    // at 0.
    for (int i = 0; i < 127; ++i) {
        int32_t a = 0;
        HCRTAR(" ", a);
    }
    DXINIT(0, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(index_table_area().area, 0);
}

TEST_F(IndexArea, ElementTablesSortAndFetchInPlace) {
    int32_t elmnt = 0, status = -1;
    DXCREA(4, 1, 1, elmnt, status);
    ASSERT_EQ(status, 0);
    for (const int32_t k : {9, 3, 6}) DXADD(elmnt, Words{k}, Words{k * 2}, status);
    DXSORT(elmnt, status);
    EXPECT_EQ(status, 0);
    Words key(1), data(1);
    DXGREC(elmnt, 2, key, data, status);
    EXPECT_EQ(key, Words{6});
    EXPECT_EQ(data, Words{12});
    // The marks are kept in the element with the table, so a second sort sees them and answers
    // -101.
    DXSORT(elmnt, status);
    EXPECT_EQ(status, -101);
}

}  // namespace
}  // namespace krv::testing
