/*
 * Checks that a failing command line loses its passwords while the column given with it is moved
 * to fit the masked text.
 */
#include <gtest/gtest.h>

#include <string>

#include "database/project/muvo_mrb/failing_line_mask.h"

namespace krv {
namespace {

TEST(FailingLineMask, HidesLoginsAndGluedNamesWithoutTheirLength) {
    // A column after a mask shifts with the text: in A/B C/D E each mask is two characters longer
    // than its letter, so 8 becomes 12. A column inside or past a hidden end falls back to the
    // slash, as 6 becomes 3 in NEW/PASS.
    const struct {
        std::string_view line;
        int32_t column;
        std::string_view masked;
        int32_t moved;
    } cases[] = {
        {"USER SYSTEM/secret", 0, "USER SYSTEM/***", 0},
        {"USR SYSTEM /secret", 4, "USR SYSTEM/***", 4},
        {"us SYSTEM/s", 15, "us SYSTEM/***", 9},
        {"USERX SYSTEM/a-much-longer-secret", 33, "USERX SYSTEM/***", 12},
        {"PROJECT ABC NAME/PASS X", 22, "PROJECT ABC NAME/*** X", 21},
        {"A/B C/D E", 8, "A/*** C/*** E", 12},
        {"NEW/PASS", 6, "NEW/***", 3},
        {"PREV 3/4 =12/345 /E1", 17, "PREV 3/4 =12/345 /E1", 17},
        {"NEXT", 4, "NEXT", 4},
        {"UPDATE X/Y", 0, "UPDATE X/***", 0},
    };
    for (const auto& c : cases) {
        const MaskedLine masked = mask_failing_line(c.line, c.column);
        EXPECT_EQ(masked.text, c.masked) << c.line;
        EXPECT_EQ(masked.column, c.moved) << c.line;
    }
}

TEST(FailingLineMask, TheMaskIsTheSameForPasswordsOfAnyLength) {
    // Covers both ways of masking: a login line, then a name with a glued password.
    EXPECT_EQ(mask_failing_line("USER A/x", 0).text, mask_failing_line("USER A/xxxxxxxxxxxx", 0).text);
    EXPECT_EQ(mask_failing_line("GO A/x", 0).text, mask_failing_line("GO A/xxxxxxxxxxxx", 0).text);
}

}  // namespace
}  // namespace krv
