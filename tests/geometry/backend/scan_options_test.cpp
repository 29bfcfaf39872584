/*
 * Sets the process-wide scan options through the plain and the marked setter and reads them back
 * through the queries. Every setter call writes the one shared record, so each expectation
 * describes the latest call before it.
 */
#include <gtest/gtest.h>

#include "geometry/backend/scan_options.h"

namespace krv {
namespace {

TEST(ScanOptions, HoleModeSetsBothOfItsFlags) {
    const struct {
        int32_t mode;
        bool is_1;
        bool is_not_2;
    } cases[] = {{2, false, false}, {0, false, true}, {1, true, true}, {-1, false, true}};
    for (const auto& c : cases) {
        ovx_set_scan_options(0, c.mode, 0, 0, 0, 0);
        EXPECT_EQ(ovx_hole_mode_is_1(), c.is_1) << c.mode;
        EXPECT_EQ(ovx_hole_mode_is_not_2(), c.is_not_2) << c.mode;
    }
}

TEST(ScanOptions, FlagsReadTheirLowestBitAndTheMarkComesFromTheSeventh) {
    const OVX_ScanOptions load;
    EXPECT_EQ(load.representation_level, 0);
    EXPECT_TRUE(load.hole_mode_is_not_2);
    EXPECT_TRUE(load.options_set);

    // The even arguments tell a lowest-bit test from a nonzero test: 5 is odd and gives a true
    // flag, while 2 and the closing mark 4 are nonzero but even and give false.
    ovx_set_scan_options_marked(3, 0, 5, 2, 77, 1, 4);
    const OVX_ScanOptions& options = ovx_scan_options();
    EXPECT_TRUE(options.flag1);
    EXPECT_FALSE(options.flag2);
    EXPECT_EQ(options.option_integer, 77);
    EXPECT_TRUE(options.flag3);
    EXPECT_FALSE(options.options_set);
    int32_t level = -1;
    ovx_representation_level(level);
    EXPECT_EQ(level, 3);

    ovx_set_scan_options_marked(1, 0, 0, 0, 0, 0, 3);
    EXPECT_TRUE(ovx_scan_options().options_set);
    ovx_set_scan_options_marked(1, 0, 0, 0, 0, 0, 2);
    EXPECT_FALSE(ovx_scan_options().options_set);
    // The previous call left the mark cleared, so this shows that the plain setter sets it by
    // itself.
    ovx_set_scan_options(1, 0, 0, 0, 0, 0);
    EXPECT_TRUE(ovx_scan_options().options_set);
}

TEST(ScanOptions, PrimitiveKindsAreTheSolidPrimitivesAndTheProfile) {
    // The ends of each run of primitive codes, and their neighbours.
    for (const int32_t type : {17, 19, 25, 27, 32, 39, 42, 47}) EXPECT_TRUE(ovx_kind_is_primitive(type)) << type;
    for (const int32_t type : {-1, 0, 16, 33, 38, 43, 46, 48}) EXPECT_FALSE(ovx_kind_is_primitive(type)) << type;
    // 26 and 18 are gaps between accepted codes (25 and 27, 17 and 19), so a single range check
    // would wrongly take them.
    EXPECT_FALSE(ovx_kind_is_primitive(26));
    EXPECT_FALSE(ovx_kind_is_primitive(18));
}

}  // namespace
}  // namespace krv
