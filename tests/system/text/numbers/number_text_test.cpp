/*
 * Checks fixed-text number formatting and parsing through the exact bytes left in a field and the
 * length or truth returned. A formatter blanks the rest of its field, and a value or format word
 * it can't honour becomes a single "/" with length 1. The readers answer false, set the number to
 * zero and leave NAN as the shared status.
 */
#include "system/text/numbers/number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "system/files/keywords.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

TEST(NumberText, IntegerFormOfARealStopsAtTheThirtyTwoBitRange) {
    std::array<char, 12> field{};
    EXPECT_EQ(SYFMTR(3.0e9f, "I", field), 1);
    EXPECT_EQ(view_of(field), "/           ");
    // 2^31 itself does not fit a 32-bit integer either.
    EXPECT_EQ(SYFMTR(2147483648.0f, "IR12", field), 1);
    EXPECT_EQ(view_of(field), "/           ");
    EXPECT_EQ(SYFMTR(-2147483648.0f, "IR12", field), 12);
    EXPECT_EQ(view_of(field), " -2147483648");
    // Floats of this size lie 256 apart, so this is the first one below -2^31, the lowest value
    // that passed above.
    EXPECT_EQ(SYFMTR(-2147483904.0f, "I", field), 1);
    EXPECT_EQ(view_of(field), "/           ");
    EXPECT_EQ(SYFMTR(std::numeric_limits<float>::quiet_NaN(), "I", field), 1);
}

TEST(NumberText, BlankWordsAndReturnedLengths) {
    std::array<char, 10> field{};
    EXPECT_EQ(SYFMTI(-305, "   ", field), 4);
    EXPECT_EQ(view_of(field), "-305      ");
    EXPECT_EQ(SYFMTR(0.5f, "", field), 8);
    EXPECT_EQ(view_of(field), "0.500000  ");
    // With R and no width the number is set against the right end of the field, so the length is
    // all 10 places, not 4.
    EXPECT_EQ(SYFMTR(1.0f, "F2R", field), 10);
    EXPECT_EQ(view_of(field), "      1.00");
    EXPECT_EQ(SYFMTR(1.0f, "Z", field), 1);
    EXPECT_EQ(view_of(field), "/         ");
}

TEST(NumberText, ReadersWantABlankAfterTheNumber) {
    int32_t integer = -1;
    EXPECT_TRUE(TXTTOI("12 ", integer));
    EXPECT_EQ(integer, 12);
    EXPECT_TRUE(TXTTOI("  12", integer));
    EXPECT_EQ(integer, 12);
    set_keyword_status("AOK");
    EXPECT_FALSE(TXTTOI("12a", integer));
    EXPECT_EQ(integer, 0);
    EXPECT_EQ(keyword_status_text(), "NAN");
    EXPECT_FALSE(TXTTOI("9999999999", integer));
    EXPECT_EQ(keyword_status_text(), "NAN");

    float real = -1;
    EXPECT_TRUE(TXTTOR("1.5E+3 ", real));
    EXPECT_EQ(real, 1500.0f);
    EXPECT_FALSE(TXTTOR("1.5/", real));
    EXPECT_EQ(real, 0.0f);
    EXPECT_EQ(keyword_status_text(), "NAN");
    EXPECT_FALSE(TXTTOR("", real));
}

}  // namespace
}  // namespace krv
