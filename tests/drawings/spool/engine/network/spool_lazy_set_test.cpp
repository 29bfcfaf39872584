// The ordered set under the item and piece sets: look-ups stay right through
// every change that moves, replaces or adds values, however the index was
// left by the change before.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "drawings/spool/engine/spool_lazy_set.h"

namespace {

// Values hash by their tens, so that neighbours share a bucket.
struct Tens {
    static int64_t hash(const int& value) { return value / 10; }
    static bool equal(const int& a, const int& b) { return a == b; }
};
using Set = SpoolLazySet<int, Tens>;

std::vector<int> values_of(const Set& set) { return {set.begin(), set.end()}; }

TEST(SpoolLazySet, KeepsInsertionOrderAndFindsValuesAfterEveryKindOfChange) {
    Set set;
    for (const int value : {31, -7, 12, 45, 12}) set.insert(value);
    EXPECT_EQ(values_of(set), (std::vector<int>{31, -7, 12, 45, 12}));
    EXPECT_TRUE(set.indexStale());
    EXPECT_TRUE(set.contains(-7));
    EXPECT_FALSE(set.indexStale());
    // Inserted while the index is valid.
    set.insert(99);
    EXPECT_TRUE(set.contains(99));
    EXPECT_EQ(set.find(12), 2u);
    // Positions after an erased one move down.
    set.erase(1);
    EXPECT_FALSE(set.contains(-7));
    EXPECT_EQ(set.find(45), 2u);
    EXPECT_EQ(set.find(99), 4u);
    set.popFront();
    EXPECT_EQ(values_of(set), (std::vector<int>{12, 45, 12, 99}));
    EXPECT_EQ(set.find(12), 0u);
    // A value changed in place hashes anew.
    set.modifiable(1) = 77;
    EXPECT_TRUE(set.contains(77));
    EXPECT_FALSE(set.contains(45));
    EXPECT_TRUE(set.removeValue(12));
    EXPECT_EQ(values_of(set), (std::vector<int>{77, 12, 99}));
    EXPECT_FALSE(set.removeValue(5));
    set.clear();
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.contains(77));
}

TEST(SpoolLazySet, ACopyBuildsItsOwnIndexAndAGrownSetWidensItsIndex) {
    Set original;
    original.insert(1);
    ASSERT_TRUE(original.contains(1));
    Set copy = original;
    EXPECT_TRUE(copy.indexStale());
    copy.insert(2);
    EXPECT_TRUE(copy.contains(2));
    EXPECT_FALSE(original.contains(2));

    // Interleaved inserts and look-ups as a walk's visited set makes them.
    Set visited;
    for (int value = 0; value < 5000; ++value) {
        ASSERT_FALSE(visited.contains(value)) << value;
        visited.insert(value);
    }
    for (int value = 0; value < 5000; value += 7) ASSERT_EQ(visited.find(value), static_cast<std::size_t>(value));
    EXPECT_GE(visited.bucketCount(), 2500u);
    EXPECT_EQ(Set().bucketCount(), Set::kBucketCount);
}

}  // namespace
