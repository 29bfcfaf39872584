/*
 * Checks how a fixed pool of page frames is handed out, swept, enlarged, poisoned and shut down,
 * and how locks pin a page to its frame. A call returns a frame number, or 0 with the reason in
 * db_last_error, and fills a DbPageBuffer that looks straight into the frame, so words stored
 * through it are the page's words. The fixture starts 60 frames over a new temporary file, and
 * tests that need another count call db1_finish before start. Frames and Locks are two names for
 * that one fixture and differ only in the suite name reported.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "database/kernel/control/kernel_memory.h"
#include "page_fixture.h"
#include "platform/os/faults.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using testing::page_word;
using testing::pgid;
using Frames = testing::PageFrames;
using Locks = testing::PageFrames;

// The first argument of db1_get_new_page asks for a lock, so the 60 new pages pin all 60 frames of
// the fixture. A file page and a new page are then both refused, because the sweep may not take a
// locked frame.
TEST_F(Frames, WithEveryFrameLockedARequestGives400AndLeavesThePagesAlone) {
    open_master(2);
    std::vector<int32_t> locked;
    for (int32_t i = 0; i < 60; ++i) {
        std::array<int32_t, 2> id{};
        DbPageBuffer words;
        const int32_t f = db1_get_new_page(1, id, words);
        ASSERT_NE(f, 0) << i;
        locked.push_back(f);
    }
    DbPageBuffer words;
    EXPECT_EQ(db1_get_page(7, pgid(2, 1), 0, 0, words), 0);
    EXPECT_EQ(db_last_error(), 400);
    std::array<int32_t, 2> id{};
    db_clear_error();
    EXPECT_EQ(db1_get_new_page(0, id, words), 0);
    EXPECT_EQ(db_last_error(), 400);

    // One frame unlocked is the one the sweep takes.
    db_clear_error();
    EXPECT_TRUE(db1_unlock_page(locked[17]));
    // This request locks the frame again, and the loop below relies on that: it unlocks all 60
    // numbers, and locked[17] would otherwise be unlocked twice, which fails. Word 4 of page 2
    // reads 1 * 1000000 + 2 * 1000 + 4 = 1002004.
    EXPECT_EQ(db1_get_page(7, pgid(2, 1), 1, 0, words), locked[17]);
    EXPECT_EQ(words[4], page_word(1, 2, 4));
    for (int32_t f : locked) EXPECT_TRUE(db1_unlock_page(f));
}

// None of these pages is locked, so 100 temporary pages pass through 60 frames. Reading 150 file
// pages afterwards pushes the remaining temporary pages out as well, so the last loop gets its
// numbers back from the temporary file.
TEST_F(Frames, TheSweepReusesFramesAndWritesUpdatedTemporaryPagesFirst) {
    open_master(150);
    // More temporary pages than frames: the older ones go to the file.
    for (int32_t p = 0; p < 100; ++p) {
        std::array<int32_t, 2> id{};
        DbPageBuffer words;
        ASSERT_NE(db1_get_new_page(0, id, words), 0) << detail();
        words[1] = p;
    }
    for (int32_t p = 1; p <= 150; ++p) {
        DbPageBuffer words;
        ASSERT_NE(db1_get_page(7, pgid(p, 1), 0, 0, words), 0) << p << ' ' << detail();
        EXPECT_EQ(words[10], page_word(1, p, 10));
    }
    for (int32_t p = 0; p < 100; ++p) {
        DbPageBuffer words;
        ASSERT_NE(db1_get_page(0, pgid(p, 0), 0, 0, words), 0) << p << ' ' << detail();
        EXPECT_EQ(words[1], p);
    }
}

// The 499 new pages and the header page of the master file fill the 500 frames exactly, which is
// why the free count is 0 before growing. One page in three is locked, so the growth has to carry
// over lock counts as well as contents.
TEST_F(Frames, GrowingFrom500To600KeepsEveryPageReachable) {
    db1_finish();
    start(500);
    open_master(2);
    std::vector<std::pair<int32_t, int32_t>> pages;  // page number, frame
    for (int32_t p = 0; p < 499; ++p) {
        std::array<int32_t, 2> id{};
        DbPageBuffer words;
        const int32_t f = db1_get_new_page(p % 3 == 0 ? 1 : 0, id, words);
        ASSERT_NE(f, 0);
        words[0] = id[0] * 7;
        pages.emplace_back(id[0], f);
    }
    DbPageBuffer header;
    ASSERT_NE(db1_get_page(7, pgid(0, 1), 0, 0, header), 0);
    EXPECT_EQ(db1_get_no_of_free_page_frames(), 0);

    // A smaller count is refused with 594, the present count is accepted without change, and 600
    // adds exactly the 100 frames counted as free.
    EXPECT_FALSE(db1_increase_incore_pages(499));
    EXPECT_EQ(db_last_error(), 594);
    EXPECT_EQ(detail(), "old value is 500, new value is 499");
    db_clear_error();
    EXPECT_TRUE(db1_increase_incore_pages(500));
    ASSERT_TRUE(db1_increase_incore_pages(600));
    EXPECT_EQ(db1_get_no_of_free_page_frames(), 100);

    for (const auto& [page, frame] : pages) {
        int32_t locks = 0;
        DbPageBuffer words;
        // The frame number must be the one handed out before the growth, since callers keep these
        // numbers to unlock their pages later. Looking a page up reports its lock count without
        // adding to it.
        ASSERT_EQ(db1_is_page_incore(0, pgid(page, 0), locks, words), frame) << page;
        EXPECT_EQ(words[0], page * 7);
        EXPECT_EQ(locks, page % 3 == 0 ? 1 : 0);
    }
    int32_t locks = 0;
    EXPECT_NE(db1_is_page_incore(7, pgid(0, 1), locks, header), 0);
    // The new frames are handed out before any page is replaced.
    for (int32_t i = 0; i < 100; ++i) {
        std::array<int32_t, 2> id{};
        DbPageBuffer words;
        const int32_t f = db1_get_new_page(0, id, words);
        EXPECT_GE(f, 502);
    }
    for (const auto& [page, frame] : pages) {
        if (page % 3 == 0) {
            EXPECT_TRUE(db1_unlock_page(frame));
        }
    }
}

TEST_F(Frames, WithoutMemoryForTheirBuffersNoFramesComeAndThoseInUseStay) {
    open_master(5);
    DbPageBuffer words;
    const int32_t f = db1_get_page(7, pgid(3, 1), 0, 0, words);
    ASSERT_NE(f, 0);
    const int32_t free_before = db1_get_no_of_free_page_frames();

    // The first map call after this fails, and only that one, so the fault has to be set again for
    // the second attempt.
    os::inject_fault(os::FaultedCall::map, 1, ENOMEM);
    EXPECT_FALSE(db1_increase_incore_pages(100));
    EXPECT_EQ(db_last_error(), kDbOutOfMemory);
    db_clear_error();
    // A fresh start refused halfway leaves the running frames to answer.
    os::inject_fault(os::FaultedCall::map, 1, ENOMEM);
    EXPECT_FALSE(db1_init(temporary, 80));
    EXPECT_EQ(db_last_error(), kDbOutOfMemory);
    db_clear_error();

    DbPageBuffer again;
    // The same frame number shows that the page was found where it was, not read anew into a
    // rebuilt table.
    EXPECT_EQ(db1_get_page(7, pgid(3, 1), 0, 0, again), f);
    EXPECT_EQ(again[4], page_word(1, 3, 4));
    EXPECT_EQ(db1_get_no_of_free_page_frames(), free_before);
    EXPECT_TRUE(db1_increase_incore_pages(100));
    // Growing from 60 to 100 adds 40. Had the refused start with 80 frames left its count behind,
    // only 20 would be added.
    EXPECT_EQ(db1_get_no_of_free_page_frames(), free_before + 40);
}

TEST_F(Frames, TramplingPoisonsTheFramesOfUnlockedPages) {
    db1_finish();
    // The setting is on only while the frames are started, yet the requests below still trample,
    // so it takes effect at the start and must be set before it.
    db5_control().frame_trampling = true;
    start(60);
    db5_control().frame_trampling = false;
    open_master(3);
    DbPageBuffer kept, dropped;
    const int32_t f = db1_get_page(7, pgid(2, 1), 1, 0, kept);
    db1_get_page(7, pgid(3, 1), 0, 0, dropped);
    int32_t* dropped_words = dropped.data();
    // Any request tramples first, a hit too.
    DbPageBuffer again;
    EXPECT_EQ(db1_get_page(7, pgid(2, 1), 0, 0, again), f);
    // The pointer looks into the frame page 3 had. Its words are overwritten because nobody holds
    // a lock on it, while page 2, locked once, keeps its words. The poisoned page also counts as
    // no longer in memory, so a later request cannot find the ruined words.
    EXPECT_EQ(dropped_words[0], static_cast<int32_t>(0xF0F0F0F0u));
    EXPECT_EQ(kept[0], page_word(1, 2, 0));
    int32_t locks = 0;
    EXPECT_EQ(db1_is_page_incore(7, pgid(3, 1), locks, dropped), 0);
    EXPECT_TRUE(db1_unlock_page(f));
}

// Locks are counted: the request takes one and db1_lock_page a second, so two unlocks succeed and
// the third is refused with 406. The refused unlock leaves the count at 0 and does not take it
// below.
TEST_F(Locks, ASecondUnlockIsAnInternalConsistencyError) {
    open_master(2);
    DbPageBuffer words;
    const int32_t f = db1_get_page(7, pgid(1, 1), 1, 0, words);
    db1_lock_page(f);
    EXPECT_TRUE(db1_unlock_page(f));
    EXPECT_TRUE(db1_unlock_page(f));
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(db1_unlock_page(f));
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(db_last_error(), 406);
    const std::string text = "Unlocking a page that isn't locked (pfno " + std::to_string(f) + ")";
    EXPECT_EQ(detail(), text);
    EXPECT_EQ(out, "INTERNAL CONSISTENCY ERROR:" + text + "\n");
    int32_t locks = -1;
    EXPECT_EQ(db1_is_page_incore(7, pgid(1, 1), locks, words), f);
    EXPECT_EQ(locks, 0);
}

TEST_F(Locks, FramesStillLockedAtTheFinishAreListed) {
    open_master(3);
    DbPageBuffer words;
    const int32_t a = db1_get_page(7, pgid(1, 1), 1, 0, words);
    const int32_t b = db1_get_page(7, pgid(3, 1), 1, 0, words);
    // Page 2 is requested without a lock, so its frame must be missing from the list and the count
    // stays at 2.
    db1_get_page(7, pgid(2, 1), 0, 0, words);
    ::testing::internal::CaptureStdout();
    db1_finish();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "INTERNAL CONSISTENCY ERROR:The following pfnos are locked at dfinis " + std::to_string(a) + " " +
                  std::to_string(b) + " (expected 0 but found 2)\n");
    ::testing::internal::CaptureStdout();
    // A second finish has no frames to report and prints nothing, so finishing twice is allowed.
    // TearDown depends on this, as it calls db1_finish after this test too.
    db1_finish();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST_F(Frames, NameCodesSpellTheirLetters) {
    DbNameText text;
    EXPECT_STREQ(db1_dehash(name_code("INDEX"), text), "INDEX");
    EXPECT_STREQ(db1_dehash(name_code("DBPAGE"), text), "DBPAGE");
    // The expected texts fit digits in base 27 counted from 531441, lowest digit first, with @ for
    // 0 and A for 1: 27 is the digits 0 and 1, hence @A. A code with nothing above that base, or a
    // negative one, gives an empty text. The largest int32_t needs seven digits, which the text
    // buffer must hold.
    EXPECT_STREQ(db1_dehash(531441 + 27, text), "@A");
    EXPECT_STREQ(db1_dehash(531441, text), "");
    EXPECT_STREQ(db1_dehash(-5, text), "");
    EXPECT_EQ(std::string(db1_dehash(2147483647, text)).size(), 7u);
}

}  // namespace
}  // namespace krv
