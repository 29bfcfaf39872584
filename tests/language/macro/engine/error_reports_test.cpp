// Errors raised in a started engine: reports, call stacks and their marks,
// the public copy, and passwords kept out of every report and trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine_fixture.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/error_objects.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_trace.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

// Ends with a line feed, as reported_lines() gives it; the entries of reports.lines have none.
constexpr std::string_view kFailText = "(46,96)   The token names no variable\n";

class ErrorReports : public EngineRunTest {
protected:
    // Input mode, traces and the engine's trace flag all outlast a test, so each is put back
    // before the base class tears down.
    void TearDown() override {
        SETMOD(0);
        ZEKTOF();
        MTRSFL(kMacroEngineFlag, 0);
        EngineRunTest::TearDown();
    }
};

TEST_F(ErrorReports, TheFirstOfTwoErrorsIsWrittenAtOnceWithoutAlert) {
    // Graphics mode, where a report also raises an alert; in terminal mode the missing alert would
    // prove nothing.
    SETMOD(1);
    ERROR(46, 96, true);
    EXPECT_EQ(reports.lines.size(), 0u) << "a pending error waits";
    // Only one error can be pending, so this one pushes the first out to the report.
    ERROR(46, 16, true);
    EXPECT_EQ(reports.lines, std::vector<std::string>{std::string(kFailText.substr(0, kFailText.size() - 1))})
        << "no call stack";
    EXPECT_TRUE(commands.lines.empty()) << "no alert";
    // Cleared so that index 0 below is the second error's first line.
    reports.lines.clear();
    EXPECT_EQ(ZEKDRV(), 1);
    ASSERT_GE(reports.lines.size(), 2u);
    EXPECT_EQ(reports.lines[0], "(46,16)   A jump to a line that was never set");
    EXPECT_EQ(reports.lines[1].rfind(" In line ", 0), 0u);
    EXPECT_EQ(commands.lines, std::vector<std::string>{"(46,16)   A jump to a line that was never set"});
    reported_lines();
}

TEST_F(ErrorReports, MakingThePendingErrorPendingAgainWritesNothing) {
    ERROR(46, 96, true);
    const int32_t token = zek_run_state().pending_error;
    ASSERT_NE(token, 0);
    // Unlike a second ERROR, the same token displaces nothing, so no report is written.
    ZEKSER(token);
    EXPECT_TRUE(reports.lines.empty());
    EXPECT_EQ(zek_run_state().pending_error, token);
    // ZEKTER hands over the pending token and clears it: the second call gives 0 and the drive
    // then has nothing to report.
    EXPECT_EQ(ZEKTER(), token);
    EXPECT_EQ(ZEKTER(), 0);
    EXPECT_EQ(ZEKDRV(), 0);
    EXPECT_EQ(reported_lines(), "");
}

TEST_F(ErrorReports, QuietErrorsHaveNoCallStack) {
    zek_raise_error(-1, 1, "NO STACK");
    EXPECT_EQ(ZEKDRV(), 1);
    EXPECT_EQ(reported_lines(), "NO STACK\n");

    // Graphics mode again, so that the missing alert comes from the silencing and not from the
    // mode.
    SETMOD(1);
    ERROR(46, 96, true);
    EXPECT_NE(zek_silence_pending_error(), 0);
    EXPECT_EQ(ZEKDRV(), 1);
    EXPECT_EQ(reported_lines(), std::string(kFailText)) << "NOALERT: no call stack, no alert";
}

