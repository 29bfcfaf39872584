// The output drivers and the three message routines, in terminal and in forms
// mode.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "alert_forms_fixture.h"
#include "platform/kandor/alerts.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/output/io_channel.h"
#include "runtime/output/streams.h"
#include "support/child_process.h"
#include "ui/forms/fmalert/alerts.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/iminit/start_picture.h"
#include "ui/forms/immessage/message_boxes.h"
#include "ui/forms/immessage/output_drivers.h"

namespace krv::testing {
namespace {

// A driver that keeps its lines and says when it is destroyed.
class WatchedDriver : public RIO_GUIDriver {
public:
    // The cell owns the driver, so lines and the destroyed flag live in the test and are held by
    // reference. Both must outlive the driver, and both can still be read once it is gone.
    WatchedDriver(std::vector<std::string>& lines, bool& destroyed) : lines_(lines), destroyed_(destroyed) {}
    ~WatchedDriver() override { destroyed_ = true; }
    WatchedDriver(const WatchedDriver&) = delete;
    WatchedDriver& operator=(const WatchedDriver&) = delete;
    void write(const char* bytes, int32_t length) override { lines_.emplace_back(bytes, static_cast<std::size_t>(length)); }

private:
    std::vector<std::string>& lines_;
    bool& destroyed_;
};

// Error tests count bells, so the bell is switched on after the base set-up. Both driver cells
// outlive a test object and are emptied before the base tears down, so that no driver is carried
// into the next test.
class MessageBoxesTest : public AlertFormsTest {
protected:
    void SetUp() override {
        AlertFormsTest::SetUp();
        FSTBEL(true);
    }
    void TearDown() override {
        mf_set_request_driver(nullptr);
        mf_set_command_driver(nullptr);
        AlertFormsTest::TearDown();
    }
};

TEST_F(MessageBoxesTest, ACellOwnsItsDriverAndDestroysTheOneItReplaces) {
    std::vector<std::string> lines;
    bool destroyed = false;
    mf_set_request_driver(std::make_unique<WatchedDriver>(lines, destroyed));
    RIO_StreamManager* requests = RIO_StreamRegistry::find(kRequestStream);
    requests->addDestination({kRequestWindow, kEncodingLocal});
    requests->writeLine(std::string("first"));
    EXPECT_EQ(lines, std::vector<std::string>{"first"});
    // Binding a window to "RQUEST" puts a window driver in the cell.
    mf_set_alpha_driver(kRequestDriverCell, 7);
    // The old driver's destructor has run by the time the call returns. The cell now holds a
    // driver of another type, which the cast below confirms.
    EXPECT_TRUE(destroyed);
    const auto* driver = dynamic_cast<const MUVO_GUIDriver*>(mf_request_driver());
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->window(), 7);
    // The output state keeps a plain pointer to the same driver. It has to follow the cell at each
    // change, or it would point at a destroyed object.
    EXPECT_EQ(output_state().request_window, mf_request_driver());
    requests->writeLine(std::string("second"));
    // Still one line: "second" went to the window driver through the same stream and destination,
    // so the stream looks the driver up in the cell.
    EXPECT_EQ(lines.size(), 1U);
    // The command cell: to the host, or left alone for another cell number.
    mf_set_alpha_driver(kHostCommandDriver, 0);
    EXPECT_NE(dynamic_cast<MUVO_WireDriver*>(mf_command_driver()), nullptr);
    RIO_GUIDriver* host = mf_command_driver();
    mf_set_alpha_driver(3, 9);
    EXPECT_EQ(mf_command_driver(), host);
    EXPECT_EQ(output_state().command_window, host);
    // The installation hands back the command driver it replaced.
    const std::unique_ptr<RIO_GUIDriver> previous = mf_install_request_drivers();
    // Ownership moves to the caller here, so host stays a valid address until previous goes out of
    // scope.
    EXPECT_EQ(previous.get(), host);
    EXPECT_NE(dynamic_cast<MUVO_GUIDriver*>(mf_command_driver()), nullptr);
}

TEST_F(MessageBoxesTest, ALogLineGoesToTheLogChannel) {
    RegisteredCollector log;
    IO_Channel("LOGCHANNEL").AddStream(kFileStream);
    collect(kFileStream, log);
    mf_log_line("entered");
    EXPECT_EQ(log.lines, std::vector<std::string>{"entered"});
}

TEST_F(MessageBoxesTest, AnErrorIsALineOnTheTerminalAndAnAlertInFormsMode) {
    // Bells are compared with this starting count, not with zero.
    const int32_t bells = kandor::kandor_bell_count();
    ERROR3("Nothing selected");
    EXPECT_NE(reported_lines().find("Nothing selected"), std::string::npos);
    EXPECT_EQ(kandor::kandor_alert_count(), 0);
    EXPECT_EQ(kandor::kandor_bell_count(), bells);
    forms_mode(true);
    kandor::kandor_queue_alert_answer(1);
    ERROR3("Nothing selected");
    // The earlier call to reported_lines() took the terminal's text with it, so an empty result
    // means the second error wrote nothing there.
    EXPECT_EQ(reported_lines(), "");
    EXPECT_EQ(kandor::kandor_bell_count(), bells + 1);
    const kandor::AlertRecord* alert = kandor::kandor_last_alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "Error");
    EXPECT_EQ(alert->message, "Nothing selected");
}

