// The trailing number of spool-number texts: the shared backward scan and
// SPLGSP's reading of it, case by case.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "drawings/spool/spool_number_text.h"
#include "drawings/spool/splnum/spool_number_texts.h"
#include "drawings/spool/splnum/spool_numbering_record.h"

namespace krv {
namespace {

struct TextCase {
    std::string_view text;
    // The scan: found, overflow, value, prefix length.
    bool found;
    bool overflow;
    int32_t value;
    std::size_t prefix;
    // SPLGSP: whether the text ends in a number, and its prefix.
    bool number;
    std::string_view number_prefix;
};

TEST(SpoolNumberText, TrailingNumbersAndPrefixes) {
    const std::vector<TextCase> cases{
        {"AB-012", true, false, 12, 3, true, "AB-"},
        // A sign makes the longer tail negative: the digits are the number.
        {"-5", true, false, 5, 1, true, "-"},
        {"AB-", false, false, 0, 0, false, ""},
        {"AB-0", true, false, 0, 3, true, "AB-"},
        {"   ", false, false, 0, 0, false, ""},
        {"", false, false, 0, 0, false, ""},
        {"X", false, false, 0, 0, false, ""},
        {"P2 17  ", true, false, 17, 3, true, "P2 "},
        {"2147483647", true, false, 2147483647, 0, true, ""},
        // One more than an integer holds: the scan keeps the longest tail
        // that fits, SPLGSP sees no number at all.
        {"2147483648", true, true, 147483648, 1, false, ""},
        {"AB12345678901", true, true, 345678901, 4, false, ""},
        {"5 5", true, false, 5, 2, true, "5 "},
    };
    for (const TextCase& c : cases) {
        const TrailingNumber tail = scan_trailing_number(c.text);
        EXPECT_EQ(tail.found, c.found) << c.text;
        EXPECT_EQ(tail.overflow, c.overflow) << c.text;
        EXPECT_EQ(tail.value, c.value) << c.text;
        if (c.found) {
            EXPECT_EQ(tail.prefix_length, c.prefix) << c.text;
        }
        SpoolNumberText counted{};
        assign_counted(counted, c.text);
        int32_t number = -1;
        SpoolNumberText prefix{};
        EXPECT_EQ(SPLGSP(counted, number, prefix), c.number) << c.text;
        EXPECT_EQ(number, c.number ? c.value : 0) << c.text;
        EXPECT_EQ(counted_string(prefix), c.number_prefix) << c.text;
    }
}

TEST(SpoolNumberText, ARunOfDigitsLongerThanAnyIntegerDoesNotOverflow) {
    const std::string digits(120, '9');
    const TrailingNumber tail = scan_trailing_number(digits);
    EXPECT_TRUE(tail.overflow);
    EXPECT_EQ(tail.value, 999999999);
    EXPECT_EQ(tail.prefix_length, 111U);
}

}  // namespace
}  // namespace krv
