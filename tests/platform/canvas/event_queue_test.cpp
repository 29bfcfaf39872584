/*
 * Queues events, lets UISTRT hand them to the main callback, and compares what the callback
 * recorded. Queued events change nothing until a wait delivers them, so text and size are checked
 * after UISTRT. The outermost wait returns once the queue is empty, while a nested one then
 * reports a failure. The recorded list is cleared only in the fixture's set-up, so it grows over
 * several waits in one test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "event_fixture.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

using namespace kandor;
using namespace kandor::event_testing;

TEST_F(EventQueue, EventsReachTheCallbackInOrderWithTheirDetailsAndAnIdleAfterEach) {
    kandor_queue_activate(field_);
    kandor_queue_key(field_, 37, kControlModifier);
    kandor_queue_wheel(panel_, true, 12, 34);
    kandor_queue_focus(2);
    EXPECT_TRUE(UIIFEV(panel_, 38)) << "look-ahead sees a waiting event";
    // The waiting activation (4) belongs to the field, so asking for it on the panel finds
    // nothing.
    EXPECT_FALSE(UIIFEV(panel_, 4));
    UISTRT();
    // The idle 43 after each event puts the queued events at even places: the wheel, queued third,
    // is seen()[4].
    EXPECT_EQ(codes(), (std::vector<int32_t>{4, 43, 35, 43, 38, 43, 12, 43}));
    EXPECT_EQ(seen()[0].identifier, 8) << "the widget's client data comes back";
    EXPECT_EQ(seen()[1].identifier, 0);
    EXPECT_EQ(seen()[2].subtype, 37);
    EXPECT_EQ(seen()[2].modifiers, kControlModifier);
    EXPECT_EQ(seen()[4].x, 12);
    EXPECT_EQ(seen()[4].y, 34);
    EXPECT_EQ(seen()[6].identifier, 2) << "a focus identifier passes as it is";
    EXPECT_EQ(kandor_queued_count(), 0);
    EXPECT_EQ(kandor_wait_depth(), 0);
}

TEST_F(EventQueue, TypingAppendsAndSettingReplacesTheText) {
    kandor_queue_type_text(field_, "ab");
    kandor_queue_type_text(field_, "c");
    UISTRT();
    EXPECT_EQ(UI_get_char(field_, property::kValue), "abc");
    EXPECT_EQ(codes(), (std::vector<int32_t>{16, 43, 16, 43})) << "one 16 per typing";
    // Replaces the "abc" left by the first wait; appending would give "abcx".
    kandor_queue_set_text(field_, "x");
    kandor_queue_external(field_, "run me", 5);
    kandor_queue_resize(panel_, 300, 200);
    UISTRT();
    EXPECT_EQ(UI_get_char(field_, property::kValue), "x");
    EXPECT_EQ(UI_get_char(field_, 'g'), "run me");
    // The external event leaves both its text and its number under 'g', read by type.
    EXPECT_EQ(UI_get_int(field_, 'g'), 5);
    EXPECT_EQ(UI_get_rect(panel_).width, 300);
    EXPECT_EQ(UI_get_rect(panel_).height, 200);
}

// Backspace counts what was typed before it in the same batch, and stops at
// an empty text.
TEST_F(EventQueue, BackspaceTakesTheLastCharacterAtItsTurn) {
    kandor_queue_type_text(field_, "ab");
    kandor_queue_backspace(field_);
    kandor_queue_backspace(field_);
    kandor_queue_backspace(field_);
    kandor_queue_type_text(field_, "c");
    UISTRT();
    EXPECT_EQ(UI_get_char(field_, property::kValue), "c");
    // The text goes "ab", "a", "", "", "c". The third backspace finds nothing to remove but still
    // hands on a 16, so five events arrive.
    EXPECT_EQ(codes(), (std::vector<int32_t>{16, 43, 16, 43, 16, 43, 16, 43, 16, 43}));
}

// A copy takes the text as the typing before it left it, and tells nobody.
TEST_F(EventQueue, CopyTakesTheTextAtItsTurnAndHandsNothingOn) {
    std::vector<std::string> copies;
    kandor_queue_type_text(field_, "ab");
    // The function runs during UISTRT, not here, so the list it captures by reference must outlive
    // the wait.
    kandor_queue_copy_text(field_, [&](const std::string& text) { copies.push_back(text); });
    kandor_queue_backspace(field_);
    kandor_queue_copy_text(field_, [&](const std::string& text) { copies.push_back(text); });
    UISTRT();
    EXPECT_EQ(copies, (std::vector<std::string>{"ab", "a"}));
    EXPECT_EQ(codes(), (std::vector<int32_t>{16, 43, 16, 43}));
}

TEST_F(EventQueue, EventsOfDestroyedWidgetsAreDropped) {
    kandor_queue_activate(field_);
    kandor_queue_type_text(field_, "lost");
    // Destroyed after queueing but before the wait: neither event arrives, nor an idle for them.
    UIDEST(field_);
    UISTRT();
    EXPECT_EQ(codes(), std::vector<int32_t>{});
}

TEST_F(EventQueue, TimersFireOnceWhenTheClockPassesTheirPeriod) {
    UIINTO(panel_, 2000);
    // One short of the period; the next step of 1 reaches 2000 exactly, which is enough to fire.
    kandor_advance_clock(1999);
    EXPECT_EQ(kandor_queued_count(), 0);
    kandor_advance_clock(1);
    EXPECT_TRUE(UIIFEV(panel_, 14));
    kandor_advance_clock(5000);
    EXPECT_EQ(kandor_queued_count(), 1) << "a timer fires once until armed again";
    UISTRT();
    EXPECT_EQ(codes(), (std::vector<int32_t>{14, 43}));
    // A period of 0 arms nothing, however far the clock moves.
    UIINTO(panel_, 0);
    kandor_advance_clock(100000);
    EXPECT_EQ(kandor_queued_count(), 0);
}

// A callback that waits again for every activation; UISPND on a release.
int nesting(int32_t identifier, int32_t code) {
    // Recorded before any nested wait, so an outer event stands ahead of the inner ones in the
    // list.
    record(identifier, code);
    if (code == 4) UISTRT();
    if (code == 5) UISPND();
    return 1;
}

TEST_F(EventQueue, SuspendEndsOnlyTheInnermostWait) {
    UI_set_main_callback(&nesting);
    kandor_queue_activate(field_);
    kandor_queue_release(field_);
    kandor_queue_focus(1);
    int failures = 0;
    kandor_set_wait_failure_hook([&failures] { ++failures; });
    UISTRT();
    // The activation (4) opens an inner wait, which delivers the release (5) and its idle and then
    // ends. The second 43 is the activation's own idle, held back until its callback returned. Had
    // UISPND ended the outer wait too, the focus event (12) would be missing.
    EXPECT_EQ(codes(), (std::vector<int32_t>{4, 5, 43, 43, 12, 43}));
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(kandor_wait_depth(), 0);
}

TEST_F(EventQueue, ANestedWaitOnAnEmptyQueueCallsTheFailureHook) {
    UI_set_main_callback(&nesting);
    kandor_queue_activate(field_);
    int failures = 0;
    kandor_set_wait_failure_hook([&failures] { ++failures; });
    UISTRT();
    // Only the inner wait, opened by the activation, counts as a failure; the outer one finds the
    // queue empty afterwards and returns normally.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(kandor_wait_depth(), 0);

    // By default the process ends with status 70 and says why.
    kandor_set_wait_failure_hook({});
    // The first wait used up the earlier activation. The child needs a new one, queued before it
    // starts, to enter the nested wait.
    kandor_queue_activate(field_);
    const krv::testing::TempDir dir;
    const std::string path = (dir.path() / "stderr").string();
    const int status = krv::testing::run_in_child([&path] {
        if (std::freopen(path.c_str(), "w", stderr) == nullptr) return 1;
        UISTRT();
        // Reached only if the empty nested wait returns, so status 70 shows that it did not.
        return 0;
    });
    EXPECT_EQ(status, 70);
    std::ifstream said(path);
    std::string line;
    std::getline(said, line);
    EXPECT_EQ(line, "kandor: event queue empty while waiting");
}

}  // namespace
