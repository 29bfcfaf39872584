// The word and real array helpers: adding without repeats into a bounded
// list, removing a pattern from a word text, and the stable-reverse sort.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/dbgenlib/array_helpers.h"

namespace krv::testing {
namespace {

std::vector<int32_t> words(std::string_view text) { return {text.begin(), text.end()}; }

std::string text_of(const std::vector<int32_t>& text, int32_t length) {
    return {text.begin(), text.begin() + length};
}

TEST(ArrayHelpers, CopyReferenceCopiesBothWords) {
    std::array<int32_t, 2> to{};
    CPYREF(to, std::array<int32_t, 2>{7, -9});
    EXPECT_EQ(to, (std::array<int32_t, 2>{7, -9}));
}

TEST(ArrayHelpers, AddUniqueKeepsTheCountToTheValuesHeld) {
    struct Case {
        std::vector<int32_t> list;  // held before
        int32_t capacity;
        std::vector<int32_t> values;
        std::vector<int32_t> held;  // after
        bool overflow;
    };
    const std::vector<Case> cases{
        {{1, 2}, 5, {2, 1, 2}, {1, 2}, false},         // all present: nothing changes
        {{1, 2}, 5, {3, 3, 4}, {1, 2, 3, 4}, false},   // a repeat among the new values counts once
        {{1, 2}, 3, {9}, {1, 2}, true},                // capacity 3 holds at most 2
        {{1}, 3, {5, 6, 1}, {1, 5}, true},             // one fits, one does not, one is there
        {{}, 1, {4}, {}, true},
        {{}, 0, {}, {}, false},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> list = c.list;
        list.resize(8, -1);
        int32_t count = static_cast<int32_t>(c.list.size());
        bool overflow = !c.overflow;
        ADDUNQ(c.values, static_cast<int32_t>(c.values.size()), list, count, c.capacity, overflow);
        EXPECT_EQ(overflow, c.overflow) << c.capacity;
        ASSERT_EQ(count, static_cast<int32_t>(c.held.size())) << c.capacity;
        EXPECT_EQ(std::vector<int32_t>(list.begin(), list.begin() + count), c.held);
        EXPECT_EQ(list[static_cast<std::size_t>(count)], -1) << "nothing written past the values held";
    }
}

TEST(ArrayHelpers, AddUniqueNeverWritesPastTheListItIsGiven) {
    std::array<int32_t, 2> list{};
    int32_t count = 0;
    bool overflow = false;
    const std::array<int32_t, 4> values{1, 2, 3, 4};
    ADDUNQ(values, 4, list, count, 100, overflow);
    EXPECT_TRUE(overflow);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list, (std::array<int32_t, 2>{1, 2}));
}

TEST(ArrayHelpers, RemoveSequenceTestsTheSamePlaceAgainButNotEarlierOnes) {
    struct Case {
        std::string_view text;
        std::string_view pattern;
        std::string_view left;
    };
    const std::vector<Case> cases{
        {"ABAB", "AB", ""},      // the second AB moves to position 1 and is found there
        {"AABB", "AB", "AB"},    // the AB a removal forms before the position stays
        {"XABYAB", "AB", "XY"},
        {"ABC", "", "ABC"},      // an empty pattern removes nothing
        {"AB", "ABC", "AB"},
        {"", "A", ""},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> text = words(c.text);
        int32_t length = static_cast<int32_t>(text.size());
        const std::vector<int32_t> pattern = words(c.pattern);
        REMSEQ(text, length, pattern, static_cast<int32_t>(pattern.size()));
        EXPECT_EQ(text_of(text, length), c.left) << c.text << " less " << c.pattern;
    }
}

TEST(ArrayHelpers, SortRealsReversesTheOrderOfEqualValues) {
    // Equal values told apart by their sign of zero keep no order but the
    // reverse of their first.
    std::array<float, 5> values{3.0F, 0.0F, 1.0F, -0.0F, 2.0F};
    SRTREA(values, 5, true);
    EXPECT_EQ(values, (std::array<float, 5>{0.0F, 0.0F, 1.0F, 2.0F, 3.0F}));
    EXPECT_TRUE(std::signbit(values[0])) << "-0.0 came second, so it ends first";
    EXPECT_FALSE(std::signbit(values[1]));

    std::array<float, 5> down{3.0F, 0.0F, 1.0F, -0.0F, 2.0F};
    SRTREA(down, 5, false);
    EXPECT_EQ(down, (std::array<float, 5>{3.0F, 2.0F, 1.0F, 0.0F, 0.0F}));
    EXPECT_TRUE(std::signbit(down[3]));

    std::array<float, 3> untouched{2.0F, 1.0F, 0.0F};
    SRTREA(untouched, 1, true);
    EXPECT_EQ(untouched, (std::array<float, 3>{2.0F, 1.0F, 0.0F})) << "one value: nothing to sort";
    SRTREA(untouched, 0, true);
    EXPECT_EQ(untouched, (std::array<float, 3>{2.0F, 1.0F, 0.0F}));
}

}  // namespace
}  // namespace krv::testing