TEST_F(ErrorReports, TheFailingTokenIsMarkedWithinTheLine) {
    struct Case {
        int32_t position;
        std::string marked;  // "" when the mark is ignored
    };
    // The position is the number of characters before the mark. For "ABC" 0 to 3 are valid, 3
    // putting it after the last character; -1 and 4 fall outside and are ignored.
    const std::vector<Case> cases = {{0, "^^ABC"}, {1, "A^^BC"}, {3, "ABC^^"}, {-1, ""}, {4, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // Set before the run, because the MARK action reads it while it runs.
        mark_position() = c.position;
        EXPECT_EQ(run_text("MARK X"), 1);
        // A valid mark shows "ABC" in place of the command line; an ignored one leaves "MARK X".
        // The line feeds on both sides make the search match a whole line.
        const std::string line = c.marked.empty() ? "\nMARK X\n" : "\n" + c.marked + "\n";
        EXPECT_NE(reported.find(line), std::string::npos) << reported;
    }
}

TEST_F(ErrorReports, TheErrorIsPublishedInTheGlobalError) {
    EXPECT_EQ(run_text("FAIL"), 1);
    std::array<char, 20> type{};
    const int32_t error = ZEKGTO("ERROR", 5, true, type);
    ASSERT_NE(error, 0);
    EXPECT_EQ(std::string(type.data(), 12), "PUBLIC_ERROR");
}

TEST_F(ErrorReports, AnAppendedNameLongerThan257CharactersIsRefused) {
    ZEKScope& scope = zek_top_scope();
    scope.clearAccumulatedText();
    scope.appendText(std::string(250, 'A'));
    // 250 + 8 is 258, one too many. The piece is refused whole: the text stays at 250 and is not
    // filled up to 257.
    scope.appendText(std::string(8, 'B'));
    EXPECT_EQ(scope.accumulatedText(), std::string(250, 'A'));
    const std::string shown = reported_lines();
    EXPECT_NE(shown.find("Unhandleable ZEK Internal Error: QUALIFIED NAME TOO LONG"), std::string::npos) << shown;
    // The scope outlives this check, so its text is left empty.
    scope.clearAccumulatedText();
}

std::string file_text(const std::string& path) {
    // Binary mode keeps the bytes as they were written; a file that can't be opened gives an empty
    // text.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every trace on, to the channel and then to the standard output, a trace
// file open and the entries' call lines written: the password is nowhere.
TEST_F(ErrorReports, AFailingLoginShowsItsPasswordNowhere) {
    const std::string trace_file = path("trace.txt");
    for (const bool to_channel : {true, false}) {
        SCOPED_TRACE(to_channel);
        ZEKTON();
        ZEKTCH(to_channel);
        ZEKTSO(!to_channel);
        ZEKTL2(true);
        ZEKTEE(true);
        // An ASSERT, since without an open file the checks of its contents would have nothing to
        // look at.
        ASSERT_EQ(ZEKTFW(trace_file), 0);
        MTRSFL(kMacroEngineFlag, 2);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        // The count covers the whole text: 8 characters for "REC ONE" with its line feed and 18
        // for the login.
        EXPECT_EQ(ZEKDO1("REC ONE\nUSER SYSTEM/secret", 26), 1);
        // Passes the password through the trace text entry as well, apart from the command path.
        ZEKTTX("USER SYSTEM/secret");
        zek_write_call_trace();
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        MTRSFL(kMacroEngineFlag, 0);
        ZEKTOF();
        const std::string shown = reported_lines();
        // The masked form must be there; otherwise the search for the password would also succeed
        // on an empty report.
        EXPECT_NE(shown.find("USER SYSTEM/***"), std::string::npos) << shown;
        for (const std::string* text : {&out, &err, &shown}) EXPECT_EQ(text->find("secret"), std::string::npos) << *text;
        const std::string file = file_text(trace_file);
        // The same positive check for the file, which is read after ZEKTOF has ended the tracing.
        EXPECT_NE(file.find("SYSTEM/***"), std::string::npos) << file;
        EXPECT_EQ(file.find("secret"), std::string::npos) << file;

        // The reported error is the saved one now: its call stack too.
        const ZEKVariable* error = zek_error_object(zek_run_state().saved_error);
        ASSERT_NE(error, nullptr);
        const ZEKVariable* stack = zek_call_stack(*error);
        ASSERT_NE(stack, nullptr);
        // Guards the read of element 2 below.
        ASSERT_GE(stack->highestIndex(), 2);
        // The saved stack holds the masked line too, with the mark at position 0, before its first
        // character.
        EXPECT_EQ(zek_string_text(*stack->element(2)), "^^USER SYSTEM/***");
    }
}

TEST_F(ErrorReports, ALongLineIsTracedToItsFirst1023Characters) {
    ZEKTCH(true);
    ZEKTL1(true);
    // Grows by 100 characters a turn from 3, ending at 2003, well past the traced length.
    std::string line = "REC";
    while (line.size() < 2'000) line += " " + std::string(99, 'A');
    EXPECT_EQ(run_text(line), 0) << reported;
    ZEKTOF();
    ASSERT_FALSE(reported.empty());
    EXPECT_NE(reported.find(line.substr(0, 1'023) + "\n"), std::string::npos);
    // One character more must not be found, which fixes the cut at exactly 1023; the check above
    // alone sets only the lower bound.
    EXPECT_EQ(reported.find(line.substr(0, 1'024)), std::string::npos);
}

}  // namespace
}  // namespace krv::testing
