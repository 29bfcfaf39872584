// Index tables in a caller's array and in elements of the index-table area.
#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "system/memory/index_area.h"
#include "system/memory/index_sort.h"
#include "system/memory/index_table_fixture.h"
#include "system/memory/index_table_layout.h"
#include "system/memory/index_tables.h"
#include "system/memory/kestro_fixture.h"
#include "tests/runtime/trace/trace_resets.h"

namespace krv::testing {
namespace {

// Table of one-word keys 10, 20, 30 with data 1, 2, 3, sorted.
Words tens() {
    // The capacity of 5 leaves two free places, so tests can tell a number above NREC from one
    // above NMAX. The records go in out of order to give the sort something to do.
    Words table = make_table(5, 1, 1);
    add(table, {30}, {3});
    add(table, {10}, {1});
    add(table, {20}, {2});
    EXPECT_EQ(sort(table), 0);
    return table;
}

struct Found {
    int32_t status = 0;
    // The starting value -1 is no valid answer, so a search refused before it sets a position can
    // be told from one that answers 0.
    int32_t pos = -1;
    Words key;
    Words data;
};

Found lookup(std::span<const int32_t> table, const Words& key, int32_t ncmp, int32_t nkey = 1,
           int32_t ndata = 1) {
    Found f;
    // The filler -9 makes it visible that a search without a match sets key and data to zero and
    // does not just leave them alone.
    f.key.assign(static_cast<std::size_t>(nkey), -9);
    f.data.assign(static_cast<std::size_t>(ndata), -9);
    IXFIND(table, key, ncmp, f.pos, f.key, f.data, f.status);
    return f;
}

TEST(IndexTables, SizeFollowsTheLayoutAndRefusesBadSizes) {
    struct Case {
        int32_t nmax, nkey, ndata, size, status;
    };
    // The size is (NMAX + 1) x (NKEY + NDATA) + NKEY + 8, so 10, 2, 3 gives 11 x 5 + 2 + 8 = 65.
    // With 600 and 401 a record has 1001 words and is refused although the total of 602209 would
    // fit; the last two cases exceed a 32-bit size.
    for (const Case c : {Case{10, 2, 3, 65, 0}, Case{1, 1, 0, 11, 0}, Case{600, 600, 401, -1, 108},
                         Case{0, 1, 1, -1, 108}, Case{5, 0, 1, -1, 108}, Case{5, 1, -1, -1, 108},
                         Case{2147483647, 1, 1, -1, 108}, Case{3000000, 500, 500, -1, 108}}) {
        int32_t size = -1;
        int32_t status = -1;
        IXSIZE(c.nmax, c.nkey, c.ndata, size, status);
        EXPECT_EQ(status, c.status) << c.nmax << " " << c.nkey << " " << c.ndata;
        EXPECT_EQ(size, c.size);
    }
}

TEST(IndexTables, InitLaysOutHeaderAndLowerSentinel) {
    const Words table = make_table(2, 2, 1);
    // Eight header words come first, then record 0: two key words at the lower sentinel and a zero
    // data word. Comparing them exactly also shows that no marker word of the fixture is left
    // there.
    EXPECT_EQ(Words(table.begin(), table.begin() + 11),
              (Words{-14983, 2, 2, 1, 0, 9869, 3871, 0, -2147483647, -2147483647, 0}));
    // One word too few, filled with 7 to show that a refused layout writes nothing.
    Words small(18, 7);
    int32_t status = -1;
    IXINIT(small, 2, 2, 1, status);  // needs 3 x 3 + 2 + 8 = 19 words
    EXPECT_EQ(status, 108);
    EXPECT_EQ(small, Words(18, 7));
    int32_t nrec = -1, nmax = -1, nkey = -1, ndata = -1;
    bool sorted = false;
    IXQIND(table, nrec, nmax, nkey, ndata, sorted, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ((Words{nrec, nmax, nkey, ndata}), (Words{0, 2, 2, 1}));
    EXPECT_TRUE(sorted);
}

TEST(IndexTables, EveryRoutineRefusesAnInvalidHeader) {
    Words table = tens();
    Words broken = table;
    broken[0] = 1;
    Words short_array(table.begin(), table.end() - 1);  // header claims one word more
    // The sizes in this header still agree with the array; just the record count, 6 against a
    // capacity of 5, makes it invalid.
    Words overfull = table;
    overfull[ix::kWordNrec] = 6;  // more records than the capacity
    for (Words* bad : {&broken, &short_array, &overfull}) {
        int32_t status = 0, pos = 0, nrec = 0, nmax = 0, nkey = 0, ndata = 0, ncmp = 1;
        bool sorted = false;
        Words key(1), data(1);
        // The copy is compared after the last call, so a routine that wrote to the table before
        // refusing its header would be caught.
        const Words before = *bad;
        IXQIND(*bad, nrec, nmax, nkey, ndata, sorted, status);
        EXPECT_EQ(status, 101);
        IXADD(*bad, key, data, status);
        EXPECT_EQ(status, 101);
        IXFIND(*bad, key, 1, pos, key, data, status);
        EXPECT_EQ(status, 101);
        IXFNDP(*bad, key, ncmp, 1, 1, pos, key, data, status);
        EXPECT_EQ(status, 101);
        IXGRCP(*bad, 1, 1, 1, key, data, status);
        EXPECT_EQ(status, 101);
        IXCHNG(*bad, 1, data, status);
        EXPECT_EQ(status, 101);
        IXCNGP(*bad, 1, 1, 1, data, status);
        EXPECT_EQ(status, 101);
        IXDELR(*bad, 1, 1, status);
        EXPECT_EQ(status, 101);
        IXREKY(*bad, 1, 1, status);
        EXPECT_EQ(status, 101);
        Words target(100);
        IXNEWI(*bad, 1, 1, target, status);
        EXPECT_EQ(status, 101);
        IXSORT(*bad, status);
        EXPECT_EQ(status, 101);
        EXPECT_EQ(*bad, before);
    }
}

TEST(IndexTables, SearchAnswersPositionOrInsertionPoint) {
    const Words table = tens();
    struct Case {
        int32_t key, status, pos, data;
    };
    // On a hit the position is the record's number. On a miss it is the number of the last record
    // below the key, after which the key would go: 25 gives 2, 5 gives 0 and 35 gives 3.
    for (const Case c : {Case{20, 0, 2, 2}, Case{10, 0, 1, 1}, Case{30, 0, 3, 3},
                         Case{25, -102, 2, 0}, Case{5, -102, 0, 0}, Case{35, -102, 3, 0}}) {
        const Found f = lookup(table, {c.key}, 1);
        EXPECT_EQ(f.status, c.status) << c.key;
        EXPECT_EQ(f.pos, c.pos) << c.key;
        EXPECT_EQ(f.data, Words{c.data}) << c.key;
        EXPECT_EQ(f.key, Words{c.status == 0 ? c.key : 0}) << c.key;
    }
}

TEST(IndexTables, SearchOnAnEmptyOrUnsortedTable) {
    Words table = make_table(3, 1, 1);
    Found f = lookup(table, {4}, 1);
    EXPECT_EQ(f.status, -102);
    EXPECT_EQ(f.pos, 0);
    EXPECT_EQ(f.key, Words{0});
    EXPECT_EQ(f.data, Words{0});
    // Record 0 is never found, even by the sentinel key itself.
    f = lookup(table, {-2147483647}, 1);
    EXPECT_EQ(f.status, -102);
    EXPECT_EQ(f.pos, 0);
    // A single record is trivially in order, but appending it clears the mark, and the search goes
    // by the mark. It answers 103 and leaves the position untouched.
    add(table, {4}, {40});
    f = lookup(table, {4}, 1);
    EXPECT_EQ(f.status, 103);
    EXPECT_EQ(f.pos, -1);
    EXPECT_EQ(sort(table), 0);
    EXPECT_EQ(lookup(table, {4}, 1).data, Words{40});
}

TEST(IndexTables, PartialKeysFindTheLowestMatchingRecord) {
    Words table = make_table(5, 2, 1);
    add(table, {2, 1}, {3});
    add(table, {1, 7}, {2});
    add(table, {1, 5}, {1});
    EXPECT_EQ(sort(table), 0);
    // Comparing one word ignores the 99, so both records starting with 1 match. They are sorted as
    // {1, 5}, {1, 7}, and the lower one must be returned.
    const Found f = lookup(table, {1, 99}, 1, 2);
    EXPECT_EQ(f.status, 0);
    EXPECT_EQ(f.pos, 1);
    EXPECT_EQ(f.key, (Words{1, 5}));
    // ncmp outside 1..NKEY compares every key word.
    EXPECT_EQ(lookup(table, {1, 99}, 0, 2).status, -102);
    // A count of 5 falls back to both key words, so {1, 99} is a miss: it lies after {1, 7} and
    // before {2, 1}, which gives insertion point 2.
    EXPECT_EQ(lookup(table, {1, 99}, 5, 2).pos, 2);
    EXPECT_EQ(lookup(table, {1, 7}, 3, 2).pos, 2);
}

TEST(IndexTables, FindPartialDataWritesBackTheComparedCount) {
    Words table = make_table(4, 1, 3);
    add(table, {5}, {51, 52, 53});
    add(table, {7}, {71, 72, 73});
    EXPECT_EQ(sort(table), 0);
    int32_t ncmp = 0, pos = -1, status = -1;
    Words key(1), data(2, -9);
    // The count goes in as 0 and comes back as 1, the number of key words really compared.
    // Starting at data word 2 for two words skips 71 and returns 72 and 73.
    IXFNDP(table, Words{7}, ncmp, 2, 2, pos, key, data, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ncmp, 1);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(data, (Words{72, 73}));
    IXFNDP(table, Words{6}, ncmp, 1, 2, pos, key, data, status);
    EXPECT_EQ(status, -102);
    EXPECT_EQ(data, (Words{0, 0}));
    struct Range {
        int32_t dfirst, dcnt;
    };
    // A range running past the data words would reach the next record: refused.
    for (const Range r : {Range{0, 1}, Range{1, 0}, Range{1, 4}, Range{3, 2}, Range{2, 3}}) {
        // Five words are more than any of these ranges asks for, so the 109 comes from the range
        // itself and not from a short array. For example, 3, 2 would need data words 3 and 4 of a
        // record that has 3.
        Words wide(5, -9);
        IXFNDP(table, Words{5}, ncmp, r.dfirst, r.dcnt, pos, key, wide, status);
        EXPECT_EQ(status, 109) << r.dfirst << "," << r.dcnt;
        EXPECT_EQ(wide, Words(5, -9));
    }
    Words narrow(1);
    IXFNDP(table, Words{5}, ncmp, 1, 2, pos, key, narrow, status);  // array shorter than dcnt
    EXPECT_EQ(status, 109);
}

TEST(IndexTables, RecordsAreReadAndChangedByNumber) {
    Words table = tens();
    Words key(1), data(1);
    int32_t status = -1;
    IXGRCP(table, 3, 1, 1, key, data, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(key, Words{30});
    EXPECT_EQ(data, Words{3});
    // Number 4 is a free place within the capacity of 5, but there are just three records, so it
    // is refused like 0 and -1.
    for (const int32_t k : {0, 4, -1}) {
        IXGRCP(table, k, 1, 1, key, data, status);
        EXPECT_EQ(status, 106);
        IXCHNG(table, k, Words{9}, status);
        EXPECT_EQ(status, 106);
        IXCNGP(table, k, 1, 1, Words{9}, status);
        EXPECT_EQ(status, 106);
    }
    IXCHNG(table, 2, Words{22}, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(lookup(table, {20}, 1).data, Words{22});
    // A write past the record's data would change the next record's key.
    IXCNGP(table, 2, 1, 2, Words{8, 8}, status);
    EXPECT_EQ(status, 109);
    IXCNGP(table, 2, 2, 1, Words{8}, status);
    EXPECT_EQ(status, 109);
    // Finding key 30 still at record 3 shows that the refused writes to record 2 did not spill
    // over into its neighbour.
    EXPECT_EQ(lookup(table, {30}, 1).pos, 3);
    // Reading is held to the same range as writing: two data words from a one-word record are
    // refused.
    IXGRCP(table, 1, 1, 2, key, data, status);
    EXPECT_EQ(status, 109);
    EXPECT_TRUE(ix::marked_sorted(table));  // data changes keep the order
}

TEST(IndexTables, AppendStopsWhenFull) {
    Words table = make_table(2, 1, 0);
    add(table, {1}, {});
    add(table, {2}, {});
    int32_t status = -1;
    IXADD(table, Words{3}, Words{}, status);
    // The refused append leaves the count at 2. The negative marks below come from the two appends
    // that succeeded.
    EXPECT_EQ(status, 102);
    EXPECT_EQ(table[ix::kWordNrec], 2);
    EXPECT_EQ(table[ix::kWordSorted], -9869);
    EXPECT_EQ(table[ix::kWordUnique], -3871);
    // The table is still full here, so 109 instead of 102 shows that the key length is checked
    // before the capacity.
    IXADD(table, Words{}, Words{}, status);  // key shorter than NKEY
    EXPECT_EQ(status, 109);
}

TEST(IndexTables, DeletionMovesLaterRecordsDown) {
    Words table = make_table(5, 1, 1);
    for (int32_t k = 1; k <= 5; ++k) add(table, {k * 10}, {k});
    EXPECT_EQ(sort(table), 0);
    int32_t status = -1;
    // The arguments are the first record and a count, so records 2 and 3 with keys 20 and 30 go,
    // and 40 moves from record 4 to record 2.
    IXDELR(table, 2, 2, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(table[ix::kWordNrec], 3);
    // The lookups run without a new sort: closing the gap keeps the order, and the table stays
    // marked sorted.
    for (const auto& [k, pos] : std::map<int32_t, int32_t>{{10, 1}, {40, 2}, {50, 3}}) {
        EXPECT_EQ(lookup(table, {k}, 1).pos, pos);
    }
    EXPECT_EQ(lookup(table, {20}, 1).status, -102);
    IXDELR(table, 2, 0, status);
    EXPECT_EQ(status, 0);
    // Records 3 and 4 are asked for in the second case, but only three are left. A range that runs
    // past the end is refused whole and not cut short, as the unchanged count shows.
    for (const auto& [first, count] : std::map<int32_t, int32_t>{{0, 1}, {3, 2}, {1, -1}}) {
        IXDELR(table, first, count, status);
        EXPECT_EQ(status, 110);
    }
    EXPECT_EQ(table[ix::kWordNrec], 3);
    // The append clears the sorted mark, and deletion by number is then refused with 103 even
    // though the range is valid.
    add(table, {1}, {1});
    IXDELR(table, 1, 1, status);
    EXPECT_EQ(status, 103);
}

TEST(IndexTables, RekeyTurnsDataIntoKey) {
    Words table = make_table(4, 1, 2);
    add(table, {1}, {30, 300});
    add(table, {2}, {10, 100});
    add(table, {3}, {20, 200});
    int32_t status = -1;
    // The first argument counts words of the whole record, key included, so word 2 is the first
    // data word. Record (1, 30, 300) becomes (30, 1, 300). The table was never sorted before; the
    // rekey sorts it itself.
    IXREKY(table, 2, 1, status);
    EXPECT_EQ(status, 0);
    int32_t nrec = 0, nmax = 0, nkey = 0, ndata = 0;
    bool sorted = false;
    IXQIND(table, nrec, nmax, nkey, ndata, sorted, status);
    EXPECT_EQ((Words{nrec, nmax, nkey, ndata}), (Words{3, 4, 1, 2}));
    EXPECT_TRUE(sorted);
    const Found f = lookup(table, {20}, 1, 1, 2);
    EXPECT_EQ(f.pos, 2);
    EXPECT_EQ(f.data, (Words{3, 200}));  // the old key, then the words after the moved range
    // Records have three words, so valid ranges lie within 1 to 3: word 4 does not exist, and two
    // words from word 3 run past the end.
    for (const auto& [kfirst, kcount] : std::map<int32_t, int32_t>{{0, 1}, {1, 0}, {4, 1}, {3, 2}}) {
        IXREKY(table, kfirst, kcount, status);
        EXPECT_EQ(status, 105) << kfirst << "," << kcount;
    }
    IXREKY(table, 3, 1, status);  // records (key, old key, old second data word): 100, 200, 300
    EXPECT_EQ(status, 0);
    IXREKY(table, 3, 1, status);  // the first key again
    EXPECT_EQ(status, 0);
    // The record with first key 2 went through (2, 10, 100), (10, 2, 100), (100, 10, 2) and (2,
    // 100, 10). The original key is back, but the data words have changed places.
    EXPECT_EQ(lookup(table, {2}, 1, 1, 2).data, (Words{100, 10}));
}

TEST(IndexTables, RekeyReportsRepeatsAndNeedsRoomForALongerKey) {
    Words table = make_table(3, 1, 2);
    add(table, {1}, {7, 0});
    add(table, {2}, {7, 1});
    int32_t status = -1;
    // Both records have 7 in word 2, so the new key repeats. That is reported by -100, but the
    // rekey is complete and the table is sorted and can be searched.
    IXREKY(table, 2, 1, status);
    EXPECT_EQ(status, -100);
    EXPECT_TRUE(ix::marked_sorted(table));
    // Three key words need two more words of room than this array has.
    Words exact = make_table(3, 1, 2);
    // This array is sized for one key word: 4 x 3 + 1 + 8 = 21 words. With three key words the
    // upper sentinel grows by two, to 23 in total.
    add(exact, {1}, {7, 0});
    IXREKY(exact, 1, 3, status);
    EXPECT_EQ(status, 105);
    // The refused rekey left the table intact, so the same call succeeds once the two words are
    // added.
    exact.resize(exact.size() + 2);
    IXREKY(exact, 1, 3, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(lookup(exact, {1, 7, 0}, 3, 3, 0).pos, 1);
}

TEST(IndexTables, RekeyKeepsRecordZeroTheLowestKey) {
    // Record 0's data words are 0; a new key below 0 must still sort after it.
    Words table = make_table(3, 1, 1);
    add(table, {1}, {-5});
    add(table, {2}, {-9});
    int32_t status = -1;
    IXREKY(table, 2, 1, status);
    EXPECT_EQ(status, 0);
    // Moving record 0's words like those of the others would give it key 0, above -5 and -9. Its
    // new key word must be set to the sentinel again for the order to hold.
    EXPECT_EQ(table[8], -2147483647);
    EXPECT_EQ(lookup(table, {-9}, 1).data, Words{2});
    EXPECT_EQ(lookup(table, {-5}, 1).pos, 2);
}

TEST(IndexTables, SecondaryIndexLeadsBackToThePrimaryKey) {
    Words table = make_table(4, 1, 2);
    add(table, {100}, {3, 9});
    add(table, {200}, {1, 9});
    add(table, {300}, {2, 9});
    add(table, {400}, {1, 8});
    Words secondary(200, 0);
    int32_t status = -1;
    // The new table takes word 2 as its key and the old key as its data, so (300, 2, 9) becomes
    // (2, 300). The source has not been sorted since its appends, and that is no obstacle.
    IXNEWI(table, 2, 1, secondary, status);
    EXPECT_EQ(status, 0);  // repeats are allowed
    int32_t nrec = 0, nmax = 0, nkey = 0, ndata = 0;
    bool sorted = false;
    IXQIND(secondary, nrec, nmax, nkey, ndata, sorted, status);
    EXPECT_EQ((Words{nrec, nmax, nkey, ndata}), (Words{4, 4, 1, 1}));
    const Found f = lookup(secondary, {2}, 1);
    EXPECT_EQ(f.data, Words{300});
    // Key 1 belongs to both 200 and 400; the search gives the first of the repeats.
    EXPECT_EQ(lookup(secondary, {1}, 1).pos, 1);
    // A source without records is refused with 108, the code for bad sizes.
    Words empty = make_table(2, 1, 1);
    IXNEWI(empty, 1, 1, secondary, status);
    EXPECT_EQ(status, 108);
    IXNEWI(table, 3, 2, secondary, status);
    EXPECT_EQ(status, 105);
    // An index of four records with one key and one data word takes 5 x 2 + 1 + 8 = 19 words, so
    // 10 are too few.
    Words tiny(10);
    IXNEWI(table, 1, 1, tiny, status);
    EXPECT_EQ(status, 108);
}

TEST(IndexTables, RandomTablesSearchLikeASortedModel) {
    std::mt19937 random(99);
    for (int round = 0; round < 40; ++round) {
        const int n = std::uniform_int_distribution<int>(0, 120)(random);
        // A capacity of 0 is refused by the size check, so an empty round still asks for room for
        // one record.
        Words table = make_table(std::max(n, 1), 2, 1);
        std::vector<std::array<int32_t, 3>> model;
        for (int i = 0; i < n; ++i) {
            const int32_t k1 = std::uniform_int_distribution<int32_t>(-5, 5)(random);
            const int32_t k2 = std::uniform_int_distribution<int32_t>(-3, 3)(random);
            add(table, {k1, k2}, {i});
            model.push_back({k1, k2, i});
        }
        const int32_t status = sort(table);
        std::sort(model.begin(), model.end(),
                  [](const auto& a, const auto& b) { return std::pair(a[0], a[1]) < std::pair(b[0], b[1]); });
        const bool repeats = std::adjacent_find(model.begin(), model.end(), [](const auto& a, const auto& b) {
                                 return a[0] == b[0] && a[1] == b[1];
                             }) != model.end();
        // With n = 0 nothing is appended, the table keeps the sorted mark it got when laid out,
        // and the sort answers -101.
        EXPECT_EQ(status, n == 0 ? -101 : (repeats ? -100 : 0));
        // The probes go one step beyond the drawn values on both sides, so misses before the first
        // and after the last record are covered too.
        for (int32_t k1 = -6; k1 <= 6; ++k1) {
            for (int32_t k2 = -4; k2 <= 4; ++k2) {
                const auto lower = std::lower_bound(model.begin(), model.end(), std::pair(k1, k2),
                                                    [](const auto& r, const auto& key) {
                                                        return std::pair(r[0], r[1]) < key;
                                                    });
                const bool present = lower != model.end() && (*lower)[0] == k1 && (*lower)[1] == k2;
                const Found f = lookup(table, {k1, k2}, 2, 2);
                EXPECT_EQ(f.status, present ? 0 : -102);
                // The distance to the lower bound counts the records below the key. That is the
                // answer for a miss, while a hit is one further: with keys (0, 0) and (0, 2),
                // searching (0, 1) gives 1 and (0, 2) gives 2.
                EXPECT_EQ(f.pos, static_cast<int32_t>(lower - model.begin()) + (present ? 1 : 0));
            }
        }
    }
}

class IndexTablesInElements : public KestroTest {
protected:
    void SetUp() override {
        KestroTest::SetUp();
        // The area number outlasts a test, so it is cleared to make the first DXCREA of each test
        // set up an area of its own.
        index_table_area().area = 0;
    }
    int32_t create(int32_t nmax, int32_t nkey, int32_t ndata) {
        int32_t elmnt = 0;
        int32_t status = -1;
        DXCREA(nmax, nkey, ndata, elmnt, status);
        EXPECT_EQ(status, 0);
        return elmnt;
    }
    // The capacity is read from the header word in the element, because DXQIND does not return it.
    int32_t capacity(int32_t elmnt) { return HQIXIR(elmnt)[ix::kWordNmax]; }
};

TEST_F(IndexTablesInElements, CreateMakesTheAreaOnFirstUse) {
    const int32_t elmnt = create(10, 2, 3);
    const int32_t area = index_table_area().area;
    ASSERT_NE(area, 0);
    std::array<char, 16> tag{};
    HQATAG(area, tag);
    EXPECT_EQ(std::string(tag.data(), 16), "Zezave/DXINIT   ");
    // The element is exactly as long as the layout needs: 11 x 5 + 2 + 8 = 65 words.
    EXPECT_EQ(HQLNIR(elmnt), 65);
    int32_t other = -5, status = -1;
    DXCREA(600, 600, 401, other, status);
    EXPECT_EQ(status, 108);
    DXFREE(elmnt, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(HQEXST(elmnt));
    expect_no_report();
}

TEST_F(IndexTablesInElements, CreateAnswersOneWhenNoAreaCanBeMade) {
    // With the 127 areas taken, DXCREA cannot set up the index-table area. The failure is both
    // returned as status 1 and reported by HCRTAR.
    for (int i = 0; i < 127; ++i) area();
    int32_t elmnt = -5, status = -1;
    DXCREA(3, 1, 1, elmnt, status);
    EXPECT_EQ(status, 1);
    expect_report(kestro_routine::HCRTAR, kestro_error::TMA);
}

TEST_F(IndexTablesInElements, FullTablesGrowByCapacityUpToAThousandRecords) {
    struct Case {
        int32_t capacity, grown;
    };
    // A full table grows by its own capacity, but by no more than 1000 records: 3 becomes 6, and
    // 5000 becomes 6000.
    for (const Case c : {Case{3, 6}, Case{5000, 6000}}) {
        const int32_t elmnt = create(c.capacity, 1, 1);
        int32_t status = -1;
        // Counting down to 0 adds one record more than the capacity, so the last append forces the
        // growth. The falling keys also leave the sort the whole order to reverse.
        for (int32_t k = c.capacity; k >= 0; --k) {
            DXADD(elmnt, Words{k}, Words{-k}, status);
            ASSERT_EQ(status, 0);
        }
        EXPECT_EQ(capacity(elmnt), c.grown);
        int32_t nrec = 0, nkey = 0, ndata = 0;
        bool sorted = true;
        DXQIND(elmnt, nrec, nkey, ndata, sorted, status);
        EXPECT_EQ(nrec, c.capacity + 1);
        EXPECT_FALSE(sorted);
        DXSORT(elmnt, status);
        EXPECT_EQ(status, 0);
        int32_t pos = 0;
        Words key(1), data(1);
        for (const int32_t k : {0, c.capacity / 2, c.capacity}) {
            DXFIND(elmnt, Words{k}, 1, pos, key, data, status);
            EXPECT_EQ(status, 0);
            // The keys run from 0 without gaps, so key k must be record k + 1. The first, middle
            // and last keys show that records survived the move to the larger table.
            EXPECT_EQ(pos, k + 1);
            EXPECT_EQ(data, Words{-k});
        }
    }
    expect_no_report();
}

TEST_F(IndexTablesInElements, ElementRoutinesRunTheArrayRoutines) {
    const int32_t elmnt = create(4, 1, 2);
    int32_t status = -1, pos = 0, ncmp = 1;
    for (const int32_t k : {3, 1, 2}) {
        DXADD(elmnt, Words{k}, Words{k * 10, k * 100}, status);
    }
    DXSORT(elmnt, status);
    Words key(1), data(2), one(1);
    // Record 2 after the sort is (2, 20, 200), and data word 2 of it is 200.
    DXGRCP(elmnt, 2, 2, 1, key, one, status);
    EXPECT_EQ(one, Words{200});
    DXCHNG(elmnt, 1, Words{11, 111}, status);
    DXCNGP(elmnt, 3, 1, 1, Words{33}, status);
    DXFNDP(elmnt, Words{3}, ncmp, 1, 2, pos, key, data, status);
    EXPECT_EQ(data, (Words{33, 300}));
    // Records (1, 11, 111) and (3, 33, 300) remain, the second now at number 2. The rekey below
    // turns it into (33, 3, 300).
    DXDELR(elmnt, 2, 1, status);
    EXPECT_EQ(status, 0);
    DXFIND(elmnt, Words{1}, 1, pos, key, data, status);
    EXPECT_EQ(data, (Words{11, 111}));
    DXREKY(elmnt, 2, 1, status);
    EXPECT_EQ(status, 0);
    DXFIND(elmnt, Words{33}, 1, pos, key, data, status);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(data, (Words{3, 300}));
    // This has to come before the next call, which provokes a report on purpose.
    expect_no_report();
    // Element 0 does not exist: HQIXIR reports it, and the search answers 101 as for an invalid
    // header.
    DXFIND(0, Words{1}, 1, pos, key, data, status);
    EXPECT_EQ(status, 101);
    expect_report(kestro_routine::HQIXIR, kestro_error::ELM);
}

TEST_F(IndexTablesInElements, RekeyGrowsTheElementForALongerKey) {
    const int32_t elmnt = create(2, 1, 2);
    int32_t status = -1;
    DXADD(elmnt, Words{1}, Words{5, 6}, status);
    DXADD(elmnt, Words{2}, Words{5, 4}, status);
    // Making all three words the key needs 3 x 3 + 3 + 8 = 20 words where the element has 18. A
    // caller's array of that size would be refused, but here the element is enlarged.
    DXREKY(elmnt, 1, 3, status);
    EXPECT_EQ(status, 0);
    int32_t pos = 0;
    // No data words are left after the rekey, so an empty data array is long enough.
    Words key(3), data;
    DXFIND(elmnt, Words{2, 5, 4}, 3, pos, key, data, status);
    EXPECT_EQ(pos, 2);
    expect_no_report();
}

TEST_F(IndexTablesInElements, SecondaryIndexInANewElement) {
    int32_t made = -5, status = -1;
    DXNEWI(0, 1, 1, made, status);  // no index-table area yet
    EXPECT_EQ(status, 101);
    const int32_t keys_only = create(3, 1, 0);
    DXADD(keys_only, Words{1}, Words{}, status);
    // A table with keys but no data words is refused with 101 here, and the element number of the
    // caller stays as it was.
    DXNEWI(keys_only, 1, 1, made, status);
    EXPECT_EQ(status, 101);
    EXPECT_EQ(made, -5);
    const int32_t elmnt = create(3, 1, 1);
    DXADD(elmnt, Words{7}, Words{70}, status);
    DXADD(elmnt, Words{8}, Words{60}, status);
    // The index is keyed by data word 70 or 60 and leads back to the primary key, so searching 60
    // gives 8.
    DXNEWI(elmnt, 2, 1, made, status);
    EXPECT_EQ(status, 0);
    ASSERT_NE(made, 0);
    int32_t pos = 0;
    Words key(1), data(1);
    DXFIND(made, Words{60}, 1, pos, key, data, status);
    EXPECT_EQ(data, Words{8});
    // Records have two words, so two words starting at word 2 run past the end.
    DXNEWI(elmnt, 2, 2, made, status);
    EXPECT_EQ(status, 105);
    expect_no_report();
}

TEST(IndexTableTrace, RoutinesTraceOnlyAboveOne) {
    reset_tracer();  // no saved line of an earlier test
    // These calls return the previous setting, which is kept so that the end of the test can
    // restore it. Saving is switched on so the trace can be read back as text.
    const bool lines = MTRSTB(false);
    const bool saving = MTRSSV(true);
    const int32_t before = MTRSFL(kQueryLibrariesFlag, 1);
    int32_t size = 0, status = 0;
    IXSIZE(1, 1, 1, size, status);
    EXPECT_EQ(trace_saved_lines().find("ixlib/IXSIZE"), std::string::npos);
    // At level 1 the same call left no line; raising the flag to 2 is the one change before the
    // second try.
    MTRSFL(kQueryLibrariesFlag, 2);
    IXSIZE(1, 1, 1, size, status);
    EXPECT_NE(trace_saved_lines().find("ixlib/IXSIZE"), std::string::npos);
    // The trace settings are shared with later tests, so the flag, saving and line output are put
    // back.
    MTRSFL(kQueryLibrariesFlag, before);
    MTRSSV(saving);
    MTRSTB(lines);
}

}  // namespace
}  // namespace krv::testing
