// The object layer's alerts and messages: alerts while the forms are up, the
// error line before, numbered messages from the build's message file, error
// lines on the channel "ERROR" and the macro engine's pending message.
#include <gtest/gtest.h>

#include "graphics/drawlist/error_alerts.h"
#include "language/macro/engine_errors.h"
#include "platform/kandor/alerts.h"
#include "runtime/messages/mr_message.h"
#include "ui/forms/alert_forms_fixture.h"

namespace krv::testing {
namespace {

// Checks the two ways an error reaches the user: as an alert while the forms are up, and as a line
// of text otherwise. The tests raise errors through the krv_ calls, then read back either the last
// alert or reported_lines(). Reading reported_lines() also takes the lines away, so a second
// reading shows just what came after the first. Answers to alerts are queued beforehand, as no one
// is there to press a button.
constexpr std::string_view kNotANumber = "The value typed is not a single number in range";

using ErrorAlertsTest = AlertFormsTest;

// The alert's text as words, however the toolkit lays its lines out.
std::string words(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n';
        // Blanks and newlines count alike: leading ones are dropped and a run becomes one blank,
        // so "a \n b" gives "a b".
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out.push_back(blank ? ' ' : c);
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

TEST_F(ErrorAlertsTest, ConfirmAnswersYesOnlyForYesAndErrorsShowTheMessageFilesText) {
    EXPECT_EQ(krv_format_message(147, 309), kNotANumber);
    forms_mode(true);
    const struct {
        int32_t answer;
        bool confirmed;
    } answers[] = {{1, true}, {2, false}};
    for (const auto& a : answers) {
        // The answer has to be waiting before krv_confirm raises its alert: 1 confirms, 2 does
        // not.
        kandor::kandor_queue_alert_answer(a.answer);
        EXPECT_EQ(krv_confirm("Undo will revert back to \"Move\" 0h 0m 12s ago, accept?"), a.confirmed);
        ASSERT_NE(kandor::kandor_last_alert(), nullptr);
        EXPECT_EQ(kandor::kandor_last_alert()->title, "Confirm");
    }
    kandor::kandor_queue_alert_answer(1);
    krv_error_alert(147, 309);
    EXPECT_EQ(kandor::kandor_last_alert()->title, "Error");
    EXPECT_EQ(words(kandor::kandor_last_alert()->message), kNotANumber);
    const MR_Message message(147, 309);
    kandor::kandor_queue_alert_answer(1);
    krv_error_alert_message(message);
    EXPECT_EQ(words(kandor::kandor_last_alert()->message), kNotANumber);
    // With the forms up, nothing may go out as a line as well.
    EXPECT_EQ(reported_lines(), "");
}

TEST_F(ErrorAlertsTest, BeforeTheFormsAreUpAnErrorIsALineAndNoAlertWaits) {
    // The test compares with a count taken here, so alerts shown by earlier tests do not matter.
    const int32_t shown = kandor::kandor_alert_count();
    krv_error_alert(147, 309);
    EXPECT_NE(reported_lines().find(kNotANumber), std::string::npos);
    EXPECT_EQ(kandor::kandor_alert_count(), shown);
}

TEST_F(ErrorAlertsTest, ErrorChannelLinesAndAppendedText) {
    krv_channel_error("GFX_GraphicsManager::fixPosition", "no frame");
    krv_channel_error_pair("first", "second");
    EXPECT_EQ(reported_lines(), "KORVAL error in GFX_GraphicsManager::fixPosition : no frame\nfirst : second\n");
    // Text for a null channel is lost: the next reading holds "appended" alone.
    krv_append_text(nullptr, "dropped");
    IO_Channel channel("ERROR");
    krv_append_text(&channel, "appended");
    channel.Flush();
    EXPECT_EQ(reported_lines(), "appended\n");
}

TEST_F(ErrorAlertsTest, APendingEngineMessageIsShownOnceByTheFlush) {
    EXPECT_FALSE(krv_zek_pending());
    krv_flush_zek();
    EXPECT_EQ(reported_lines(), "");
    zek_raise_error(147, 309, kNotANumber);
    EXPECT_TRUE(krv_zek_pending());
    krv_flush_zek();
    EXPECT_FALSE(krv_zek_pending());
    EXPECT_NE(reported_lines().find(kNotANumber), std::string::npos);
    // A second flush finds nothing pending, so the message is not written twice.
    krv_flush_zek();
    EXPECT_EQ(reported_lines(), "");
}

}  // namespace
}  // namespace krv::testing
