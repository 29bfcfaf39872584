// Command lines lose any password before they are kept or shown.
#include <gtest/gtest.h>

#include <string>

#include "system/process/command_mask.h"

namespace krv {
namespace {

TEST(CommandMask, HidesWhateverFollowsTheUserNameOfALogin) {
    struct Case {
        const char* line;
        const char* masked;
    };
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
        {"USERS SYSTEM/secret", "USERS SYSTEM/***"},
        {"us SYSTEM secret", "us SYSTEM/***"},
    };
    for (const Case& c : cases) EXPECT_EQ(mask_command_line(c.line), c.masked) << c.line;
}

TEST(CommandMask, HidesALoginLaterOnTheLine) {
    const struct {
        const char* line;
        const char* masked;
    } cases[] = {
        {"Q USER SYSTEM/secret", "Q USER SYSTEM/***"},
        {"PROJECT ABC USER SYSTEM/secret", "PROJECT ABC USER SYSTEM/***"},
        {"PROJECT ABC user SYSTEM  /secret NEXT", "PROJECT ABC user SYSTEM/***"},
        {"Q uSeR SYSTEM/secret", "Q uSeR SYSTEM/***"},
        {"Q USER SYSTEM ACCESS USER A/b", "Q USER SYSTEM ACCESS USER A/***"},
        // Several lines handed over at once: each line is masked.
        {"REC ONE\nUSER SYSTEM/secret", "REC ONE\nUSER SYSTEM/***"},
        {"$M a/b.mac\nus X y\nQ USER A /p\n", "$M a/b.mac\nus X/***\nQ USER A/***\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(mask_command_line(c.line), c.masked) << c.line;
}

TEST(CommandMask, LeavesCommandsWithoutPasswordsAlone) {
    // These have to come back character for character, trailing blanks included. USERS, which
    // counts as a login at the start of a line, does not count as one in "Q USERS A/B".
    const char* const lines[] = {
        "",
        "   ",
        "USER",
        "USER SYSTEM",
        "USER SYSTEM   ",
        "NEW PIPE /P1",
        "PROJECT ABC",
        "Q OWNER OF /S1/Z1",
        "PREV 3/4 =12/345 /E1",
        "$M/macros/start.mac",
        "ALPHA LOG /tmp/alpha.log",
        // Names written with a slash that are no password.
        "$M data/sample/zeklib/reportboxes.mac",
        "COMPARE REFERENCE TEAM/SCHEM",
        "Q COMPARE REFERENCE TEAM/SCHEM FULL",
        "PROJECT ABC NAME/PASS X",
        "A/B C/D E",
        "UPDATE X/Y",
        "Q USER SYSTEM ACCESS",
        "Q USERS A/B",
    };
    for (const char* line : lines) EXPECT_EQ(mask_command_line(line), line) << line;
}

TEST(CommandMask, AColumnMovesWithTheMask) {
    // A column before the password stays where it is; one behind the slash moves back onto it, so
    // that it does not give the password's length away. In "Q USER A/secret" column 12 becomes 8,
    // the place of the slash. On lines without a mask the column is held between 0 and the line's
    // length: for "NEXT", 9 becomes 4 and -2 becomes 0.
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
        {"Q USER A/secret", 4, "Q USER A/***", 4},
        {"Q USER A/secret", 12, "Q USER A/***", 8},
        {"A/B C/D E", 8, "A/B C/D E", 8},
        {"PREV 3/4 =12/345 /E1", 17, "PREV 3/4 =12/345 /E1", 17},
        {"NEXT", 4, "NEXT", 4},
        {"NEXT", 9, "NEXT", 4},
        {"NEXT", -2, "NEXT", 0},
        {"  us", 7, "  us", 4},
    };
    for (const auto& c : cases) {
        const MaskedLine masked = mask_command_line(c.line, c.column);
        EXPECT_EQ(masked.text, c.masked) << c.line;
        EXPECT_EQ(masked.column, c.moved) << c.line;
    }
}

TEST(CommandMask, NeverShowsThePasswordOrItsLength) {
    // Each pair differs in nothing but the password, so equal results mean that the mask has a
    // fixed width.
    for (const auto& [short_line, long_line] : {std::pair{"USER A/p", "USER A/a-much-longer-password"},
                                                std::pair{"Q USER A/x", "Q USER A/xxxxxxxxxxxx"}}) {
        EXPECT_EQ(mask_command_line(short_line), mask_command_line(long_line));
    }
    const std::vector<int32_t> words{'U', 'S', 'E', 'R', ' ', 'A', '/', 'p'};
    // The words hold one character code each. The result can be longer than the input: 8 words go
    // in here and 10 come out.
    const std::vector<int32_t> masked = mask_command_words(words);
    EXPECT_EQ(std::string(masked.begin(), masked.end()), "USER A/***");
}

// The quick check before the mask lets no line through that the mask would
// change, over lines made of the pieces the mask looks at.
TEST(CommandMask, TheQuickCheckPassesNoLineTheMaskChanges) {
    // The 17 pieces make 17 * 17 * 17 = 4913 lines. The first two are joined without a blank and
    // the third with one, so login words turn up both on their own and grown together with other
    // text.
    const std::string_view pieces[] = {"USER", "us", "U", "NAME/PASS", "/S1/Z1", "3/4", "=12/345", "A/ B", "X/",
                                       "$M/m", "!a[!k]", "INT(!i / 1000)", " ", "\t", "/***", "Q/x", "Q USER"};
    int32_t checked = 0;
    for (const std::string_view a : pieces) {
        for (const std::string_view b : pieces) {
            for (const std::string_view c : pieces) {
                const std::string line = std::string(a) + std::string(b) + " " + std::string(c);
                // Only this direction matters: a line flagged without need costs a run of the
                // mask, while a missed one would show its password.
                if (!command_line_may_hide(line)) {
                    EXPECT_EQ(mask_command_line(line), line) << line;
                    ++checked;
                }
            }
        }
    }
    // Without this the loop would also pass if the quick check flagged every line and nothing was
    // compared.
    EXPECT_GT(checked, 0);
    EXPECT_FALSE(command_line_may_hide("!k = !i - INT(!i / 1000) * 1000 + 1"));
    EXPECT_TRUE(command_line_may_hide("  usER SYSTEM/secret"));
    EXPECT_TRUE(command_line_may_hide("Q USER A/x"));
    // Slashes alone do not raise the flag.
    EXPECT_FALSE(command_line_may_hide("$M data/sample/zeklib/reportboxes.mac"));
}

}  // namespace
}  // namespace krv
