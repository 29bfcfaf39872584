// Object caches: slot layout, least-recently-used replacement, failed fills
// and purges, seen through the owner's fill and discard routines.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "checks/compare/calib/object_caches.h"
#include "checks/compare/comparison_area.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

using namespace cache_status;

// What the routines were called with: the first key word of each fill and
// discard, in order, and the keys whose fill is to fail.
struct Calls {
    std::vector<int32_t> fills;
    std::vector<int32_t> discards;
    std::set<int32_t> failing;
    int32_t user = 0;
};
Calls calls;

void fill(std::span<const int32_t> key, std::span<int32_t> value, int32_t& user, int32_t& status) {
    calls.fills.push_back(key[0]);
    calls.user = user;
    status = calls.failing.contains(key[0]) ? 55 : 0;
    if (status == 0) value[0] = key[0] * 10;
}

void discard(std::span<const int32_t> key, std::span<const int32_t> value, int32_t& user) {
    calls.discards.push_back(key[0]);
    EXPECT_EQ(value[0], key[0] * 10);
    calls.user = user;
}

class ObjectCaches : public ::testing::Test {
protected:
    void SetUp() override {
        calls = {};
        CAINIT(CMSPAR());
    }
    void TearDown() override {
        int32_t status = 0;
        if (CACHK(cache_)) CAFREE(cache_, status);
    }
    void make(int32_t capacity) {
        int32_t status = -1;
        CACREA(capacity, 2, 1, fill, 77, discard, cache_, status);
        ASSERT_EQ(status, 0);
    }
    // The value of key {a, 0}, with the statuses.
    int32_t get(int32_t a, int32_t& status, int32_t& fill_status) const {
        const std::array<int32_t, 2> key{a, 0};
        std::array<int32_t, 1> value{-1};
        fill_status = 0;
        CAGET(cache_, key, value, fill_status, status);
        return value[0];
    }
    int32_t get(int32_t a) const {
        int32_t status = -1;
        int32_t fill_status = -1;
        const int32_t value = get(a, status, fill_status);
        EXPECT_EQ(status, 0) << a;
        return value;
    }
    // The slot holding key {a, 0}, 0 when none.
    int32_t slot_of(int32_t a) const {
        std::vector<int32_t> words(static_cast<std::size_t>(HQLNIR(cache_)));
        HGETIA(cache_, 1, words, static_cast<int32_t>(words.size()));
        const std::array<int32_t, 2> key{a, 0};
        std::array<int32_t, 1> value{};
        int32_t found = 0;
        int32_t free = 0;
        int32_t oldest = 0;
        CAFIND(words, key, value, found, free, oldest);
        return found;
    }

    int32_t cache_ = 0;
};

TEST_F(ObjectCaches, SizesAreCheckedAndSlotsLaidOutAfterTheHeader) {
    int32_t cache = -1;
    int32_t status = -1;
    for (const std::array<int32_t, 3> sizes : {std::array{0, 2, 1}, std::array{3, 0, 1}, std::array{3, 2, -1}}) {
        CACREA(sizes[0], sizes[1], sizes[2], fill, 0, discard, cache, status);
        EXPECT_EQ(status, kBadSize);
    }
    CACREA(3, 2, 0, fill, 0, discard, cache, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(HQLNIR(cache), 13 + 3 * 4);
    CAFREE(cache, status);

    make(3);
    EXPECT_EQ(HQLNIR(cache_), 13 + 3 * 5);
    EXPECT_EQ(HQTYPE(cache_), 17);
    EXPECT_EQ(HGETI1(cache_, 1), -938843);
    EXPECT_EQ(HGETI1(cache_, 5), 1);
    // With every slot free the last is taken first: words 24, 19, 14.
    EXPECT_EQ(get(1), 10);
    EXPECT_EQ(get(2), 20);
    EXPECT_EQ(get(3), 30);
    EXPECT_EQ(slot_of(1), 24);
    EXPECT_EQ(slot_of(2), 19);
    EXPECT_EQ(slot_of(3), 14);
    EXPECT_EQ(calls.user, 77);
    EXPECT_EQ(get(2), 20);
    EXPECT_EQ(calls.fills, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(HGETI1(cache_, 7), 4);
    EXPECT_EQ(HGETI1(cache_, 8), 1);
}

TEST_F(ObjectCaches, TheLeastRecentlyUsedEntryMakesRoom) {
    make(2);
    get(1);  // A
    get(2);  // B
    get(1);  // A again: B is now the least recently used
    get(3);  // C
    EXPECT_EQ(calls.discards, (std::vector<int32_t>{2}));
    EXPECT_EQ(calls.fills, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_NE(slot_of(1), 0);
    EXPECT_EQ(slot_of(2), 0);
    EXPECT_NE(slot_of(3), 0);
}

TEST_F(ObjectCaches, AFailedFillLeavesItsSlotFreeAndTheEvictedEntryDiscarded) {
    make(2);
    get(1);
    get(2);
    calls.failing = {3};
    int32_t status = -1;
    int32_t fill_status = -1;
    get(3, status, fill_status);
    EXPECT_EQ(status, kFillFailed);
    EXPECT_EQ(fill_status, 55);
    EXPECT_EQ(calls.discards, (std::vector<int32_t>{1}));
    EXPECT_EQ(slot_of(1), 0);
    EXPECT_EQ(slot_of(3), 0);
    // The next lookup of the key tries the fill again, and takes the free slot.
    calls.failing.clear();
    EXPECT_EQ(get(3), 30);
    EXPECT_EQ(calls.fills, (std::vector<int32_t>{1, 2, 3, 3}));
    EXPECT_EQ(calls.discards.size(), 1U);
}

TEST_F(ObjectCaches, PurgeDiscardsInSlotOrderAndTheCacheStaysUsable) {
    make(3);
    get(1);
    get(2);
    get(3);
    int32_t status = -1;
    CAPURG(cache_, status);
    EXPECT_EQ(status, 0);
    // Slots 14, 19, 24 hold keys 3, 2, 1.
    EXPECT_EQ(calls.discards, (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(HGETI1(cache_, 5), 0);
    EXPECT_EQ(HGETI1(cache_, 7), 0);
    EXPECT_EQ(get(2), 20);
    EXPECT_EQ(calls.fills.size(), 4U);
    // Freeing purges what is left.
    CAFREE(cache_, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(calls.discards, (std::vector<int32_t>{3, 2, 1, 2}));
    // A freed cache and another element are no caches.
    int32_t fill_status = 0;
    get(2, status, fill_status);
    EXPECT_EQ(status, kNotACache);
    CAPURG(cache_, status);
    EXPECT_EQ(status, kNotACache);
    int32_t other = 0;
    HCRTEL(CMSPAR(), 30, 0, other);
    HTYPEL(other, 17);
    CAFREE(other, status);
    EXPECT_EQ(status, kNotACache);
    EXPECT_TRUE(HQEXST(other));
    HDLTEL(other);
    EXPECT_EQ(calls.discards.size(), 4U);
}

}  // namespace
}  // namespace krv::testing
