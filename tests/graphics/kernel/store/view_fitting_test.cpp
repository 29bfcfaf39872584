// Window fitting (stretched and uniform, through a workstation transform),
// box fitting with and without the quarter turn, and the keyed list's
// elements made, kept and freed with its keys.
#include <gtest/gtest.h>

#include <array>

#include "graphics/kernel/store/keyed_lists.h"
#include "graphics/kernel/store/store_fixture.h"
#include "graphics/kernel/store/view_fitting.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

void expect_transform(const KernelTransform& got, const KernelTransform& want) {
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(got[i], want[i], 1e-5) << "word " << i;
}

TEST(ViewFitting, SquareWindowIntoAWideViewport) {
    const KernelBox window{0, 0, 10, 10};
    const KernelBox viewport{0, 0, 200, 100};
    KernelTransform m{};
    GKWVMT(window, viewport, kIdentityTransform, true, m);
    expect_transform(m, {20, 0, 0, 10, 0, 0});
    // One scale: the window centred across.
    GKWVMT(window, viewport, kIdentityTransform, false, m);
    expect_transform(m, {10, 0, 0, 10, 50, 0});
    // Through a workstation transform that halves: the viewport is fitted
    // in its own units, then halved.
    const KernelTransform half{0.5f, 0, 0, 0.5f, 0, 0};
    GKWVMT(window, viewport, half, false, m);
    expect_transform(m, {10, 0, 0, 10, 50, 0});
}

TEST(ViewFitting, BoxesFitInsideShrunkOrTurned) {
    KernelBox placed{};
    KernelTransform t{};
    float scale = 0;
    int32_t state = 9;
    // Inside: placed at the window's low corner, scale 0 taken as 1.
    GKFITR({0, 0, 10, 5}, 0, 2, {100, 100, 200, 200}, false, placed, t, scale, state);
    EXPECT_EQ(state, 1);
    expect_transform(t, {1, 0, 0, 1, 100, 100});
    EXPECT_FLOAT_EQ(scale, 0.5f);
    EXPECT_EQ(placed, (KernelBox{100, 100, 110, 105}));

    // Too long for the window: shrunk to fit and centred.
    GKFITR({0, 0, 400, 50}, 1, 1, {0, 0, 200, 200}, false, placed, t, scale, state);
    EXPECT_EQ(state, -1);
    expect_transform(t, {0.5f, 0, 0, 0.5f, 0, 87.5f});
    EXPECT_FLOAT_EQ(scale, 0.5f);

    // A tall box in a wide window turns and then fits whole.
    GKFITR({0, 0, 50, 400}, 1, 1, {0, 0, 400, 100}, true, placed, t, scale, state);
    EXPECT_EQ(state, -1);
    expect_transform(t, {0, 1, -1, 0, 400, 25});
    EXPECT_NEAR(placed[0], 0, 1e-4);
    EXPECT_NEAR(placed[2], 400, 1e-4);
    EXPECT_NEAR(placed[1], 25, 1e-4);
    EXPECT_NEAR(placed[3], 75, 1e-4);
    EXPECT_FLOAT_EQ(scale, 1.0f);
}

class KeyedLists : public StoreTest {};

TEST_F(KeyedLists, KeysKeepTheirDataAndTheLastOneFreesTheList) {
    KeyedList list{};
    const std::array<int32_t, 2> a_ints{1, 2};
    const std::array<float, 1> a_reals{1.5f};
    const std::array<int32_t, 2> b_ints{3, 4};
    const std::array<float, 1> b_reals{2.5f};
    GKKLST(a_ints, a_reals, 2, 1, list, 7);
    ASSERT_NE(list[0], 0);
    GKKLST(b_ints, b_reals, 2, 1, list, 9);
    std::array<int32_t, 2> ints{};
    std::array<float, 1> reals{};
    ASSERT_TRUE(GKKLGT(ints, reals, 2, 1, list, 9));
    EXPECT_EQ(ints, b_ints);
    EXPECT_EQ(reals, b_reals);
    EXPECT_FALSE(GKKLGT(ints, reals, 2, 1, list, 8));

    GKKLDL(2, 1, list, 7);
    ASSERT_TRUE(GKKLGT(ints, reals, 2, 1, list, 9));
    EXPECT_EQ(ints, b_ints);
    const KeyedList elements = list;
    GKKLDL(2, 1, list, 9);
    EXPECT_EQ(list, (KeyedList{}));
    for (const int32_t handle : elements) EXPECT_FALSE(HQEXST(handle));
    // A store makes the elements again.
    GKKLST(a_ints, a_reals, 2, 1, list, 7);
    ASSERT_NE(list[0], 0);
    ASSERT_TRUE(GKKLGT(ints, reals, 2, 1, list, 7));
    EXPECT_EQ(ints, a_ints);
}

}  // namespace
}  // namespace krv::testing
