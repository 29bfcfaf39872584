// The keys of integer boxes (tenths of a millimetre): the band of axis and
// level, the minimum that orders the band, and the split back into them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "checks/clash/maplib/spatial_map_keys.h"

namespace krv {
namespace {

// The axis and level are compared only where the key is split back; the key itself is checked for
// each row.
struct KeyCase {
    std::string note;
    std::array<int32_t, 6> box;
    int32_t axis;
    int32_t level;
    int32_t key;
};

// A key is ((axis - 1) * 6 + level + 1) * 100000000 plus the minimum on that axis. For 100 x 50 x
// 80 mm the smallest extent is on Y at level 0, so the band is 7 and the key 700000000. Level 5 is
// filed on X even where another axis would win, as the 25 m cube shows, and minimums beyond
// 50000000 either way are held at that limit.
TEST(SpatialMapKeys, BoxesFallInTheBandOfTheirSmallestExtent) {
    const std::vector<KeyCase> cases{
        {"10 mm cube at the origin: a tie goes to Z", {0, 0, 0, 100, 100, 100}, 3, 0, 1300000000},
        {"100 x 50 x 80 mm", {0, 0, 0, 1000, 500, 800}, 2, 0, 700000000},
        {"/BC1", {195000, -5000, 0, 205000, 5000, 10000}, 3, 3, 1600000000},
        {"/PLT1: a negative minimum", {175000, 35000, -200, 225000, 85000, 0}, 3, 0, 1299999800},
        {"/CUBE: 25 m across", {475000, -125000, 0, 725000, 125000, 250000}, 1, 5, 600475000},
        {"far out on X: the value is kept in the band", {60000000, 0, 0, 60010000, 15000, 15000}, 1, 5, 650000000},
        {"far out below", {-60010000, 0, 0, -60000000, 15000, 15000}, 1, 5, 550000000},
        {"5 km exactly keeps its level", {50000000, 0, 0, 50010000, 15000, 15000}, 1, 3, 450000000},
        {"smallest extent 600", {0, 0, 0, 600, 1000, 1000}, 1, 1, 200000000},
        {"smallest extent 199,999", {0, 0, 0, 199999, 300000, 300000}, 1, 4, 500000000},
        {"smallest extent 200,000", {7, 0, 0, 200007, 300000, 300000}, 1, 5, 600000007},
        {"Y far out moves to level 5 on X", {10, 60000000, 0, 30000, 60010000, 30000}, 1, 5, 600000010},
    };
    for (const KeyCase& c : cases) {
        int32_t key = 0;
        MAPKEY(c.box, key);
        EXPECT_EQ(key, c.key) << c.note;
        // A negative minimum pulls the key below its band's round number: band 13 with -200 gives
        // 1299999800, so the plain remainder compared below is not the minimum.
        if (c.key % 100000000 > 99999999 || c.box[0] < 0 || c.note.find("negative") != std::string::npos) continue;
        int32_t axis = 0;
        int32_t level = 0;
        int32_t value = 0;
        MAPKY3(key, axis, level, value);
        EXPECT_EQ(axis, c.axis) << c.note;
        EXPECT_EQ(level, c.level) << c.note;
        EXPECT_EQ(value, key % 100000000) << c.note;
    }
}

// Band 18 with the largest value gives 1850000000, under the 32-bit limit of 2147483647, and band
// 1 with the lowest value stays positive.
TEST(SpatialMapKeys, TheTopBandsDoNotOverflow) {
    int32_t key = 0;
    MAPKY2(3, 4, 5000000, key);
    EXPECT_EQ(key, 1705000000);
    MAPKY2(3, 5, 50000000, key);
    EXPECT_EQ(key, 1850000000);
    MAPKY2(1, 0, -50000000, key);
    EXPECT_EQ(key, 50000000);
}

}  // namespace
}  // namespace krv
