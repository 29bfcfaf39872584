// The dead-users file as the error exit writes it, and what GTDEAD makes of
// it, bad lines included.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "database/project/sysdblib/session_slots.h"
#include "slot_project.h"
#include "support/temp_dir.h"
#include "support/texts.h"

namespace krv::testing {
namespace {

TEST(DeadUserLine, TakesTheIdentifierReferenceAndSlotAfterTheFirstLateColon) {
    struct Case {
        std::string line;
        // What the function returns: false ends the reading of the whole file. entry is the flag
        // it sets beside that, so true with a false entry means that this line is dropped and the
        // next one is still read.
        bool goes_on;
        bool entry;
        std::string identifier;
        ElementWords reference;
        int32_t slot;
    };
    // 5 characters and 45 more make 50, the longest identifier accepted. The last row adds an x,
    // and at 51 characters the line gives no entry.
    const std::string host_50 = "1a2b-" + std::string(45, 'h');
    // Counted from 1, the colons of the time stand at 10 and 13 and the one after joe at 20, so
    // the identifier starts at 21. The reference may be parted by a slash or a blank and may be
    // negative, but the slot must be above zero. 99999999999 does not fit a 32-bit word, and 3x is
    // not a number, so both lines are dropped.
    const Case cases[] = {
        {"15 Mar 10:30:07 joe:1a2b-host 1234/5678 3 krv ERROR", true, true, "1a2b-host", {1234, 5678}, 3},
        {"15 Mar 10:30:07 joe:1a2b-host 1234 5678 3", true, true, "1a2b-host", {1234, 5678}, 3},
        {"15 Mar 10:30:07 joe:" + host_50 + " -1/2 12", true, true, host_50, {-1, 2}, 12},
        // A colon in the time does not count: only one at character 17 on.
        {"15 Mar 10:30:07", false, false, "", {}, 0},
        {"no colon anywhere in this line", false, false, "", {}, 0},
        {"", false, false, "", {}, 0},
        {"15:Mar 10 30 07 joe", false, false, "", {}, 0},
        {"15 Mar 10:30:07 joe:1a2b-host 1234/5678 0", true, false, "", {}, 0},
        {"15 Mar 10:30:07 joe:1a2b-host 1234/5678 -4", true, false, "", {}, 0},
        {"15 Mar 10:30:07 joe:1a2b-host x/5678 3", true, false, "", {}, 0},
        {"15 Mar 10:30:07 joe:1a2b-host 1234/5678", true, false, "", {}, 0},
        {"15 Mar 10:30:07 joe:1a2b-host 99999999999/1 3", true, false, "", {}, 0},
        {"15 Mar 10:30:07 joe:1a2b-host 1234/5678 3x", true, false, "", {}, 0},
        {"15 Mar 10:30:07 joe: 1234/5678 3", true, false, "", {}, 0},
        {"15 Mar 10:30:07 joe:" + host_50 + "x 1/2 3", true, false, "", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        DeadSession entry;
        // Starts true, so a call that left the flag alone would fail the rows without an entry.
        bool entry_read = true;
        EXPECT_EQ(read_dead_user_line(c.line, entry, entry_read), c.goes_on);
        EXPECT_EQ(entry_read, c.entry);
        // Without an entry the contents of the struct are not checked.
        if (!c.entry) continue;
        EXPECT_EQ(entry.identifier, c.identifier);
        EXPECT_EQ(entry.reference, c.reference);
        EXPECT_EQ(entry.slot, c.slot);
    }
}

class DeadUsersFile : public SlotProject {
protected:
    // GTDEAD is given no path; it finds the file here in the macro folder.
    std::filesystem::path file() const { return std::filesystem::path(macro_folder()) / "dead_users"; }
};

TEST_F(DeadUsersFile, NoFileIsNoDeadUser) {
    // Three old entries show that the caller's vector is emptied even when there is no file. The
    // result is nonzero here and also in the tests below that do read entries, so it does not tell
    // the two apart.
    std::vector<DeadSession> entries(3);
    EXPECT_NE(GTDEAD(entries), 0);
    EXPECT_TRUE(entries.empty());
}

// The 10000-character identifier and the slot of zero are dropped and do not count towards the 45.
// The bin and zero lines take two places, which leaves 43 for id1 to id43. The file goes although
// most of its lines were never returned.
TEST_F(DeadUsersFile, BadLinesAreDroppedAtMost45AreReadAndTheFileGoes) {
    std::string text = "15 Mar 10:30:07 joe:" + std::string(10'000, 'a') + " 1/2 3\n";
    text += "15 Mar 10:30:07 joe:bin\x01\x7f\xff 1/2 3\n";
    // The length is needed because the text holds a zero byte, at which a plain literal would end:
    // 20 characters up to the colon, 5 for the identifier with its zero byte, 6 for the numbers
    // and 1 for the newline make 32.
    text += std::string("15 Mar 10:30:07 joe:zero\0 1/2 3\n", 32);
    text += "15 Mar 10:30:07 joe:slot-zero 1/2 0\n";
    for (int i = 1; i <= 1000; ++i) text += "15 Mar 10:30:07 joe:id" + std::to_string(i) + " 1/2 " + std::to_string(i) + "\n";
    write_whole_file(file(), text);

    std::vector<DeadSession> entries;
    EXPECT_NE(GTDEAD(entries), 0);
    ASSERT_EQ(entries.size(), 45u);
    EXPECT_EQ(entries.front().identifier, "bin\x01\x7f\xff");
    EXPECT_EQ(entries[1].identifier, std::string("zero\0", 5));
    EXPECT_EQ(entries[2].identifier, "id1");
    EXPECT_EQ(entries.back().identifier, "id43");
    EXPECT_FALSE(std::filesystem::exists(file()));
}

// The third line is good but is never reached. The entry read before the broken line is kept, and
// the file is still removed.
TEST_F(DeadUsersFile, ALineWithoutAColonEndsTheReading) {
    write_whole_file(file(), "15 Mar 10:30:07 joe:one 1/2 3\nbroken line\n15 Mar 10:30:07 joe:two 1/2 4\n");
    std::vector<DeadSession> entries;
    EXPECT_NE(GTDEAD(entries), 0);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].identifier, "one");
    EXPECT_FALSE(std::filesystem::exists(file()));
}

}  // namespace
}  // namespace krv::testing
