/*
 * Checks when and in what order changed pages reach their files. Page p belongs in block p + 1,
 * and a file may not be left with a gap, so writing one page can write those below it first.
 * Temporary pages go to the work file; pages of a database file go out through db1_write_page only
 * in direct mode, which db1_set_update_db_direct begins and db1_unset_update_db_direct ends,
 * writing what is left when given 1. The tests compare file sizes and words taken straight from
 * the bytes on disk, and the last ones make the disk itself fail.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "database/kernel/control/kernel_control.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/pages/frame_table.h"
#include "page_fixture.h"
#include "support/child_process.h"

namespace krv {
namespace {

using testing::page_word;
using testing::pgid;
using GapFreeWrites = testing::PageFrames;
using DirectMode = testing::PageFrames;
using WriteFailures = testing::PageFrames;
using AlignedRuns = testing::PageFrames;

// Word w of block b (from 1) of a file's bytes, most significant byte first.
int32_t file_word(const std::string& bytes, int32_t block, int32_t w) {
    // A block is 512 words of 4 bytes, so word 0 of block 3 starts at byte (2 * 512 + 0) * 4 =
    // 4096.
    const std::size_t at = (static_cast<std::size_t>(block - 1) * 512 + static_cast<std::size_t>(w)) * 4;
    uint32_t word = 0;
    // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
    // bytes already collected.
    for (std::size_t i = 0; i < 4; ++i) word = (word << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<int32_t>(word);
}

// Temporary pages 0 to count - 1, word 0 of each its number plus 100.
std::vector<int32_t> new_pages(int32_t count) {
    std::vector<int32_t> frames;
    for (int32_t p = 0; p < count; ++p) {
        std::array<int32_t, 2> id{};
        DbPageBuffer words;
        const int32_t f = db1_get_new_page(0, id, words);
        EXPECT_EQ(id[0], p);
        words[0] = p + 100;
        frames.push_back(f);
    }
    return frames;
}

TEST_F(GapFreeWrites, ATemporaryPageBeyondTheEndWritesThePagesBelowFirst) {
    const std::vector<int32_t> frames = new_pages(6);
    ASSERT_TRUE(db1_write_page(frames[0]));
    ASSERT_TRUE(db1_write_page(frames[1]));
    EXPECT_EQ(file_bytes(work_file).size(), 2u * 2048);
    // Page 3 is no longer in memory: its block is written as zeros.
    db1_lose_given_page(0, pgid(3, 0));
    // With two blocks in the file, writing page 5 first has to put pages 2, 3 and 4 in place. That
    // gives six blocks, with 102 for page 2 in block 3 and zeros for the lost page 3 in block 4.
    ASSERT_TRUE(db1_write_page(frames[5])) << detail();
    const std::string bytes = file_bytes(work_file);
    ASSERT_EQ(bytes.size(), 6u * 2048);
    EXPECT_EQ(file_word(bytes, 3, 0), 102);
    EXPECT_EQ(file_word(bytes, 4, 0), 0);
    EXPECT_EQ(file_word(bytes, 5, 0), 104);
    EXPECT_EQ(file_word(bytes, 6, 0), 105);

    // A later reading of a written page comes from the file.
    db1_init_temp_pages();
    DbPageBuffer words;
    ASSERT_NE(db1_get_page(0, pgid(4, 0), 0, 0, words), 0) << detail();
    EXPECT_EQ(words[0], 104);
}

TEST_F(DirectMode, NewPagesGoToTheEndOfTheDirectFileWithoutGaps) {
    open_master(4);
    const std::array<int32_t, 2> first_new{5, 1};
    const std::array<int32_t, 2> lowest{5, 1};
    ASSERT_TRUE(db1_set_update_db_direct(7, 1, first_new, lowest));
    // Direct mode is already on, and a second request is refused with 502 even when it names the
    // same file and pages.
    EXPECT_FALSE(db1_set_update_db_direct(7, 1, first_new, lowest));
    EXPECT_EQ(db_last_error(), 502);
    db_clear_error();

    std::array<int32_t, 2> id5{}, id6{};
    DbPageBuffer words5, words6;
    // In direct mode a new page takes the next number of the database file instead of a temporary
    // one. The file ends at page 4, so the first two are 5 and 6.
    ASSERT_NE(db1_get_new_page(0, id5, words5), 0);
    const int32_t f6 = db1_get_new_page(0, id6, words6);
    EXPECT_EQ(id5, pgid(5, 1));
    EXPECT_EQ(id6, pgid(6, 1));
    EXPECT_EQ(db1_return_last_page(), 6);
    words5[0] = 55;
    words6[0] = 66;
    // Only page 6 is asked for, but page 5 lies below it and is not in the file yet, so both are
    // written and the size goes from 5 to 7 blocks.
    ASSERT_TRUE(db1_write_page(f6)) << detail();
    std::string bytes = file_bytes("master.db");
    ASSERT_EQ(bytes.size(), 7u * 2048);
    EXPECT_EQ(file_word(bytes, 6, 0), 55);
    EXPECT_EQ(file_word(bytes, 7, 0), 66);

    // A page of the file below the lowest updatable one moves to a new page;
    // a temporary page is saved as the next one.
    DbPageBuffer words2;
    const int32_t f2 = db1_get_page(7, pgid(2, 1), 0, 0, words2);
    int32_t moved = 0;
    std::array<int32_t, 2> id{};
    ASSERT_TRUE(db1_update_page(f2, moved, id));
    EXPECT_EQ(moved, 1);
    // Page 2 lies below the lowest updatable page 5, so its change goes to page 7, the next free
    // number. The original in block 3 keeps its words, as the last check shows.
    EXPECT_EQ(id, pgid(7, 1));
    ASSERT_TRUE(db1_unset_update_db_direct(1)) << detail();
    EXPECT_FALSE(db1_db_pages_are_updated(7));
    bytes = file_bytes("master.db");
    ASSERT_EQ(bytes.size(), 8u * 2048);
    EXPECT_EQ(file_word(bytes, 8, 9), page_word(1, 2, 9));
    EXPECT_EQ(file_word(bytes, 3, 9), page_word(1, 2, 9));
}

// Unlike a lost temporary page, a lost page of a database file is not replaced by zeros: the write
// of page 6 is refused with 505 and the file stays at its 5 blocks.
TEST_F(DirectMode, APageAboveAMissingOneIsNotWritten) {
    open_master(4);
    const std::array<int32_t, 2> first_new{5, 1};
    ASSERT_TRUE(db1_set_update_db_direct(7, 1, first_new, first_new));
    std::array<int32_t, 2> id{};
    DbPageBuffer words;
    db1_get_new_page(0, id, words);
    const int32_t f6 = db1_get_new_page(0, id, words);
    db1_lose_pages(7, 1, 5, 5);
    EXPECT_FALSE(db1_write_page(f6));
    EXPECT_EQ(db_last_error(), 505);
    EXPECT_EQ(file_bytes("master.db").size(), 5u * 2048);

    // Outside direct mode a file page cannot be written at all.
    db_clear_error();
    ASSERT_TRUE(db1_unset_update_db_direct(0));
    EXPECT_FALSE(db1_write_page(f6));
    EXPECT_EQ(db_last_error(), 503);
    EXPECT_EQ(detail(), "Dbno is 7");
}

// db1_write_db_page puts a page back in its own block without direct mode, where db1_write_page
// would refuse a file page with 503. The changed header word must be in block 1 right after the
// call.
TEST_F(DirectMode, RewritingInPlaceNeedsOnlyTheToken) {
    open_master(3);
    DbPageBuffer words;
    const int32_t f = db1_get_page(7, pgid(0, 1), 0, 0, words);
    words[db_header::kLastWriter] = 42;
    ASSERT_TRUE(db1_write_db_page(f)) << detail();
    EXPECT_EQ(file_word(file_bytes("master.db"), 1, db_header::kLastWriter), 42);
}

// Runs end where the file's runs of 64 pages end, the short way; the long
// way counts 64 pages from the run's first. Either way every page reaches its
// own block.
TEST_F(AlignedRuns, AnEvictedPagesRunEndsAtTheBoundaryOfItsRunOfTheFile) {
    for (const bool aligned : {true, false}) {
        SCOPED_TRACE(aligned);
        db_set_kernel_shortcuts(aligned);
        // Each pass needs a new temporary file, since the expected sizes count from an empty one
        // and new_pages expects page 0 first.
        db1_finish();
        start(100);
        const std::vector<int32_t> frames = new_pages(70);
        ASSERT_TRUE(db1_write_page(frames[0]));
        ASSERT_TRUE(db1_write_page(frames[1]));
        ASSERT_TRUE(db1_write_page_and_run(frames[20])) << detail();
        const std::string bytes = file_bytes(work_file);
        // Pages 0 and 1 are already written, so the run around page 20 begins at page 2. The short
        // way stops at page 63, the end of the file's first run, giving 64 blocks; the long way
        // writes 64 pages, 2 to 65, giving 66.
        ASSERT_EQ(bytes.size(), (aligned ? 64u : 66u) * 2048);
        for (int32_t p = 0; p < static_cast<int32_t>(bytes.size() / 2048); ++p) {
            EXPECT_EQ(file_word(bytes, p + 1, 0), p + 100);
        }
    }
    // The loop ends with the shortcuts off, so they are turned on again here.
    db_set_kernel_shortcuts(true);
}

TEST_F(AlignedRuns, ReassignedPagesGoToTheFileWhenTheirRunOfTheFileIsFull) {
    db1_finish();
    // 100 frames leave room for the 72 temporary pages next to pages of the master file, so no
    // page is written early just because its frame was needed.
    start(100);
    open_master(61);
    // Made before direct mode begins, so that they are temporary pages; afterwards they would get
    // numbers of the database file at once.
    const std::vector<int32_t> frames = new_pages(72);
    const std::array<int32_t, 2> first_new{62, 1};
    ASSERT_TRUE(db1_set_update_db_direct(7, 1, first_new, first_new));
    // Gives temporary pages from up to but not including to their numbers in the file. Numbers are
    // handed out in order of the calls from 62 on, so temporary page t becomes page t + 62.
    const auto reassign = [&](int32_t from, int32_t to) {
        for (int32_t t = from; t < to; ++t) {
            std::array<int32_t, 2> id{};
            ASSERT_TRUE(db1_reassign_page(frames[static_cast<std::size_t>(t)], id)) << detail();
            EXPECT_EQ(id, pgid(t + 62, 1));
        }
    };
    const auto file_pages = [&] { return file_bytes("master.db").size() / 2048; };
    // New page 62 waits; page 63 fills the file's first run.
    reassign(0, 1);
    EXPECT_EQ(file_pages(), 62u);
    reassign(1, 2);
    EXPECT_EQ(file_pages(), 64u);
    reassign(2, 65);
    EXPECT_EQ(file_pages(), 64u);
    // Temporary page 65 becomes page 127, the last of the run from 64 to 127, so the whole run
    // goes out and the file grows from 64 to 128 blocks.
    reassign(65, 66);
    EXPECT_EQ(file_pages(), 128u);
    reassign(66, 72);
    // Pages 128 to 133 do not fill a run and are still waiting; leaving direct mode with 1 writes
    // them, which makes 134 blocks.
    ASSERT_TRUE(db1_unset_update_db_direct(1)) << detail();
    const std::string bytes = file_bytes("master.db");
    ASSERT_EQ(bytes.size(), 134u * 2048);
    for (int32_t t = 0; t < 72; ++t) EXPECT_EQ(file_word(bytes, t + 63, 0), t + 100);
}

// Kept outside the tests so that the callback can reach it; a test that checks the count has to
// set it to 0 first.
int disc_full_calls = 0;
int32_t disc_full_token = 0;
void count_disc_full(int32_t token) {
    ++disc_full_calls;
    disc_full_token = token;
}

TEST_F(WriteFailures, AFullDiskIsReportedOnceAndTheWriteTriedAgain) {
    disc_full_calls = 0;
    db_callbacks().db_disc_full_callback = count_disc_full;
    const std::vector<int32_t> frames = new_pages(1);
    // Only the first write fails, so the attempt after the callback succeeds and the caller sees
    // no error at all.
    os::inject_fault(os::FaultedCall::write, 1, ENOSPC);
    ASSERT_TRUE(db1_write_page(frames[0])) << detail();
    EXPECT_EQ(disc_full_calls, 1);
    EXPECT_EQ(disc_full_token, temporary);
    EXPECT_EQ(file_word(file_bytes(work_file), 1, 0), 100);
}

// Must point to a living handshake before the callback can run; the test sets it before starting
// the child, so the child has it too.
testing::Handshake* pending_seen = nullptr;
void report_pending(int32_t code, std::string_view, int32_t, std::span<const int32_t, 10>) {
    if (code == 37) pending_seen->signal();
}

TEST_F(WriteFailures, ADiskThatStaysFullEndsTheRunThroughThePendingErrorReport) {
    testing::Handshake seen;
    pending_seen = &seen;
    // The run is expected to end inside the kernel, which would take the test program with it, so
    // it happens in a child process. Status 3 tells that ending from the return of 0, and the
    // handshake shows that error 37 was reported before it.
    const int status = testing::run_in_child([&] {
        db_callbacks().db_disc_full_callback = count_disc_full;
        db_callbacks().db_pending_error_callback = report_pending;
        const std::vector<int32_t> frames = new_pages(1);
        // The last argument keeps the write failing, so trying again after the callback does not
        // help.
        os::inject_fault(os::FaultedCall::write, 1, ENOSPC, true);
        db1_write_page(frames[0]);
        return 0;  // not reached
    });
    EXPECT_EQ(status, 3);
    EXPECT_TRUE(seen.wait());
}

// An I/O error is not tried again like a full disk: a single failure is enough for the call to
// return false with 37. The page must stay marked as updated, because its words exist only in
// memory and still have to be written.
TEST_F(WriteFailures, AnIOErrorGives37NamingTheFileAndLeavesThePageUpdated) {
    const std::vector<int32_t> frames = new_pages(1);
    os::inject_fault(os::FaultedCall::write, 1, EIO);
    EXPECT_FALSE(db1_write_page(frames[0]));
    EXPECT_EQ(db_last_error(), 37);
    EXPECT_EQ(detail().rfind("1WP:Name is " + dir.file(work_file) + ",Dbno is 0,pgid is 0 0,Token is " +
                                 std::to_string(temporary) + ",Mondra error is ",
                             0),
              0u)
        << detail();
    EXPECT_TRUE(db1_db_pages_are_updated(0));
}

}  // namespace
}  // namespace krv
