// New master and extract files written through the page layer and read back
// from disk.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "database/kernel/databases/held_page.h"
#include "database/kernel/interface/value_files.h"
#include "database/kernel/sessions/latest_valid_session.h"
#include "kernel_files.h"
#include "platform/os/faults.h"
#include "support/fixed_clock.h"

namespace krv::testing {
namespace {

using NewFiles = KernelFiles;

// The clock is held still and the file is closed before it is read back, so the words compared are
// those on disk and the session's date is known in advance.
TEST_F(NewFiles, AMasterIsFivePagesWithTheCreationWords) {
    const FixedClock clock({2024, 3, 5, 10, 20, 30});
    open_template();
    int32_t token = create("master.db");
    const std::array<int32_t, 3> array{11, 12, 13};
    ASSERT_TRUE(db2_create_master(7, token, 1, -1, -1, kKorv, 0, array, 3)) << db_last_error();
    close(token);

    // Five pages of 512 four-byte words give 5 * 2048 = 10240 bytes: header, bucket page, index
    // table root, claim table root and session page.
    EXPECT_EQ(std::filesystem::file_size(path("master.db")), 10240u);
    const std::vector<int32_t> header = page_of(path("master.db"), 0);
    // Words 14 and 15 are the next reference: 7 + (1 << 13) = 8199 has the database number in its
    // low 13 bits. Word 16 is the length of the creator's array and its values start at word 17,
    // so 11 and 13 stand in 17 and 19 and word 20 stays 0.
    const std::vector<std::pair<int32_t, int32_t>> header_words{
        {0, 0}, {1, 2}, {2, 7}, {3, 1}, {4, 0}, {6, -1}, {8, kKorv}, {9, 3}, {10, 4}, {11, 1},
        {12, 2}, {13, 512}, {14, 8199}, {15, 0}, {16, 3}, {17, 11}, {19, 13}, {20, 0}, {96, 0},
        {97, 0}, {99, -1}, {100, -1}, {101, 0}, {102, 0}, {103, 0}};
    for (const auto& [word, value] : header_words) EXPECT_EQ(header[word], value) << "header word " << word;

    const std::vector<int32_t> bucket = page_of(path("master.db"), 1);
    EXPECT_EQ((std::vector<int32_t>(bucket.begin(), bucket.begin() + 4)), (std::vector<int32_t>{1, -1, 2, 0}));
    for (const auto& [page, table] : {std::pair{2, kDbIndexTable}, std::pair{3, kDbClaimTable}}) {
        const std::vector<int32_t> words = page_of(path("master.db"), page);
        EXPECT_EQ((std::vector<int32_t>(words.begin(), words.begin() + 7)),
                  (std::vector<int32_t>{5, table, 0, 2, 2, 0, 505}));
    }
    const std::vector<int32_t> session = page_of(path("master.db"), 4);
    // Page ids are stored as a page and an extract number: words 5 and 6 are the file's last page,
    // 7 and 8 the index root, 9 and 10 the claim root. The date takes four words: year, month, day
    // * 24 + hour (5 * 24 + 10 = 130) and minute * 60 + second (20 * 60 + 30 = 1230).
    const std::vector<std::pair<int32_t, int32_t>> session_words{
        {0, 3}, {1, -1}, {2, -1}, {3, 1}, {4, -1}, {5, 4}, {6, 1}, {7, 2}, {8, 1}, {9, 3},
        {10, 1}, {11, 1}, {12, 4}, {13, 2024}, {14, 3}, {15, 5 * 24 + 10}, {16, 20 * 60 + 30},
        {30, 2}, {31, 0x54455354}, {32, 0x45520000}, {40, 0}, {199, 0}};
    for (const auto& [word, value] : session_words) EXPECT_EQ(session[word], value) << "session word " << word;
    // Creating a file must not leave its database registered as open.
    EXPECT_FALSE(registered(7, 1));
}

TEST_F(NewFiles, AUserNameStopsBeforeTheComment) {
    // The kernel is ended and started again so that the session page is written under the long
    // user name.
    db5_finish();
    start(std::string(44, 'U'), 42);
    open_template();
    make_master("master.db", 7, 1, 0);
    const std::vector<int32_t> session = page_of(path("master.db"), 4);
    // Word 30 counts the words of the name and the text starts at word 31, four characters to a
    // word. The 44 characters would need 11 words, but nine are kept, 36 characters in words 31 to
    // 39; words 40 and 41 must stay clear of the name.
    EXPECT_EQ(session[30], 9);
    EXPECT_EQ(session[39], 0x55555555);
    EXPECT_EQ(session[40], 0);
    EXPECT_EQ(session[41], 0);
}

TEST_F(NewFiles, TheCreatorsArrayMayHold53Words) {
    open_template();
    // One word more than is passed, so the count argument and not the array's size decides what is
    // stored. The 53 words fill header words 17 to 69, since 17 + 52 = 69.
    const std::vector<int32_t> array(54, 9);
    int32_t token = create("full.db");
    EXPECT_TRUE(db2_create_master(7, token, 1, -1, -1, kKorv, 0, array, 53));
    close(token);
    EXPECT_EQ(page_of(path("full.db"), 0)[69], 9);
}

TEST_F(NewFiles, BadCreationInputIsRefusedAndWritesNothing) {
    open_template();
    make_master("update.db", 7, 1, 0);
    // Longer than the largest count tried, so the refusal of 54 words comes from the limit of 53
    // and not from a short array.
    const std::vector<int32_t> array(60, 0);
    struct Case {
        const char* what;
        int32_t dbno, extno, type, n, code;
    };
    // Numbers end at 8191, the largest value 13 bits hold. Zero and 8192 give different codes for
    // a database, 512 and 547, but the same code 501 for an extract.
    for (const Case& c : {Case{"database 0", 0, 1, kKorv, 0, 512},
                          Case{"database 8192", 8192, 1, kKorv, 0, 547},
                          Case{"extract 0", 7, 0, kKorv, 0, 501},
                          Case{"extract 8192", 7, 8192, kKorv, 0, 501},
                          Case{"54 words", 7, 1, kKorv, 54, 525},
                          Case{"negative count", 7, 1, kKorv, -1, 525},
                          Case{"template not open", 7, 1, name_code("CATA"), 0, 519}}) {
        int32_t token = create("bad.db");
        EXPECT_FALSE(db2_create_master(c.dbno, token, c.extno, -1, -1, c.type, 0, array, c.n)) << c.what;
        EXPECT_EQ(take_error(), c.code) << c.what;
        close(token);
        // The checks must come before the first write: a refused creation leaves the file at zero
        // bytes. Removing it gives the next case a new file.
        EXPECT_EQ(std::filesystem::file_size(path("bad.db")), 0u) << c.what;
        std::filesystem::remove(path("bad.db"));
    }
    int32_t parent = open("update.db", "MODIFY");
    // The third field of Case now holds the parent's extract number instead of a type. The parent
    // has update access in these five cases, yet only the last gives 554, so the number and count
    // checks come before the check of the parent's access.
    for (const Case& c : {Case{"database 0", 0, 2, 1, 0, 512}, Case{"extract 8192", 7, 8192, 1, 0, 501},
                          Case{"parent 0", 7, 2, 0, 0, 513}, Case{"54 words", 7, 2, 1, 54, 525},
                          Case{"update parent", 7, 2, 1, 0, 554}}) {
        int32_t token = create("bad.db");
        EXPECT_FALSE(db2_create_extract(c.dbno, parent, c.type, 0, token, c.extno, 0, array, c.n)) << c.what;
        EXPECT_EQ(take_error(), c.code) << c.what;
        close(token);
        std::filesystem::remove(path("bad.db"));
    }
    for (const int32_t child : {0, -3, 8192}) {
        EXPECT_FALSE(db2_insert_extract(7, parent, 1, child));
        EXPECT_EQ(take_error(), 501);
    }
    close(parent);
    // Refused calls on an open parent must not leave either extract registered.
    EXPECT_FALSE(registered(7, 1));
    EXPECT_FALSE(registered(7, 2));
}

TEST_F(NewFiles, AnExtractCopiesItsParentsSessionAndIsListedOnce) {
    open_template();
    make_master("master.db", 7, 1, 1);
    // The master now has sessions 1 and 2, while the extract is made from session 1, so the test
    // can tell the requested session from the latest.
    append_session(path("master.db"), 1, 2, -1);
    int32_t parent = open("master.db", "MODIFY");
    int32_t token = create("extract.db");
    const std::array<int32_t, 2> array{5, 6};
    ASSERT_TRUE(db_create_extract_db(7, parent, 1, 1, token, 2, 1, array, 2)) << db_last_error();
    close(token);
    // One page fewer than a master: an extract has no index table page of its own, so its claim
    // root is page 2 and its session page is page 3.
    EXPECT_EQ(std::filesystem::file_size(path("extract.db")), 4u * kPageBytes);
    const std::vector<int32_t> header = page_of(path("extract.db"), 0);
    for (const auto& [word, value] : std::vector<std::pair<int32_t, int32_t>>{
             {1, 2}, {2, 7}, {3, 2}, {4, 1}, {5, 1}, {6, 1}, {8, kKorv}, {9, 3}, {10, 3}, {11, 2},
             {12, 0}, {14, 0}, {16, 2}, {17, 5}, {18, 6}, {97, 1}, {99, 0}, {103, 0}}) {
        EXPECT_EQ(header[word], value) << "header word " << word;
    }
    const std::vector<int32_t> session = page_of(path("extract.db"), 3);
    // Words 7 and 8 still name page 2 of extract 1, the parent's index root, while words 9 and 10
    // name the extract's own claim page, page 2 of extract 2.
    for (const auto& [word, value] : std::vector<std::pair<int32_t, int32_t>>{
             {0, 3}, {1, -1}, {3, 1}, {4, 1}, {5, 3}, {6, 2}, {7, 2}, {8, 1}, {9, 2}, {10, 2}, {12, 4}}) {
        EXPECT_EQ(session[word], value) << "session word " << word;
    }

    ASSERT_TRUE(db_insert_extract(7, parent, 1, 2));
    // A child already listed is refused, and the count in word 103 below stays at 1.
    EXPECT_FALSE(db_insert_extract(7, parent, 1, 2));
    EXPECT_EQ(take_error(), 617);
    close(parent);
    const std::vector<int32_t> master = page_of(path("master.db"), 0);
    EXPECT_EQ(master[103], 1);
    EXPECT_EQ(master[104], 2);
    EXPECT_EQ(master[96], 1);

    parent = open("master.db", "MODIFY");
    token = create("missing.db");
    // The parent has sessions 1 and 2 only, so a copy of session 3 is refused with 510.
    EXPECT_FALSE(db2_create_extract(7, parent, 1, 3, token, 3, 0, {}, 0));
    EXPECT_EQ(take_error(), 510);
    close(token);
    close(parent);
}

TEST_F(NewFiles, TheChildListEndsAtThePage) {
    open_template();
    make_master("master.db", 7, 1, 1);
    // The list starts at word 104, so 408 children fill the 512-word page exactly (104 + 408 =
    // 512) and one more would be written past its end.
    poke(path("master.db"), 0, 103, 408);
    int32_t token = open("master.db", "MODIFY");
    EXPECT_FALSE(db2_insert_extract(7, token, 1, 8000));
    EXPECT_EQ(take_error(), 611);
    close(token);
}

TEST_F(NewFiles, AMasterPlacedAboveTakesOverTheOldFilesCounters) {
    open_template();
    make_master("old.db", 7, 1, 1);
    append_session(path("old.db"), 1, 2, -1);
    // A fresh bucket page has 2 and 0 in these words. Other values, 5 and 7 + (2 << 13) = 16391,
    // show below that the new master receives the old file's state and not a fresh one.
    poke(path("old.db"), 1, 2, 5);
    poke(path("old.db"), 1, 3, 7 + (2 << 13));
    int32_t old_token = open("old.db", "MODIFY");
    int32_t token = create("new.db");
    ASSERT_TRUE(db_create_new_master(7, token, 9, old_token, 1, kKorv, {}, 0)) << db_last_error();
    close(token);
    close(old_token);

    const std::vector<int32_t> old_header = page_of(path("old.db"), 0);
    // The old file now names extract 9 as its parent and gives up its counters. If both files kept
    // them, both could hand out the same references.
    EXPECT_EQ(old_header[6], 9);
    EXPECT_EQ(old_header[12], 0);
    EXPECT_EQ(old_header[14], 0);
    EXPECT_EQ(old_header[15], 0);
    EXPECT_EQ(old_header[96], 1);
    const std::vector<int32_t> new_header = page_of(path("new.db"), 0);
    EXPECT_EQ(new_header[4], 1);
    EXPECT_EQ(new_header[12], 2);
    EXPECT_EQ(new_header[14], 8199);
    EXPECT_EQ(new_header[103], 1);
    EXPECT_EQ(new_header[104], 1);
    EXPECT_EQ(new_header[96], 1);
    // Pages 4 and 5 are the old file's two sessions. Both get the link to the new master in word
    // 4, not just the latest one.
    EXPECT_EQ(page_of(path("old.db"), 4)[4], 1);
    EXPECT_EQ(page_of(path("old.db"), 5)[4], 1);
    EXPECT_EQ(page_of(path("old.db"), 1)[2], 2);
    const std::vector<int32_t> new_bucket = page_of(path("new.db"), 1);
    EXPECT_EQ(new_bucket[2], 5);
    EXPECT_EQ(new_bucket[3], 7 + (2 << 13));
    EXPECT_FALSE(registered(7, 1));
    EXPECT_FALSE(registered(7, 9));
}

TEST_F(NewFiles, HeaderItemsThatMayChange) {
    open_template();
    make_master("master.db", 7, 1, 0);
    int32_t token = open("master.db", "MODIFY");
    // The count and the access mode may change and go to header words 98 and 4. The subversion is
    // refused with 507, and the detail names the item.
    ASSERT_TRUE(db_set_nac_count(7, 1, token, 77));
    ASSERT_TRUE(db2_modify_header_page(7, 1, token, kDbAccessItem, 3));
    EXPECT_FALSE(db2_modify_header_page(7, 1, token, kDbSubversionItem, 3));
    EXPECT_EQ(db_error_detail(), "Item name is SUBVER");
    EXPECT_EQ(take_error(), 507);
    close(token);
    EXPECT_EQ(page_of(path("master.db"), 0)[98], 77);
    EXPECT_EQ(page_of(path("master.db"), 0)[4], 3);
    EXPECT_FALSE(registered(7, 1));
}

TEST_F(NewFiles, ADiscFullAtAWriteOfTheNewFileIsReportedOnceAndTheRetryCompletesTheFile) {
    open_template();
    int32_t token = create("master.db");
    // The new file's pages go out in one run.
    os::inject_fault(os::FaultedCall::write, 1, ENOSPC);
    // The result is kept and the faults are cleared before the assertion, because a failing
    // ASSERT_TRUE returns from the test and would leave the fault set for later code.
    const bool made = db2_create_master(7, token, 1, -1, -1, kKorv, 0, {}, 0);
    os::clear_faults();
    ASSERT_TRUE(made) << db_last_error() << " " << db_error_detail();
    // One entry means that the full disc was reported once, for this file. The checks below show
    // that the retry left no gap: five pages, with the first words of pages 2 and 4 as in an
    // undisturbed creation.
    EXPECT_EQ(disc_full_tokens, std::vector<int32_t>{token});
    close(token);
    EXPECT_EQ(std::filesystem::file_size(path("master.db")), 10240u);
    EXPECT_EQ(page_of(path("master.db"), 2)[0], 5);
    EXPECT_EQ(page_of(path("master.db"), 4)[0], 3);
}

}  // namespace
}  // namespace krv::testing
