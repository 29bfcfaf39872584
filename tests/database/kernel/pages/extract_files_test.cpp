/*
 * Tests how files are registered under a pair of database and extract number, and how their access
 * mode is switched. Opening a file compares its header page with what the caller asks for and, if
 * they agree, enters its token in a table; later calls find the file there by its pair. Failures
 * are read from the kernel's last error and its detail text, so the tests clear the error between
 * steps.
 */
#include <gtest/gtest.h>

#include "page_fixture.h"
#include "support/child_process.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

using testing::HeaderFields;
using testing::pgid;
using ExtractFiles = testing::PageFrames;

TEST_F(ExtractFiles, AFileIsTakenOnlyWhenItsHeaderPageFits) {
    // The fields are written to the file's header page; database, extract and parent are what the
    // caller asks for. Code 0 means the file is taken.
    struct Case {
        const char* name;
        HeaderFields fields;
        int32_t database, extract, parent, code;
        const char* text;
    };
    // A parent of -1 accepts whatever the header holds, so the second row passes although its
    // header says 1, while asking for 4 is refused with 513. A wrong version and a wrong page size
    // share code 511 and give no detail.
    const Case cases[] = {
        {"good", {7, 2, 1, 2, 512}, 7, 2, 1, 0, ""},
        {"any parent", {7, 2, 1, 2, 512}, 7, 2, -1, 0, ""},
        {"database", {7, 1, -1, 2, 512}, 8, 1, -1, 512, "Dbno being opened is 8,dbno on page0 is 7"},
        {"extract", {7, 1, -1, 2, 512}, 7, 3, -1, 501, "Extno being opened is 3,extno on page0 is 1"},
        {"parent", {7, 2, 1, 2, 512}, 7, 2, 4, 513, "Dbno is 7,extno is 2"},
        {"version", {7, 1, -1, 3, 512}, 7, 1, -1, 511, ""},
        {"page size", {7, 1, -1, 2, 1024}, 7, 1, -1, 511, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db_clear_error();
        const int32_t token = make_file(std::string(c.name) + ".db", 2, c.fields);
        EXPECT_EQ(db1_open_extract_file(c.database, c.extract, token, c.parent), c.code == 0);
        EXPECT_EQ(db_last_error(), c.code);
        EXPECT_EQ(detail(), c.text);
        int32_t registered = 0;
        db_clear_error();
        EXPECT_EQ(db1_get_token(c.database, c.extract, registered), c.code == 0);
        if (c.code == 0) {
            EXPECT_EQ(registered, token);
            // Frees the pair for the next row: the first two rows both register database 7,
            // extract 2, and a pair already in the table is refused.
            EXPECT_TRUE(db1_unset_token(c.database, c.extract));
        } else {
            // Nothing of the refused file stays in the frames.
            int32_t locks = 0;
            DbPageBuffer words;
            EXPECT_EQ(db1_is_page_incore(c.database, pgid(0, c.extract), locks, words), 0);
        }
    }
    db_clear_error();
    // A file that cannot be read is not registered either.
    int32_t empty = 0;
    // The new file has no pages written to it, so there is no header page to read.
    ASSERT_TRUE(FHFIND(dir.file("empty.db"), "NEW,MODIFY", testing::kBlocks, empty));
    EXPECT_FALSE(db1_open_extract_file(7, 1, empty, -1));
    EXPECT_EQ(db_last_error(), 38);
    int32_t registered = 0;
    EXPECT_FALSE(db1_get_token(7, 1, registered));
}

TEST_F(ExtractFiles, TheTokenTableGrowsAndRefusesAPairTwice) {
    // Each token is 100 plus the extract number, so 145 for extract 45 shows that the right entry
    // is found after the table has filled.
    for (int32_t e = 1; e <= 45; ++e) ASSERT_TRUE(db1_set_token(3, e, 100 + e)) << e;
    int32_t token = 0;
    ASSERT_TRUE(db1_get_token(3, 45, token));
    EXPECT_EQ(token, 145);
    EXPECT_FALSE(db1_set_token(3, 45, 9));
    EXPECT_EQ(db_last_error(), 42);
    EXPECT_EQ(detail(), "Dbno is 3");
    // Behind a freed entry the pair is still found.
    db_clear_error();
    ASSERT_TRUE(db1_unset_token(3, 2));
    // Extract 30 was entered after the freed extract 2, so a search that stopped at the gap would
    // miss it and enter the pair a second time.
    EXPECT_FALSE(db1_set_token(3, 30, 9));
    EXPECT_EQ(db_last_error(), 42);
    db_clear_error();
    ASSERT_TRUE(db1_set_token(4, 1, 9));
    ASSERT_TRUE(db1_unset_tokens_for_db(3));
    EXPECT_FALSE(db1_get_token(3, 1, token));
    EXPECT_EQ(db_last_error(), 41);
    EXPECT_EQ(detail(), "Dbno is 3,extno is 1");
    db_clear_error();
    // Nothing of database 3 is left, so a second removal is refused, while the entry of database 4
    // below is untouched.
    EXPECT_FALSE(db1_unset_tokens_for_db(3));
    EXPECT_EQ(detail(), "Dbno is 3");
    db_clear_error();
    EXPECT_TRUE(db1_get_token(4, 1, token));
}

TEST_F(ExtractFiles, TheFileModesSwitchThroughTheFileLayer) {
    const int32_t token = open_master(2);
    auto mode = [&] {
        std::array<char, 16> answer{};
        FHFKEY(token, "MODE", answer);
        return std::string(trim_right(view_of(answer)));
    };
    struct Case {
        int32_t mode;
        const char* name;
    };
    // MODIFY comes last because the flush after the loop needs a writable file; in READ it is
    // refused with 579, as the end of this test shows.
    for (const Case& c : {Case{2, "QSREAD"}, Case{0, "READ"}, Case{1, "QXMODIFY"}, Case{3, "MODIFY"}}) {
        ASSERT_TRUE(db1_switch_mode(c.mode, 7, 1)) << detail();
        EXPECT_EQ(mode(), c.name);
    }
    EXPECT_TRUE(db1_flush(7, 1)) << detail();
    EXPECT_TRUE(db1_refresh(7, 1)) << detail();
    // A file found without sharing takes no locked mode.
    int32_t plain = make_file("plain.db", 1, {7, 2, 1, 2, 512});
    ASSERT_TRUE(FHLOSE(plain, "KEEP"));
    ASSERT_TRUE(FHFIND(dir.file("plain.db"), "OLD,MODIFY", testing::kBlocks, plain));
    ASSERT_TRUE(db1_open_extract_file(7, 2, plain, 1)) << detail();
    EXPECT_FALSE(db1_switch_mode(2, 7, 2));
    EXPECT_EQ(db_last_error(), 401);
    // Searching backwards from position 0 can match only at the start, so this compares the
    // beginning of the text and leaves open what follows the error name.
    EXPECT_EQ(detail().rfind("1SM:Name is " + dir.file("plain.db") + ",Dbno is 7,extno is 2,Token is " +
                                 std::to_string(plain) + ",Mondra error is AMI",
                             0),
              0u)
        << detail();
    // Refused for its mode, not because another process holds it.
    EXPECT_FALSE(db_error_file_in_use());
    db_clear_error();

    // Extract 5 was never registered, so the token lookup fails with 41 before any mode is tried.
    EXPECT_FALSE(db1_switch_mode(2, 7, 5));
    EXPECT_EQ(db_last_error(), 41);
    db_clear_error();
    // A file that is read only cannot be flushed.
    ASSERT_TRUE(db1_switch_mode(0, 7, 1));
    EXPECT_FALSE(db1_flush(7, 1));
    EXPECT_EQ(db_last_error(), 579);
    EXPECT_EQ(detail().rfind("1F:Name is " + dir.file("master.db") + ",Dbno is 7,extno is 1,Token is ", 0), 0u)
        << detail();
}

// A refusal that lasts as long as another process holds the file for plain
// modification, which may be a whole session: the file stays open as it was,
// and the switch succeeds once the other process lets go.
TEST_F(ExtractFiles, ExclusiveModificationRefusedWhileAnotherProcessHoldsTheFileLeavesItAsItWas) {
    const int32_t token = open_master(2);
    ASSERT_TRUE(db1_switch_mode(kDbModeRead, 7, 1)) << detail();
    // The child signals holding once it has the file open and keeps it until done arrives, so the
    // refused switch is sure to fall within that time.
    testing::Handshake holding;
    testing::Handshake done;
    testing::Child holder([&] {
        int32_t other = 0;
        FAIL_CHILD_IF(!FHFIND(dir.file("master.db"), "OLD,SHARED,MODIFY", testing::kBlocks, other), 2);
        FAIL_CHILD_IF(!holding.signal() || !done.wait(), 3);
        return 0;
    });
    ASSERT_TRUE(holding.wait());
    EXPECT_FALSE(db1_switch_mode(kDbModeExclusiveModify, 7, 1));
    EXPECT_EQ(db_last_error(), 401);
    EXPECT_TRUE(db_error_file_in_use()) << detail();
    EXPECT_EQ(db1_token_mode(token), "READ");
    // The file must still be readable after the refusal, not merely report its old mode.
    DbPageBuffer words;
    EXPECT_NE(db1_get_page(7, pgid(2, 1), 0, 0, words), 0) << detail();
    EXPECT_EQ(words[3], testing::page_word(1, 2, 3));

    ASSERT_TRUE(done.signal());
    // Waiting for the child to end makes sure that it has let go of the file before the switch is
    // tried again.
    EXPECT_EQ(holder.wait(), 0);
    db_clear_error();
    EXPECT_TRUE(db1_switch_mode(kDbModeExclusiveModify, 7, 1)) << detail();
}

}  // namespace
}  // namespace krv
