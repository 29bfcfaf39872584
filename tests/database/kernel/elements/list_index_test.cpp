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

// A few searches between changes read past the members; many place them.
TEST(ListIndex, PlacesAnswerAsASearchFromTheStartAfterEveryChange) {
    for (const int looks : {3, 60}) {
        SCOPED_TRACE(::testing::Message() << looks << " searches after each change");
        std::mt19937 random(20261220);
        std::mt19937 sought(20270103);
        std::vector<int32_t> words;
        Db4ListIndex index;
        int32_t next = 1;
        int64_t placed_at_most = 0;
        for (int step = 0; step < 5000; ++step) {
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
            for (int look = 0; look < looks; ++look) {
                const int32_t sequence = static_cast<int32_t>(sought() % static_cast<uint32_t>(next + 2));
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
            placed_at_most = std::max<int64_t>(placed_at_most, index.placed());
        }
        EXPECT_GT(words.size(), 1000u);
        // Both ways are taken: the many searches place members.
        if (looks > 3) {
            EXPECT_GT(placed_at_most, 100);
        }
    }
}

// A list changed at its front between searches is read past, not placed:
// each search costs a walk of the members, as many as it reads.
TEST(ListIndex, AListChangedAtItsFrontBetweenSearchesIsReadPast) {
    std::vector<int32_t> words;
    for (int32_t i = 1; i <= 1000; ++i) words.insert(words.end(), {7, i});
    Db4ListIndex index;
    for (int round = 0; round < 100; ++round) {
        const uint64_t last = db4_member_key(words[words.size() - 2], words.back());
        ASSERT_EQ(index.first_place(words, 1000, last), 999);
        ASSERT_EQ(index.placed(), 0);
        std::rotate(words.rbegin(), words.rbegin() + 2, words.rend());
        index.forget_places_from(0);
    }
}

// The block-wise search against a search member by member, from every
// member of lists on both sides of the block length: the reference held
// once, twice, not at all, and as words of two neighbouring members or with
// one word of it alone, which are no member holding it.
TEST(ListIndex, TheBlockWiseSearchFindsTheMemberAMemberByMemberSearchFinds) {
    const auto plain = [](const std::vector<int32_t>& words, int32_t from, int32_t count, uint64_t key) {
        for (int32_t m = from; m < count; ++m) {
            if (db4_member_key(words[2 * m], words[2 * m + 1]) == key) return m;
        }
        return count;
    };
    constexpr int32_t kA = 7;
    constexpr int32_t kB = 42;
    const uint64_t key = db4_member_key(kA, kB);
    for (int32_t count = 0; count <= 35; ++count) {
        for (int32_t at = -1; at < count; ++at) {
            for (const bool twice : {false, true}) {
                std::vector<int32_t> words;
                for (int32_t m = 0; m < count; ++m) {
                    // Near misses: the key's words across two members, and each word alone.
                    switch (m % 3) {
                        case 0: words.insert(words.end(), {m, kA}); break;
                        case 1: words.insert(words.end(), {kB, kA}); break;
                        default: words.insert(words.end(), {kA, m + 100}); break;
                    }
                }
                if (at >= 0) {
                    words[2 * at] = kA;
                    words[2 * at + 1] = kB;
                    if (twice && at + 3 < count) {
                        words[2 * (at + 3)] = kA;
                        words[2 * (at + 3) + 1] = kB;
                    }
                }
                for (int32_t from = 0; from <= count; ++from) {
                    ASSERT_EQ(db4_first_member_holding(words, from, count, key), plain(words, from, count, key))
                        << count << " members, held at " << at << (twice ? " and 3 on" : "") << ", from " << from;
                }
            }
        }
    }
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
