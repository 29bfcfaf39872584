// Login lines lose their password before they are kept or shown.
#include <gtest/gtest.h>

#include <string>

#include "database/project/muvo_mrb/command_mask.h"

namespace {

// The mask takes the place of everything after the user name, including blanks before the slash
// and at the end of the line, while the text before it keeps its case and spacing.
TEST(CommandMask, HidesWhateverFollowsTheUserName) {
    struct Case {
        const char* line;
        const char* masked;
    };
    // A slash is not required: in USER SYSTEM secret the third word counts as the password. An
    // empty password is masked too, so the output does not tell whether one was given.
    const Case cases[] = {
        {"USER SYSTEM/secret", "USER SYSTEM/***"},
        {"USER SYSTEM /secret", "USER SYSTEM/***"},
        {"user system/x", "user system/***"},
        {"  USER  SYSTEM/secret  ", "  USER  SYSTEM/***"},
        {"USER SYSTEM secret", "USER SYSTEM/***"},
        {"USER/secret", "USER/***"},
        {"USER /secret", "USER/***"},
        {"USER SYSTEM/", "USER SYSTEM/***"},
        {"USER\tSYSTEM\t/a/b c", "USER\tSYSTEM/***"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(krv::mask_user_line(c.line), c.masked) << c.line;
    }
}

TEST(CommandMask, LeavesOtherLinesAlone) {
    // These lines have nothing after the user name, or their first word is not exactly USER.
    // Trailing blanks alone do not count as a password and are kept.
    const char* const lines[] = {
        "", "   ", "USER", "USER SYSTEM", "USER SYSTEM   ", "USERS SYSTEM/secret",
        "NEW PIPE /P1", "PROJECT ABC", "Q USER SYSTEM/secret",
    };
    for (const char* line : lines) {
        EXPECT_EQ(krv::mask_user_line(line), line) << line;
    }
}

TEST(CommandMask, NeverShowsThePasswordOrItsLength) {
    const std::string short_line = krv::mask_user_line("USER A/p");
    const std::string long_line = krv::mask_user_line("USER A/a-much-longer-password");
    EXPECT_EQ(short_line, long_line);
    EXPECT_EQ(long_line.find("longer"), std::string::npos);
}

}  // namespace
