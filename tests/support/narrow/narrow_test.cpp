// Checked narrowing: values that fit pass unchanged, any other throws.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "support/narrow.h"

namespace krv {
namespace {

TEST(Narrow, ValuesThatFitPassAndOthersThrow) {
    constexpr auto kMax = std::numeric_limits<int32_t>::max();
    // Also proves that narrow can run at compile time.
    static_assert(narrow<int32_t>(std::size_t{0}) == 0);
    EXPECT_EQ(narrow<int32_t>(std::size_t{kMax}), kMax);
    EXPECT_EQ(narrow<int32_t>(int64_t{-5}), -5);
    EXPECT_EQ(narrow<int32_t>(int64_t{std::numeric_limits<int32_t>::min()}), std::numeric_limits<int32_t>::min());
    EXPECT_THROW(narrow<int32_t>(std::size_t{kMax} + 1), std::out_of_range);
    // A plain cast would typically turn this into -1, a plausible int32_t.
    EXPECT_THROW(narrow<int32_t>(std::numeric_limits<std::size_t>::max()), std::out_of_range);
    // Widened before subtracting, since the subtraction would overflow in int32_t.
    EXPECT_THROW(narrow<int32_t>(int64_t{std::numeric_limits<int32_t>::min()} - 1), std::out_of_range);
    // Casting gives 4294967295, which converts back to -1, so a round-trip comparison alone would
    // miss the lost sign.
    EXPECT_THROW(narrow<uint32_t>(-1), std::out_of_range);
}

}  // namespace
}  // namespace krv
