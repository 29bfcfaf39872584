/*
 * Prepares alert answers in a queue, raises alerts through the toolkit calls, and checks the
 * returned button, the recorded alert, the dump and the help requests. An answer has to be queued
 * before the alert call, because that call takes it and returns at once. Answers, labels and the
 * last alert are kept by the toolkit rather than by the fixture. The one case that ends the
 * process runs in a child.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/kandor/alerts.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

using namespace kandor;

class ToolkitAlerts : public ::testing::Test {
protected:
    // Reset on both sides of a test, so that a leftover answer or cancel label can't decide the
    // next test's alert.
    void SetUp() override { kandor_reset(); }
    void TearDown() override { kandor_reset(); }

    // The empty last label is what leaves this alert without a second button, so a queued 2 is
    // refused.
    static int32_t one_button(std::string_view message = "It broke") {
        return UICRAL("ealert", 1, 0, 0, "Error", message, " OK ", "");
    }
    static int32_t two_button() { return UICRAL("calert", 3, 0, 0, "Confirm", "Sure?", "YES", "NO"); }
};

// A queued answer is what the user pressed, but only among the buttons the
// alert has: a one-button alert knows 1 alone, and 12 needs a cancel button.
TEST_F(ToolkitAlerts, QueuedAnswersCountOnlyForButtonsTheAlertHas) {
    struct Case {
        int32_t queued;
        bool cancel;
        int32_t one;
        int32_t two;
    };
    // In the row {12, true, -1, 12} the one-button alert refuses 12, and the two-button alert
    // accepts it once it has a cancel label.
    for (const Case c : {Case{1, false, 1, 1}, Case{2, false, -1, 2}, Case{12, false, -1, -1}, Case{12, true, -1, 12},
                         Case{7, true, -1, -1}}) {
        SCOPED_TRACE(c.queued);
        kandor_queue_alert_answer(c.queued);
        EXPECT_EQ(one_button(), c.one);
        // Set only after the one-button alert, which would otherwise use the label up.
        if (c.cancel) UISTAC(kAlertCancelLabel, "CANCEL");
        kandor_queue_alert_answer(c.queued);
        EXPECT_EQ(two_button(), c.two);
    }
    // A text is no button.
    kandor_queue_alert_text("yes");
    EXPECT_EQ(two_button(), kNoAnswer);
    // Refused answers and the text are used up too; none waits for a later alert.
    EXPECT_EQ(kandor_queued_alert_answers(), 0);
}

// The cancel label belongs to the next alert only.
TEST_F(ToolkitAlerts, TheCancelLabelLastsOneAlert) {
    UISTAC(kAlertCancelLabel, "CANCEL");
    // The neighbouring code must leave the label alone: the alert still shows "CANCEL".
    UISTAC(kAlertCancelLabel + 1, "ignored");
    kandor_queue_alert_answer(kCancelButton);
    EXPECT_EQ(two_button(), kCancelButton);
    EXPECT_EQ(kandor_last_alert()->cancel, "CANCEL");
    kandor_queue_alert_answer(kCancelButton);
    EXPECT_EQ(two_button(), kNoAnswer);
    EXPECT_EQ(kandor_last_alert()->cancel, "");
}

TEST_F(ToolkitAlerts, AnInputAlertTakesATypedTextOrKeepsItsOwn) {
    std::string text = "old";
    kandor_queue_alert_text("new text");
    // The text goes in as the default and comes back as typed; a typed text counts as pressing the
    // first button.
    EXPECT_EQ(UICRIA("ialert", 2, 0, 0, "Input", "Name?", text), kFirstButton);
    EXPECT_EQ(text, "new text");
    kandor_queue_alert_answer(kSecondButton);
    EXPECT_EQ(UICRIA("ialert", 2, 0, 0, "Input", "Name?", text), kSecondButton);
    EXPECT_EQ(text, "new text");
    EXPECT_EQ(kandor_alert_count(), 2);
}

// Unanswered, an error still reaches the user on standard error and counts as
// read; a question has nobody to answer it and fails as an empty wait does.
TEST_F(ToolkitAlerts, WithoutAQueuedAnswerErrorsShowOnStandardErrorAndQuestionsFail) {
    krv::testing::TempDir dir;
    const std::string path = (dir.path() / "stderr").string();
    // The codes 1 to 4 tell which step failed in the child, and 5 that the last alert returned
    // instead of ending the process.
    const int status = krv::testing::run_in_child([&path] {
        if (std::freopen(path.c_str(), "w", stderr) == nullptr) return 1;
        if (one_button("two\nlines") != kFirstButton) return 2;
        int32_t failures = 0;
        // With a hook set, a failed wait returns to the caller, so the count goes to 1 after the
        // question and 2 after the input alert.
        kandor_set_wait_failure_hook([&failures] { ++failures; });
        if (two_button() != kNoAnswer || failures != 1) return 3;
        std::string text = "kept";
        if (UICRIA("ialert", 2, 0, 0, "Input", "Name?", text) != kNoAnswer || failures != 2 || text != "kept") return 4;
        // An empty hook brings back the default, which ends the process with status 70.
        kandor_set_wait_failure_hook({});
        two_button();
        return 5;
    });
    EXPECT_EQ(status, 70);
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // The whole output is compared: the line break in the message became a space, and the two
    // failures taken by the hook wrote nothing.
    EXPECT_EQ(text.str(), "kandor alert Error: two lines\nkandor: event queue empty while waiting\n");
}

TEST_F(ToolkitAlerts, TheLastAlertIsDumpedWithItsLines) {
    const int32_t window = UI_create_widget(WidgetKind::panel, 0, 0, "!!F", "F", {0, 0, 10, 10});
    UISTAI(kAlertPlacement, 1);
    // The alert has one button, so this answer is refused and the dump shows answer=-1.
    kandor_queue_alert_answer(kSecondButton);
    UICRAL("walert", 4, 316, 488, "Warning", "first\n second", " OK ", "");
    const std::string dump = kandor_dump();
    // Compares from "Alert" to the end of the dump, so nothing may follow the alert's lines. The
    // message is split at its line break and keeps the leading space.
    EXPECT_EQ(dump.substr(dump.find("Alert")),
              "Alert \"walert\" kind=4 x=316 y=488 title=\"Warning\" buttons=\" OK \",\"\" answer=-1\n"
              "  line \"first\"\n"
              "  line \" second\"\n");
    EXPECT_EQ(kandor_last_alert()->placement, 1);
    // The alert belongs to the full dump, not to that of a single window.
    EXPECT_EQ(kandor_dump(window).find("Alert"), std::string::npos);
}

TEST_F(ToolkitAlerts, StatusBarPartsAndHelpRequests) {
    const int32_t window = UICRMP(0, "main", 0, 0, 400, 300, "Main", 0);
    const int32_t bar = UIASTB(window, 1, "status");
    UISTST(bar, 0, "Ready");
    UISTST(bar, 2, "Part two");
    EXPECT_EQ(kandor_status_text(bar, 0), "Ready");
    EXPECT_EQ(kandor_status_text(bar, 2), "Part two");
    // Part 1 was never set; setting part 2 past it leaves it empty.
    EXPECT_EQ(kandor_status_text(bar, 1), "");
    EXPECT_NE(kandor_dump().find("text=\"Ready\""), std::string::npos);
    EXPECT_EQ(UIHELP(4, "!!F.G"), 0);
    EXPECT_EQ(UIHELP(6, ""), 0);
    const std::vector<HelpRequest> requests = kandor_help_requests();
    // Stops the test here on a wrong count, before the indexing below.
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].kind, 4);
    EXPECT_EQ(requests[0].topic, "!!F.G");
    EXPECT_EQ(requests[1].kind, 6);
}

}  // namespace
