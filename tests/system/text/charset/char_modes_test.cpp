/*
 * Checks the multibyte mode word, whose setter answers the previous value and refuses 1 and
 * negative modes, and the in-place case folding of character codes. The fixture puts the mode back
 * to 0 around each test.
 */
#include "system/text/charset/char_modes.h"

#include <vector>

#include "charset_fixture.h"

namespace krv::testing {
namespace {

using CharModes = CharsetTest;

TEST_F(CharModes, ModeWordNeverTakesOne) {
    EXPECT_EQ(UQMBYT(), 0);
    EXPECT_EQ(USMBYT(2), 0);
    EXPECT_EQ(USMBYT(1), 2);  // refused, the previous value answered
    EXPECT_EQ(USMBYT(-3), 2);
    EXPECT_EQ(UQMBYT(), 2);
    EXPECT_TRUE(multibyte_edition());
    EXPECT_EQ(USMBYT(0), 2);
    EXPECT_FALSE(multibyte_edition());
}

TEST_F(CharModes, CaseFoldingCoversTheUpperHalf) {
    struct Case {
        int32_t lower;
        int32_t upper;
    };
    // Each code goes up and back down in the same cell. The distance is 32 for 233 and 201, but 16
    // for 177 and 161, so one fixed offset would not do.
    for (Case c : {Case{97, 65}, {122, 90}, {233, 201}, {224, 192}, {255, 223}, {177, 161}, {176, 160},
                   {191, 175}}) {
        std::vector<int32_t> text{c.lower};
        UPCINT(text);
        EXPECT_EQ(text[0], c.upper) << c.lower;
        LOCINT(text);
        EXPECT_EQ(text[0], c.lower) << c.upper;
    }
    // Codes outside the ranges, the pairs of escapes among them, stay.
    const std::vector<int32_t> upper_stays{0, 64, 91, 96, 123, 159, 175, 192, 256, 12321, -5};
    std::vector<int32_t> text = upper_stays;
    UPCINT(text);
    EXPECT_EQ(text, upper_stays);
    const std::vector<int32_t> lower_stays{0, 64, 91, 96, 123, 159, 176, 224, 256, 12321, -5};
    text = lower_stays;
    LOCINT(text);
    EXPECT_EQ(text, lower_stays);
}

}  // namespace
}  // namespace krv::testing
