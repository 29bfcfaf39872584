#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>

#include "lookup_fixture.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

// Pages of 32 words hold 7 entries.
constexpr int32_t kSmallPage = 32;
constexpr int32_t kSmallCapacity = 7;

TEST_F(LookupTable, AnEmptiedTableHasNothingToGetOrWalk) {
    start(kSmallPage, 10);
    ASSERT_EQ(put({1, 2}, {3, 4}), 0);
    int32_t status = -1;
    DTINIT(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(get({1, 2}).first, kDtNotFound);
    int32_t ended = 0;
    EXPECT_TRUE(walk(ended).empty());
    EXPECT_EQ(ended, kDtEndOfTable);
    EXPECT_EQ(DTNPGS(), 0);
    // The first put makes the root again.
    EXPECT_EQ(put({1, 2}, {5, 6}), 0);
    EXPECT_EQ(get({1, 2}), std::make_pair(0, Pair{5, 6}));
}

TEST_F(LookupTable, APresentKeyKeepsTheSameValueOrTakesAnother) {
    start(kSmallPage, 10);
    EXPECT_EQ(put({-5, 9}, {1, 1}), 0);
    EXPECT_EQ(put({-5, 9}, {1, 1}), kDtSameValue);
    EXPECT_EQ(put({-5, 9}, {2, -3}), kDtReplaced);
    EXPECT_EQ(get({-5, 9}), std::make_pair(0, Pair{2, -3}));
    EXPECT_EQ(get({-5, 8}).first, kDtNotFound);
    EXPECT_EQ(get({-6, 9}).first, kDtNotFound);
}

TEST_F(LookupTable, AFullRootLeafSplitsUnderANewRoot) {
    start(kSmallPage, 10);
    for (int32_t i = 1; i <= kSmallCapacity; ++i) ASSERT_EQ(put({i, 0}, {i, i}), 0);
    EXPECT_EQ(DTNPGS(), 1);
    ASSERT_EQ(put({kSmallCapacity + 1, 0}, {8, 8}), 0);
    // The new leaf takes 30 % of the seven entries (two), then the new key;
    // a new root over the two leaves.
    EXPECT_EQ(DTNPGS(), 3);
    EXPECT_EQ(check(), 0);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(DTDUMP(3), -1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "PAGE 3, Level 1, Number of entries 2\n \n  0 =1/0  page 1\n  1 =6/0  page 2\n");
    ::testing::internal::CaptureStdout();
    DTSTAT();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Page Statistics - Total Pages 3 - Max Entries per page 7\n"
              "1 pages with 2 entries.\n1 pages with 3 entries.\n1 pages with 5 entries.\n"
              "Average page usage = 47.6%\n"
              "2 pages at level 0\n1 pages at level 1\n"
              "0 level 0 pages swapped out\n0 level 1 pages swapped out\n");
}

TEST_F(LookupTable, AKeyBelowEveryOtherLowersTheFirstKeysAbove) {
    start(kSmallPage, 10);
    for (int32_t i = 100; i > -100; i -= 3) ASSERT_EQ(put({i, -i}, {i, 0}), 0) << i;
    EXPECT_EQ(check(), 0);
    int32_t ended = 0;
    const Entries entries = walk(ended);
    EXPECT_EQ(ended, kDtEndOfTable);
    ASSERT_EQ(entries.size(), 67u);
    EXPECT_EQ(entries.begin()->first, (Pair{-98, 98}));
}

TEST_F(LookupTable, ManyRandomPutsSwapPagesAndReadThemBackUnchanged) {
    // Large pages in many frames; and the smallest pages (three entries) in
    // three frames, whose tree is deeper than the frames are many, so that
    // a split must work on its levels in turn.
    struct Case {
        int32_t page_size, frames, puts;
    };
    for (const Case c : {Case{64, 20, 100000}, Case{16, 3, 60}}) {
        SCOPED_TRACE(std::to_string(c.page_size) + " words, " + std::to_string(c.frames) + " frames");
        start(c.page_size, c.frames);
        std::mt19937 random(15);
        std::uniform_int_distribution<int32_t> word(-3000, 3000);
        Entries expected;
        for (int i = 0; i < c.puts; ++i) {
            const Pair key{word(random), word(random)};
            const Pair value{word(random), i};
            const auto [place, added] = expected.try_emplace(key, value);
            const int32_t wanted = added ? 0 : place->second == value ? kDtSameValue : kDtReplaced;
            place->second = value;
            ASSERT_EQ(put(key, value), wanted) << i;
        }
        EXPECT_GT(DTNPGS(), c.frames * 3);
        EXPECT_EQ(check(), 0);
        for (const auto& [key, value] : expected) ASSERT_EQ(get(key), std::make_pair(0, value));
        int32_t ended = 0;
        EXPECT_EQ(walk(ended), expected);
        EXPECT_EQ(ended, kDtEndOfTable);
        // Once past the end the walk stays there.
        Pair key{5, 5};
        Pair value{};
        DTNEXT(key, value, ended);
        EXPECT_EQ(ended, kDtEndOfTable);
    }
}

