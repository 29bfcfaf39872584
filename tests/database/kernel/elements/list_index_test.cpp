// The member places of a long list's index against a plain search of the
// list: after every insertion, removal and move at any place, with
// references held twice among them, the first member holding a reference is
// the one a search from the start finds, and a reference the list does not
// hold has no place.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "database/kernel/elements/list_index.h"

namespace krv::testing {
namespace {

int32_t searched(const std::vector<int32_t>& words, uint64_t key) {
    for (std::size_t m = 0; m + 1 < words.size(); m += 2) {
        if (db4_member_key(words[m], words[m + 1]) == key) return static_cast<int32_t>(m / 2);
    }
    return -1;
}

TEST(ListIndex, PlacesAnswerAsASearchFromTheStartAfterEveryChange) {
    std::mt19937 random(20261220);
    std::vector<int32_t> words;
    Db4ListIndex index;
    int32_t next = 1;
    for (int step = 0; step < 4000; ++step) {
        const auto count = static_cast<int32_t>(words.size() / 2);
        std::uniform_int_distribution<int32_t> place(0, count);
        const int32_t at = place(random);
        const int kind = static_cast<int>(random() % 8);
        if (kind < 4 || count < 2) {
            // Mostly new references at the end, a few anywhere, one in ten a
            // reference the list holds already.
            const int32_t where = kind < 2 ? count : at;
            const int32_t sequence = random() % 10 == 0 && count > 0 ? words[2 * static_cast<std::size_t>(at % count) + 1] : next++;
            words.insert(words.begin() + 2 * where, {7, sequence});
            index.forget_places_from(where);
        } else if (kind < 7) {
            const int32_t where = std::min(at, count - 1);
            words.erase(words.begin() + 2 * where, words.begin() + 2 * where + 2);
            index.forget_places_from(where);
        } else {
            index.forget_places();
        }
        const auto now = static_cast<int32_t>(words.size() / 2);
        for (int look = 0; look < 3; ++look) {
            const int32_t sequence = static_cast<int32_t>(random() % static_cast<uint32_t>(next + 2));
            const uint64_t key = db4_member_key(7, sequence);
            ASSERT_EQ(index.first_place(words, now, key), searched(words, key)) << "step " << step;
        }
        std::vector<int32_t> sequences;
        for (std::size_t m = 1; m < words.size(); m += 2) sequences.push_back(words[m]);
        std::sort(sequences.begin(), sequences.end());
        const bool once = std::adjacent_find(sequences.begin(), sequences.end()) == sequences.end();
        if (index.all_placed_once(now)) {
            ASSERT_TRUE(once) << "step " << step;
        }
    }
    EXPECT_GT(words.size(), 1000u);
}

TEST(ListIndex, TheChunkHoldingAWordIsFoundByItsStart) {
    Db4ListIndex index;
    index.chunks = {{1, 8192, 0, 2}, {1, 16384, 2, 500}, {2, 8192, 502, 2}};
    EXPECT_EQ(index.chunk_holding(0), 0u);
    EXPECT_EQ(index.chunk_holding(1), 0u);
    EXPECT_EQ(index.chunk_holding(2), 1u);
    EXPECT_EQ(index.chunk_holding(501), 1u);
    EXPECT_EQ(index.chunk_holding(503), 2u);
    EXPECT_EQ(index.chunk_holding(9999), 2u);
}

}  // namespace
}  // namespace krv::testing
