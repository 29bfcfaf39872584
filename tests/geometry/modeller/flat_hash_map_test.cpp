// The polyhedron's look-up table against std::unordered_map: seeded runs of
// insertions, look-ups and erasures over few keys (so that runs of slots
// fill, wrap round the end of the table and are shifted back by erasures),
// and over keys that all hash alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

#include "geometry/modeller/gm_flat_hash_map.h"

namespace {

// One hash for all keys makes them compete for the same slot, so a look-up can tell them apart
// only by comparing keys.
struct SameHash {
    std::size_t operator()(uint64_t) const { return 7; }
};
struct PlainHash {
    std::size_t operator()(uint64_t key) const { return static_cast<std::size_t>(key); }
};

// Runs the same random calls on both maps and compares results and sizes after each step. The key
// count must be at least 1, since keys - 1 would wrap round at 0. The ASSERT macros leave only
// this function, so a failure in one run does not stop the caller's next seed.
template <class Hash>
void expect_like_unordered_map(uint32_t seed, uint64_t keys, int steps) {
    GM_FlatHashMap<uint64_t, int32_t, Hash> table;
    std::unordered_map<uint64_t, int32_t> plain;
    std::mt19937 random(seed);
    std::uniform_int_distribution<uint64_t> key_of(0, keys - 1);
    std::uniform_int_distribution<int> action(0, 2);
    for (int step = 0; step < steps; ++step) {
        const uint64_t key = key_of(random);
        switch (action(random)) {
            case 0: {
                // The value is the step number, so a repeated key shows whether the first value
                // was kept: a key added at step 10 and tried again at step 20 must still hold 10.
                const auto [value, added] = table.tryEmplace(key, step);
                const auto [it, plain_added] = plain.try_emplace(key, step);
                ASSERT_EQ(added, plain_added) << step;
                ASSERT_EQ(*value, it->second) << step;
                break;
            }
            case 1:
                // The key is often absent; the size check after the switch shows that erasing it
                // then changes nothing.
                table.erase(key);
                plain.erase(key);
                break;
            default: {
                const int32_t* value = table.find(key);
                const auto it = plain.find(key);
                ASSERT_EQ(value != nullptr, it != plain.end()) << step;
                if (value != nullptr) {
                    ASSERT_EQ(*value, it->second) << step;
                }
                break;
            }
        }
        ASSERT_EQ(table.size(), plain.size()) << step;
    }
    // Visits each possible key once, to find entries that were lost or left behind but not hit by
    // a random look-up.
    for (uint64_t key = 0; key < keys; ++key) {
        const int32_t* value = table.find(key);
        const auto it = plain.find(key);
        ASSERT_EQ(value != nullptr, it != plain.end()) << key;
        if (value != nullptr) {
            EXPECT_EQ(*value, it->second) << key;
        }
    }
}

TEST(FlatHashMapTest, AgreesWithTheStandardMapThroughInsertionsAndErasures) {
    for (uint32_t seed = 1; seed <= 20; ++seed) expect_like_unordered_map<PlainHash>(seed, 40, 4000);
    // Many more keys than in the runs above, so the table has to grow far beyond its first size.
    expect_like_unordered_map<PlainHash>(99, 100000, 200000);
}

TEST(FlatHashMapTest, KeysThatAllHashAlikeStillFindTheirValues) {
    for (uint32_t seed = 1; seed <= 5; ++seed) expect_like_unordered_map<SameHash>(seed, 30, 3000);
    GM_FlatHashMap<uint64_t, int32_t, SameHash> table;
    for (uint64_t key = 0; key < 12; ++key) table.tryEmplace(key, static_cast<int32_t>(key) * 10);
    // Erasing from the middle and the front must not cut off the keys stored behind them, so 1, 2,
    // 4 and 11 must still be found.
    table.erase(3);
    table.erase(0);
    EXPECT_EQ(table.find(3), nullptr);
    for (const uint64_t key : {1, 2, 4, 11}) {
        ASSERT_NE(table.find(key), nullptr) << key;
        EXPECT_EQ(*table.find(key), static_cast<int32_t>(key) * 10);
    }
    table.clear();
    EXPECT_EQ(table.size(), 0U);
    EXPECT_EQ(table.find(1), nullptr);
}

}  // namespace
