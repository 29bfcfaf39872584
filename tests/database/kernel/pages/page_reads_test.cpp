/*
 * Checks how a page gets into a frame and what happens when it is about to be changed. A request
 * first looks for the page in memory and reads the file only on a miss; a request that fails
 * returns 0 and leaves no frame taken. Before changing a page, a caller passes its locked frame to
 * db1_update_page, which either lets the page be changed in place or gives the frame a new page
 * id, with the old id still answering the old words. The caller goes on writing through the same
 * buffer in both cases, but must use the id it gets back.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "page_fixture.h"

namespace krv {
namespace {

using testing::page_word;
using testing::pgid;
using PageReads = testing::PageFrames;
using CopyOnWrite = testing::PageFrames;

TEST_F(PageReads, APageIsReadOnceAndThenFoundInItsFrame) {
    open_master(3);
    // Cleared after the file is opened, so that pages read while opening do not count in the
    // totals below.
    db5_control().statistics = Db5Statistics{};
    DbPageBuffer words;
    const int32_t f = db1_get_page(7, pgid(2, 1), 1, 0, words);
    ASSERT_NE(f, 0) << detail();
    ASSERT_EQ(words.size(), 512u);
    EXPECT_EQ(words[0], page_word(1, 2, 0));
    EXPECT_EQ(words[511], page_word(1, 2, 511));

    DbPageBuffer again;
    EXPECT_EQ(db1_get_page(7, pgid(2, 1), 0, 0, again), f);
    // Both buffers look into the same frame; a hit copies nothing. The second request asked for no
    // lock, so the count below is still 1.
    EXPECT_EQ(again.data(), words.data());
    EXPECT_EQ(db5_control().statistics.pages_from_file, 1);
    EXPECT_EQ(db5_control().statistics.pages_from_lookup, 1);

    int32_t locks = -1;
    EXPECT_EQ(db1_is_page_incore(7, pgid(2, 1), locks, again), f);
    EXPECT_EQ(locks, 1);
    EXPECT_TRUE(db1_unlock_page(f));
    // A shared read switches the file and back.
    EXPECT_NE(db1_get_page(7, pgid(3, 1), 0, 1, words), 0) << detail();
    EXPECT_EQ(words[7], page_word(1, 3, 7));
}

// A missing extract number gives 501, and a database or extract that is not open gives 41. Each
// request asks for a lock, so a frame taken before the refusal would stay pinned and show up in
// the free count.
TEST_F(PageReads, RefusedRequestsLeaveNoFrameBehind) {
    open_master(2);
    const int32_t free_frames = db1_get_no_of_free_page_frames();
    DbPageBuffer words;
    struct Case {
        int32_t database, page, extract, code;
        const char* text;
    };
    for (const Case& c : {Case{7, 1, -1, 501, "Extract is -1"}, Case{8, 1, 1, 41, "Dbno is 8,extno is 1"},
                          Case{7, 1, 2, 41, "Dbno is 7,extno is 2"}}) {
        db_clear_error();
        EXPECT_EQ(db1_get_page(c.database, pgid(c.page, c.extract), 1, 0, words), 0);
        EXPECT_EQ(db_last_error(), c.code);
        EXPECT_EQ(detail(), c.text);
    }
    EXPECT_EQ(db1_get_no_of_free_page_frames(), free_frames);
}

// The file holds pages 0 to 2, so page 9 lies past its end. Only the beginning of the error text
// is compared, by way of rfind at position 0, since what follows the file layer's error name is
// left open.
TEST_F(PageReads, AFailedReadGives38NamingTheFileAndKeepsNoFrame) {
    const int32_t token = open_master(2);
    DbPageBuffer words;
    // Beyond the end: refreshed once, then refused.
    EXPECT_EQ(db1_get_page(7, pgid(9, 1), 0, 0, words), 0);
    EXPECT_EQ(db_last_error(), 38);
    EXPECT_EQ(detail().rfind("1GP:Name is " + dir.file("master.db") + ",Dbno is 7,pgid is 9 1,Token is " +
                                 std::to_string(token) + ",Mondra error is EOF",
                             0),
              0u)
        << detail();
    int32_t locks = 0;
    EXPECT_EQ(db1_is_page_incore(7, pgid(9, 1), locks, words), 0);

    db_clear_error();
    os::inject_fault(os::FaultedCall::read, 1, EIO);
    EXPECT_EQ(db1_get_page(7, pgid(2, 1), 1, 0, words), 0);
    EXPECT_EQ(db_last_error(), 38);
    EXPECT_EQ(detail().rfind("1GP:Name is ", 0), 0u);
    // A frame left registered under this id would answer the next request with words that were
    // never read, so the page must not be found after the failure.
    EXPECT_EQ(db1_is_page_incore(7, pgid(2, 1), locks, words), 0);
    // The page reads once the disk answers again.
    db_clear_error();
    EXPECT_NE(db1_get_page(7, pgid(2, 1), 0, 0, words), 0);
    EXPECT_EQ(words[3], page_word(1, 2, 3));
}

TEST_F(PageReads, AFileExtendedByAnotherWriterIsReadAfterARefresh) {
    const int32_t token = open_master(2);
    // Written behind the page layer's back, as another process would.
    std::vector<int32_t> words(512, 77);
    // Records count from 1 and pages from 0, so record 4 is page 3, one past the last page the
    // file had when it was opened.
    ASSERT_TRUE(FHWREC(token, 4, words, 512));
    DbPageBuffer read;
    ASSERT_NE(db1_get_page(7, pgid(3, 1), 0, 0, read), 0) << detail();
    EXPECT_EQ(read[100], 77);
}

// db1_check_page takes a frame number the caller kept from earlier and uses it only if that frame
// still holds the wanted page. The first request took no lock, so the unlock that succeeds shows
// that the check itself added one.
TEST_F(PageReads, ARememberedFrameIsUsedWhileItHoldsThePage) {
    open_master(3);
    DbPageBuffer words;
    const int32_t f = db1_get_page(7, pgid(2, 1), 0, 0, words);
    EXPECT_EQ(db1_check_page(7, pgid(2, 1), f, 1, words), f);
    EXPECT_TRUE(db1_unlock_page(f));
    // Another page, or a frame number that names none, falls back to a read.
    const int32_t g = db1_check_page(7, pgid(3, 1), f, 0, words);
    EXPECT_NE(g, f);
    EXPECT_EQ(words[0], page_word(1, 3, 0));
    // The number is out of range, but page 3 is already in memory, so the answer is the frame g
    // found just before.
    EXPECT_EQ(db1_check_page(7, pgid(3, 1), 99999, 0, words), g);
}

TEST_F(CopyOnWrite, AnUnchangedFilePageMovesToATemporaryPageAndTheFileStays) {
    open_master(3);
    const std::string before = file_bytes("master.db");
    DbPageBuffer words;
    // The lock keeps the frame in place while the page changes its identity; the caller's words
    // stay valid because the frame goes with the new page.
    const int32_t f = db1_get_page(7, pgid(2, 1), 1, 0, words);
    ASSERT_NE(f, 0);
    int32_t moved = -1;
    std::array<int32_t, 2> moved_to{};
    ASSERT_TRUE(db1_update_page(f, moved, moved_to)) << detail();
    EXPECT_EQ(moved, 1);
    // Extract 0 marks a temporary page, so the changed page no longer belongs to the database
    // file.
    EXPECT_EQ(moved_to[1], 0);
    words[5] = -5;
    EXPECT_TRUE(db1_unlock_page(f));

    // The old page id reads the file's words afresh; the file is untouched.
    DbPageBuffer old_words;
    const int32_t g = db1_get_page(7, pgid(2, 1), 0, 0, old_words);
    EXPECT_NE(g, f);
    EXPECT_EQ(old_words[5], page_word(1, 2, 5));
    DbPageBuffer new_words;
    EXPECT_EQ(db1_get_page(7, moved_to, 0, 0, new_words), f);
    EXPECT_EQ(new_words[5], -5);
    EXPECT_EQ(file_bytes("master.db"), before);
}

TEST_F(CopyOnWrite, ATemporaryPageMadeBeforeTheMarkIsCopiedAndKeepsItsOldWords) {
    std::array<int32_t, 2> first{};
    DbPageBuffer words;
    const int32_t f = db1_get_new_page(1, first, words);
    ASSERT_NE(f, 0);
    words[0] = 11;
    int32_t moved = -1;
    std::array<int32_t, 2> same{};
    // Made after the mark: changed in place.
    ASSERT_TRUE(db1_update_page(f, moved, same));
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(same, first);

    // The temporary pages made so far now count as older than the mark, so the next update of one
    // has to preserve its words under the old id. Without the mark the update above left the id
    // unchanged.
    db1_set_temp_page_for_mark();
    std::array<int32_t, 2> copy_id{};
    ASSERT_TRUE(db1_update_page(f, moved, copy_id));
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(copy_id[1], 0);
    EXPECT_NE(copy_id[0], first[0]);
    words[0] = 22;  // the caller's frame is the new page
    EXPECT_TRUE(db1_unlock_page(f));

    DbPageBuffer old_words;
    ASSERT_NE(db1_get_page(0, first, 0, 0, old_words), 0);
    EXPECT_EQ(old_words[0], 11);
    DbPageBuffer new_words;
    EXPECT_EQ(db1_get_page(0, copy_id, 0, 0, new_words), f);
    EXPECT_EQ(new_words[0], 22);
}

// Page 3 is not below the lowest updatable page 2, so direct mode lets it change in place. Leaving
// with 0 writes nothing, so the file still has 1003000 in word 0 while memory has 333. The second
// update must therefore keep a copy of the updated page in memory under its old id, still marked
// as updated; reading the file again would lose the 333.
TEST_F(CopyOnWrite, AnUpdatedFilePageLeftFromDirectModeIsCopiedUnderItsOwnIdentity) {
    open_master(4);
    std::array<int32_t, 2> first_new{5, 1};
    std::array<int32_t, 2> lowest{2, 1};
    ASSERT_TRUE(db1_set_update_db_direct(7, 1, first_new, lowest));
    DbPageBuffer words;
    const int32_t f = db1_get_page(7, pgid(3, 1), 1, 0, words);
    int32_t moved = -1;
    std::array<int32_t, 2> id{};
    ASSERT_TRUE(db1_update_page(f, moved, id));
    EXPECT_EQ(moved, 0);
    words[0] = 333;
    // Direct mode left without writing: the page's only copy is in memory.
    ASSERT_TRUE(db1_unset_update_db_direct(0));
    ASSERT_TRUE(db1_update_page(f, moved, id));
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(id[1], 0);
    EXPECT_TRUE(db1_unlock_page(f));
    DbPageBuffer old_words;
    ASSERT_NE(db1_get_page(7, pgid(3, 1), 0, 0, old_words), 0);
    EXPECT_EQ(old_words[0], 333);
    EXPECT_TRUE(db1_db_pages_are_updated(7));
}

}  // namespace
}  // namespace krv
