// The accumulation routines every element box grows through: the block of
// MBXBOX turned off the axes, and the points a loop vertex sweeps.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "geometry/backend/box_accumulation.h"
#include "geometry/backend/boxes/box_checks.h"
#include "geometry/backend/boxes/box_reads.h"

namespace krv {
namespace {

using testing::Box;
using testing::expect_box;
using testing::kIdentity;
using testing::Twelve;

TEST(BoxAccumulation, ABlockTurnedAboutZIsBoxedExactlyAboutTheShift) {
    const float c = std::sqrt(0.5F);
    const Twelve turned{c, c, 0, -c, c, 0, 0, 0, 1, 10, 20, 30};
    Box box{};
    box.fill(99.0F);
    MBXBOX(turned, 100, 200, 300, box);
    expect_box(box, {10 - 106.066F, 20 - 106.066F, 30 - 150, 10 + 106.066F, 20 + 106.066F, 30 + 150});
}

TEST(BoxAccumulation, ACircleSquareToWorldZIsFlatAndMergesAfterTheFirst) {
    Box box{};
    int32_t first = -1;
    MBXCIR(Twelve{1, 0, 0, 0, 1, 0, 0, 0, 1, 5, 5, 5}, 2, box, first);
    expect_box(box, {3, 3, 5, 7, 7, 5});
    EXPECT_EQ(first, 0);
    // A circle about X adds its extent in Y and Z only.
    MBXCIR(Twelve{0, 1, 0, 0, 0, 1, 1, 0, 0, 5, 5, 9}, 1, box, first);
    expect_box(box, {3, 3, 5, 7, 7, 10});
}

TEST(BoxAccumulation, APointThatIsNotANumberLeavesNoBox) {
    Box box{};
    int32_t first = -1;
    MBXPOI(kIdentity, 1, 2, 3, box, first);
    MBXPOI(kIdentity, std::nanf(""), 0, 0, box, first);
    MBXPOI(kIdentity, 5, 5, 5, box, first);
    // Mapped through the rotation, the NaN reaches every axis.
    for (const float v : box) EXPECT_TRUE(std::isnan(v));
    // A box merged with one that is not a number is none on that axis.
    box = {0, 0, 0, 1, 1, 1};
    first = 0;
    MBXADD(box, Box{std::nanf(""), 0, 0, 2, 2, 2}, first);
    EXPECT_TRUE(std::isnan(box[0]) && std::isnan(box[3]));
    EXPECT_EQ(box[4], 2.0F);
}

TEST(BoxAccumulation, ALocalBoxTurnedOffTheAxesKeepsAllItsCorners) {
    // The unit square in x and y turned 45 degrees about Z: its corners
    // (1, 0) and (0, 1) reach out beside the diagonal.
    const float c = std::sqrt(0.5F);
    const Twelve turned{c, c, 0, -c, c, 0, 0, 0, 1, 0, 0, 0};
    Box box{};
    int32_t first = -1;
    boxes::add_axis_pairs(turned, std::array<float, 6>{0, 1, 0, 1, 0, 0}, box, first);
    expect_box(box, {-c, 0, 0, c, 2 * c, 0});
}

TEST(BoxAccumulation, AnInvertedBoxIsCopiedFirstAndOnlyWidensLater) {
    Box box{};
    int32_t first = -1;
    MBXADD(box, Box{5, 5, 5, 1, 1, 1}, first);
    expect_box(box, {5, 5, 5, 1, 1, 1});
    MBXADD(box, Box{9, 9, 9, -9, -9, -9}, first);
    expect_box(box, {5, 5, 5, 1, 1, 1});
}

// The points a vertex (x, y) = (2, 1) of a revolution about X adds through
// a sweep: the start, the end and each quadrant point passed.
TEST(BoxAccumulation, ARevolvedVertexAddsTheQuadrantPointsItsSweepPasses) {
    struct Row {
        float sweep;
        Box expected;
    };
    const std::vector<Row> rows{
        // 200 degrees passes (x, 0, y) and (x, -y, 0) but not (x, 0, -y).
        {200, {2, -1, -0.34202F, 2, 1, 1}},
        // At 270 the end itself is (x, 0, -y).
        {270, {2, -1, -1, 2, 1, 1}},
        {90, {2, 0, 0, 2, 1, 1}},
        {360, {2, -1, -1, 2, 1, 1}},
        // Backwards through 90 degrees reaches (x, 0, -y).
        {-90, {2, 0, -1, 2, 1, 0}},
        {-180, {2, -1, -1, 2, 1, 0}},
    };
    for (const Row& row : rows) {
        Box box{};
        int32_t first = -1;
        MBXVER(kIdentity, std::array<float, 2>{2, 1}, 0, row.sweep, box, first, kRevolutionSweep);
        SCOPED_TRACE(row.sweep);
        expect_box(box, row.expected);
    }
}

TEST(BoxAccumulation, AnExtrudedVertexAddsBothEndsAndOtherKindsNothing) {
    Box box{};
    int32_t first = -1;
    const Twelve shifted{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 100};
    MBXVER(shifted, std::array<float, 2>{3, 4}, -5, 20, box, first, kExtrusionSweep);
    expect_box(box, {3, 4, 95, 3, 4, 120});
    first = -1;
    box.fill(7.0F);
    MBXVER(shifted, std::array<float, 2>{3, 4}, -5, 20, box, first, 12345);
    EXPECT_EQ(first, -1);
    expect_box(box, {7, 7, 7, 7, 7, 7});
}

}  // namespace
}  // namespace krv
