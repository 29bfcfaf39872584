/*
 * Pins how a text is fitted to a fixed field, padded with blanks or cut, and how each trim clears
 * one end only.
 */
#include "system/text/fixed_text.h"

#include <array>
#include <gtest/gtest.h>

namespace krv {
namespace {

TEST(FixedText, PadsCutsAndTrims) {
    std::array<char, 6> field{};
    put_padded(field, "AB");
    EXPECT_EQ(view_of(field), "AB    ");
    put_padded(field, "ABCDEFGH");
    EXPECT_EQ(view_of(field), "ABCDEF");
    EXPECT_EQ(trim_right("  AB  "), "  AB");
    EXPECT_EQ(trim_left("  AB  "), "AB  ");
    EXPECT_EQ(trim_right("    "), "");
}

}  // namespace
}  // namespace krv