TEST_F(LookupTable, AWalkGivesEveryEntryInSignedOrderThenEnds) {
    start(kSmallPage, 4);
    const Entries expected{{{INT32_MIN, INT32_MIN}, {1, 1}}, {{-1, 5}, {2, 2}}, {{0, 0}, {3, 3}},
                           {{0, 1}, {4, 4}},           {{7, -2}, {5, 5}}, {{INT32_MAX, 0}, {6, 6}}};
    for (auto entry = expected.rbegin(); entry != expected.rend(); ++entry) {
        ASSERT_EQ(put(entry->first, entry->second), 0);
    }
    // A walk that gives out the key (0, 0) goes on from it.
    int32_t ended = 0;
    EXPECT_EQ(walk(ended), expected);
    EXPECT_EQ(ended, kDtEndOfTable);
    // The walk goes on from the key it gave last, whatever key is passed in,
    // and (0, 0) starts it again.
    Pair key{0, 0};
    Pair value{};
    DTNEXT(key, value, ended);
    key = {99, 99};
    DTNEXT(key, value, ended);
    EXPECT_EQ(key, (Pair{-1, 5}));
    EXPECT_EQ(value, (Pair{2, 2}));
}

TEST_F(LookupTable, ASavedTableLoadsWithTheSameEntries) {
    start(64, 8);
    Entries expected;
    for (int32_t i = 0; i < 2000; ++i) {
        const Pair key{(i * 7919) % 2003, -i};
        expected[key] = {i, i * 2};
        ASSERT_EQ(put(key, expected[key]), 0);
    }
    int32_t status = -1;
    const std::string saved = save("table.sav", status);
    ASSERT_EQ(status, 0);
    DTINIT(status);
    ASSERT_EQ(put({1, 1}, {1, 1}), 0);
    ASSERT_EQ(load(saved), 0);
    EXPECT_EQ(check(), 0);
    int32_t ended = 0;
    EXPECT_EQ(walk(ended), expected);
    // The loaded table goes on taking entries.
    ASSERT_EQ(put({-1, -1}, {9, 9}), 0);
    EXPECT_EQ(get({-1, -1}), std::make_pair(0, Pair{9, 9}));
    EXPECT_EQ(check(), 0);

    // A table of smaller pages loads into larger ones, not the other way.
    start(128, 8);
    ASSERT_EQ(load(saved), 0);
    EXPECT_EQ(walk(ended), expected);
    const std::string larger = save("larger.sav", status);
    start(64, 8);
    EXPECT_EQ(load(larger), kDtPageTooLarge);
}

TEST_F(LookupTable, ADamagedSaveFileIsRefusedAndLeavesTheTableEmpty) {
    start(kSmallPage, 8);
    for (int32_t i = 0; i < 50; ++i) ASSERT_EQ(put({i, i}, {i, i}), 0);
    int32_t status = -1;
    const std::string saved = save("table.sav", status);
    ASSERT_EQ(status, 0);
    const std::string whole = read_whole_file(saved);
    struct Damage {
        const char* what;
        std::string bytes;
    };
    // The file with word w (counted from 0) set to value.
    const auto with_word = [&](std::size_t w, int32_t value) {
        std::string bytes = whole;
        std::memcpy(bytes.data() + 4 * w, &value, 4);
        return bytes;
    };
    const std::string wrong_mark = with_word(0, 104);
    const std::string wrong_number = with_word(4, 2);
    const std::string too_many = with_word(6, kSmallCapacity + 1);
    const Damage damages[] = {{"truncated", whole.substr(0, whole.size() - 5)},
                              {"empty", ""},
                              {"wrong mark", wrong_mark},
                              {"page numbered wrongly", wrong_number},
                              {"more entries than fit", too_many}};
    for (const Damage& damage : damages) {
        const std::string path = dir.file("damaged.sav");
        write_whole_file(path, damage.bytes);
        EXPECT_EQ(load(path), kDtFileFailure) << damage.what;
        EXPECT_EQ(get({1, 1}).first, kDtNotFound) << damage.what;
        EXPECT_EQ(DTNPGS(), 0) << damage.what;
        EXPECT_EQ(check(), 0) << damage.what;
    }
}

