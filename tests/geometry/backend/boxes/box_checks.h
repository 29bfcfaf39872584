#pragma once
// What the box tests share: the box and transform arrays, the identity, and
// a box compared corner by corner.
#include <gtest/gtest.h>

#include <array>

namespace krv::testing {

using Box = std::array<float, 6>;
using Twelve = std::array<float, 12>;

inline constexpr Twelve kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

inline void expect_box(const Box& box, const Box& expected, float tolerance = 2e-3F) {
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(box[i], expected[i], tolerance) << i;
}

}  // namespace krv::testing
