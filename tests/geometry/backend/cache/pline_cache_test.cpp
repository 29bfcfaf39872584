// The element data cache's slots, keys and kinds, without a database.
#include <gtest/gtest.h>

#include <array>

#include "geometry/backend/cache/pline_cache.h"

namespace krv::pline_cache_checks {
namespace {

using P3 = std::array<float, 3>;
using M9 = std::array<float, 9>;

class PlineCacheTest : public ::testing::Test {
protected:
    void SetUp() override { pline_cache_create(); }
};

TEST_F(PlineCacheTest, SlotFormulaWrapsInUnsigned32Bits) {
    EXPECT_EQ(PlineCache::slot(kCacheOrientation, DB_Ref(1, 1)), 59U);
    EXPECT_EQ(PlineCache::slot(kCacheOrientation, DB_Ref(1, 101)), 59U);
    // Negative and large words wrap instead of overflowing:
    // ((7 x 31 + 2^32 - 1) x 31 + 2^31 - 1) mod 2^32 = 2147490343.
    EXPECT_EQ(PlineCache::slot(kCacheOrientation, DB_Ref(-1, 2147483647)), 43U);
}

TEST_F(PlineCacheTest, ElementsOfOneSlotEvictEachOther) {
    const DB_Ref first(1, 1);
    const DB_Ref second(1, 101);
    const M9 m{1, 2, 3, 4, 5, 6, 7, 8, 9};
    pline_cache_put_orientation(first, m);
    M9 out{};
    EXPECT_EQ(pline_cache_get_orientation(first, out), -1);
    EXPECT_EQ(out, m);
    pline_cache_put_orientation(second, M9{});
    out = {};
    EXPECT_EQ(pline_cache_get_orientation(first, out), 0);
    EXPECT_EQ(out, M9{});  // untouched on a miss
    EXPECT_EQ(pline_cache_get_orientation(second, out), -1);
    // Another kind in the same slot evicts it too, and reuses its storage.
    const PlineCacheEntry* held = pline_cache()->held(59);
    const DB_Ref origin_in_59(1, 40);  // (8 x 31 + 1) x 31 + 40 = 7759
    ASSERT_EQ(PlineCache::slot(kCacheOrigin, origin_in_59), 59U);
    pline_cache_put_origin(origin_in_59, P3{1, 2, 3});
    EXPECT_EQ(pline_cache_get_orientation(second, out), 0);
    EXPECT_EQ(pline_cache()->held(59), held);  // 3 reals fit where 9 were
    // A payload larger than the entry's capacity needs a new one.
    const DB_Ref matrix_in_59(1, 6);  // (2 x 31 + 1) x 31 + 6 = 1959
    ASSERT_EQ(PlineCache::slot(kCacheTurnedMatrix, matrix_in_59), 59U);
    pline_cache_put_turned_matrix(matrix_in_59, M9{}, M9{}, std::array<int32_t, 2>{});
    ASSERT_NE(pline_cache()->held(59), nullptr);
    EXPECT_EQ(pline_cache()->held(59)->capacity, 18U);
    P3 p{};
    EXPECT_EQ(pline_cache_get_origin(origin_in_59, p), 0);
}

TEST_F(PlineCacheTest, ExtraKeysMustMatch) {
    const DB_Ref member(5, 6);
    const DB_Ref joint(7, 8);
    pline_cache_put_pline_start(member, 42, joint, P3{1, 2, 3});
    P3 p{};
    EXPECT_EQ(pline_cache_get_pline_start(member, 42, joint, p), -1);
    EXPECT_EQ(p, (P3{1, 2, 3}));
    EXPECT_EQ(pline_cache_get_pline_start(member, 42, DB_Ref(7, 9), p), 0);  // another second element
    EXPECT_EQ(pline_cache_get_pline_start(member, 43, joint, p), 0);         // another key
    EXPECT_EQ(pline_cache_get_pline_end(member, 42, joint, p), 0);           // another kind

    pline_cache_put_axis_direction(member, 1, P3{0, 0, 1});
    EXPECT_EQ(pline_cache_get_axis_direction(member, 1, p), -1);
    EXPECT_EQ(pline_cache_get_axis_direction(member, 2, p), 0);

    const M9 input{1, 0, 0, 0, 1, 0, 0, 0, 1};
    pline_cache_put_turned_matrix(member, input, M9{9, 8, 7, 6, 5, 4, 3, 2, 1}, std::array<int32_t, 2>{3, 4});
    M9 result{};
    std::array<int32_t, 2> words{};
    M9 near = input;
    near[4] += 5e-7F;
    EXPECT_TRUE(pline_cache_get_turned_matrix(member, near, result, words));
    EXPECT_EQ(words, (std::array<int32_t, 2>{3, 4}));
    near[4] += 1e-5F;
    EXPECT_FALSE(pline_cache_get_turned_matrix(member, near, result, words));
}

TEST_F(PlineCacheTest, ThePseudoTypeIsPartOfTheKey) {
    // Any distinct address stands for the implied tube's type here.
    static const int tube_type = 0;
    DB_Ref tube(3, 4);
    tube.setType(reinterpret_cast<const DB_Noun*>(&tube_type));
    const DB_Ref component(3, 4);
    pline_cache_put_origin(tube, P3{1, 1, 1});
    P3 p{};
    EXPECT_EQ(pline_cache_get_origin(component, p), 0);
    EXPECT_EQ(pline_cache_get_origin(tube, p), -1);
}

TEST_F(PlineCacheTest, ClearInvalidatesButKeepsTheEntries) {
    const DB_Ref a(1, 1);
    pline_cache_put_orientation(a, M9{});
    pline_cache_put_keyed_point(a, 5, P3{});
    pline_cache_clear();
    M9 m{};
    P3 p{};
    EXPECT_EQ(pline_cache_get_orientation(a, m), 0);
    EXPECT_FALSE(pline_cache_get_keyed_point(a, 5, p));
    EXPECT_NE(pline_cache()->held(PlineCache::slot(kCacheOrientation, a)), nullptr);
    // A new cache holds nothing at all.
    pline_cache_create();
    EXPECT_EQ(pline_cache()->held(PlineCache::slot(kCacheOrientation, a)), nullptr);
}

}  // namespace
}  // namespace krv::pline_cache_checks