TEST_F(MessageBoxesTest, PromptsAndConfirmationsInFormsModeUseTheStatusLineAndAnAlert) {
    forms_mode(true);
    CPRMPT(61, 562);
    EXPECT_EQ(status_line_text(), "This cannot be done with this kind of form or gadget");
    EXPECT_TRUE(FQUCPR());
    // Answers are queued before the question is asked. Button 1 confirms and button 2 declines.
    kandor::kandor_queue_alert_answer(1);
    EXPECT_TRUE(CONFIR(61, 562));
    kandor::kandor_queue_alert_answer(2);
    EXPECT_FALSE(CONFIR(61, 562));
    EXPECT_EQ(kandor::kandor_last_alert()->title, "Confirm");
}

TEST_F(MessageBoxesTest, ATerminalPromptIsWrittenOnThePromptChannel) {
    RegisteredCollector prompts;
    IO_Channel("PROMPT").AddStream(kFileStream);
    collect(kFileStream, prompts);
    OCSEL("RQUEST");
    CPRMPT(61, 562);
    // The first flush ends the channel's line, empty as it is.
    EXPECT_EQ(prompts.lines, (std::vector<std::string>{"", "This cannot be done with this kind of form or gadget"}));
    EXPECT_EQ(status_line_text(), "");
}

// The answer line read from a pipe in a child: its exit status 1 for yes, 0 for no.
int confirm_in_child(const std::string& typed) {
    int ends[2];
    if (::pipe(ends) != 0) return -1;
    // The answer is a few bytes, which a pipe holds without a reader. Closing the write end before
    // the child starts lets it meet end of file after the typed text, so an empty answer ends at
    // once instead of waiting.
    const auto written = ::write(ends[1], typed.data(), typed.size());
    ::close(ends[1]);
    // Descriptors 0 and 1 are redirected in the child alone, which leaves the test's own input and
    // output as they were.
    const int status = run_in_child([&] {
        ::dup2(ends[0], 0);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        // The child inherits the state of stdin, and an end-of-file mark left on it could stop the
        // read before it reaches the pipe.
        std::clearerr(stdin);
        return CONFIR(61, 562) ? 1 : 0;
    });
    ::close(ends[0]);
    // A short write gives -1, which matches neither expected answer.
    return written == static_cast<ssize_t>(typed.size()) ? status : -1;
}

TEST_F(MessageBoxesTest, OnTheTerminalAConfirmationIsYesForAnAnswerStartingWithY) {
    struct Case {
        std::string typed;
        int yes;
    };
    // Only the first character counts, in either case. A leading blank is not skipped, so " y" is
    // a no, as are an empty line and end of input.
    for (const Case& c : {Case{"y\n", 1}, Case{"Yes\n", 1}, Case{"no\n", 0}, Case{"\n", 0}, Case{"", 0},
                          Case{" y\n", 0}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(confirm_in_child(c.typed), c.yes);
    }
}

}  // namespace
}  // namespace krv::testing