TEST_F(LookupTable, FailuresOfTheSwapFileAndOfTheFramesAreStatuses) {
    // One frame holds the locked root: nothing can be split.
    start(kSmallPage, 1);
    for (int32_t i = 1; i <= kSmallCapacity; ++i) ASSERT_EQ(put({i, 0}, {i, i}), 0);
    EXPECT_EQ(put({0, 0}, {0, 0}), kDtNoFreeFrame);
    EXPECT_EQ(get({3, 0}), std::make_pair(0, Pair{3, 3}));
    EXPECT_EQ(check(), 0);

    // Three frames of the smallest pages hold a tree of six levels, as deep
    // as the path has room for: the put that would make a seventh fails and
    // changes nothing.
    start(16, 3);
    int32_t refused = 0;
    Entries kept;
    for (int32_t i = 1; refused == 0 && i < 100000; ++i) {
        refused = put({i, 0}, {i, 1});
        if (refused == 0) kept[{i, 0}] = {i, 1};
    }
    EXPECT_EQ(refused, kDtInternalFailure);
    EXPECT_EQ(check(), 0);
    int32_t ended = 0;
    EXPECT_EQ(walk(ended), kept);
    EXPECT_EQ(get({1, 0}), std::make_pair(0, Pair{1, 1}));

    // A swap file that fails at any later write fails one put, which changes
    // nothing: the splits' new pages are made before any page is touched.
    for (int nth = 1; nth <= 12; ++nth) {
        start(kSmallPage, 8);
        int32_t i = 0;
        for (; i < 60; ++i) ASSERT_EQ(put({i, 0}, {i, 0}), 0);
        os::inject_fault(os::FaultedCall::write, nth, EIO, true);
        int32_t status = 0;
        for (; status == 0 && i < 2000; ++i) status = put({i, 0}, {i, 0});
        EXPECT_EQ(status, kDtSwapFailure) << nth;
        os::clear_faults();
        EXPECT_EQ(check(), 0) << nth;
        for (int32_t j = 0; j < i - 1; ++j) ASSERT_EQ(get({j, 0}), std::make_pair(0, Pair{j, 0})) << nth << " " << j;
        EXPECT_EQ(put({i - 1, 0}, {i - 1, 0}), 0) << nth;
        EXPECT_EQ(check(), 0) << nth;
    }
    os::inject_fault(os::FaultedCall::read, 1, EIO, true);
    EXPECT_EQ(get({3, 0}).first, kDtSwapFailure);
}

TEST_F(LookupTable, ATableNotStartedAnswersWithoutFailing) {
    int32_t status = -1;
    EXPECT_EQ(put({1, 1}, {1, 1}), kDtInternalFailure);
    EXPECT_EQ(get({1, 1}).first, kDtNotFound);
    Pair key{0, 0};
    Pair value{};
    DTNEXT(key, value, status);
    EXPECT_EQ(status, kDtEndOfTable);
    DTINIT(status);
    EXPECT_EQ(status, kDtInternalFailure);
    EXPECT_EQ(DTNPGS(), 0);
    DTSTRT(kDtSmallestPage - 1, 10, 0, status);
    EXPECT_EQ(status, kDtInternalFailure);
    DTSTRT(kSmallPage, 0, 0, status);
    EXPECT_EQ(status, kDtInternalFailure);
    ::testing::internal::CaptureStdout();
    DTSTAT();
    EXPECT_EQ(DTDUMP(1), 0);
    EXPECT_EQ(DTDUMP(-1), -1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Page 1, NOT FOUND\nLookup table not yet allocated\nNo headers and pages allocated yet\n");
}

}  // namespace
}  // namespace krv::testing
