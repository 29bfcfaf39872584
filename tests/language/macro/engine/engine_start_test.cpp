// The engine's start: the switches the environment sets, a new Input scope,
// an error waiting from before the start, the version.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_trace.h"
#include "language/macro/scopes/line_trace.h"
#include "platform/os/environment.h"
#include "language/macro/macro_variables.h"
#include "module/muvosp/fatal_engine_error.h"

namespace krv::testing {
namespace {

class EngineStart : public EngineRunTest {
protected:
    void TearDown() override {
        // The variables go before the restart, because the engine reads them as it starts; the
        // other order would carry a test's switches into the next one.
        for (std::string_view name : {"ZEKTRACE", "ZEKDEBUG", "ZEKDEBUGHANDLE"}) os::unset_environment(name);
        zek_start_engine(FATZEK);
        ZEKTOF();
        EngineRunTest::TearDown();
    }
};

TEST_F(EngineStart, OnlyExactValuesOfTheEnvironmentSetTheSwitches) {
    struct Case {
        std::string value;
        bool lines;   // the trace as the level 100 sets it
        bool timing;
    };
    // The match is exact: lower case, a trailing blank and the empty text set nothing. TIMES turns
    // on the timing without the line trace.
    const std::vector<Case> cases = {{"on", false, false}, {"ON ", false, false}, {"", false, false},
                                     {"ON", true, false},  {"TIMES", false, true}};
    // Kept so that the directory can be put back below; the checks in between are EXPECTs, which
    // don't leave the test early.
    const std::filesystem::path before = std::filesystem::current_path();
    // The timing file is made in the working directory.
    std::filesystem::current_path(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        os::set_environment("ZEKTRACE", c.value);
        // Each value needs a start of its own, and that start must also leave one scope, Input,
        // however often it is repeated.
        zek_start_engine(FATZEK);
        const ZekRunState& state = zek_run_state();
        EXPECT_EQ(state.trace_run_lines || state.scope_trace, c.lines);
        EXPECT_EQ(state.timing, c.timing);
        EXPECT_EQ(zek_depth(), 1);
        EXPECT_EQ(zek_top_scope().name(), "Input");
        // Switches the traces off before the next value is tried.
        ZEKTOF();
    }
    // Open once in the process, in the working directory of that time.
    EXPECT_TRUE(zek_line_trace().timingFileOpen());
    std::filesystem::current_path(before);

    for (const bool on : {false, true}) {
        // "On" differs from "ON" only in case and must still count as off.
        os::set_environment("ZEKDEBUG", on ? "ON" : "On");
        os::set_environment("ZEKDEBUGHANDLE", on ? "ON" : "OFF");
        zek_start_engine(FATZEK);
        EXPECT_EQ(zek_run_state().debug, on);
        EXPECT_EQ(zek_run_state().debug_handle, on);
    }
}

TEST_F(EngineStart, ATraceFileThatCannotBeOpenedGivesSeven) {
    // The parent folder doesn't exist, so neither entry can create the file; both answer 7 and
    // leave no trace file open.
    EXPECT_EQ(ZEKTFW(path("no/such/folder/trace.txt")), 7);
    EXPECT_EQ(ZEKTFA(path("no/such/folder/trace.txt")), 7);
    EXPECT_FALSE(zek_line_trace().traceFileOpen());
    EXPECT_EQ(ZEKTFW(path("trace.txt")), 0);
    EXPECT_TRUE(zek_line_trace().traceFileOpen());
    ZEKTFC();
    EXPECT_FALSE(zek_line_trace().traceFileOpen());
}

TEST_F(EngineStart, AnErrorRaisedBeforeTheStartBecomesTheFirstPendingError) {
    // Without scopes the engine is back in the state before its start, where an error can only
    // wait.
    zek_drop_scopes();
    ZEKSFT(46, 96, "WAITING TEXT");
    EXPECT_TRUE(reports.lines.empty());
    zek_start_engine(FATZEK);
    const int32_t token = zek_run_state().pending_error;
    ASSERT_NE(token, 0);
    int32_t module = 0;
    int32_t message = 0;
    ZEKQER(token, module, message);
    EXPECT_EQ(module, 46);
    EXPECT_EQ(message, 96);
    // No command was queued: the pending error alone makes the drive answer 1.
    EXPECT_EQ(ZEKDRV(), 1);
    // rfind with position 0 looks only at the start, so the waiting text must come first in the
    // report.
    EXPECT_EQ(reported_lines().rfind("WAITING TEXT\n", 0), 0u);
}

TEST_F(EngineStart, EntriesThatNeedAScopeAnswerTheirFailureBeforeTheStart) {
    zek_drop_scopes();
    ::testing::internal::CaptureStderr();
    // The failure answer differs by entry: 1 from ZEKDO1, a length of -1 from ZEKRDL, 0 from
    // ZEKRIC.
    EXPECT_EQ(ZEKDO1("REC A", 5), 1);
    std::array<int32_t, 10> buffer{};
    int32_t length = 0;
    ZEKRDL(buffer, length);
    EXPECT_EQ(length, -1);
    EXPECT_EQ(ZEKRIC("REC A"), 0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(take_recorded().empty());
    // Said once in the process, whichever test came first.
    EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // An empty capture is accepted too, since an earlier test may have used up the one message; if
    // there is text, it must be exactly this.
    if (!err.empty()) {
        EXPECT_EQ(err, "ZEK engine not started\n");
    }
}

TEST_F(EngineStart, TheVersionIsEightCharacters) {
    std::array<char, 12> text{};
    int32_t length = 0;
    ZEKVER(text, length);
    EXPECT_EQ(length, 8);
    // Only seven of the eight characters are compared; the last one is left open.
    EXPECT_EQ(std::string(text.data(), 7), "3adev08");
}

TEST_F(EngineStart, AMethodThatIsNotThereAnswersZero) {
    const int32_t text = ZEKCV("M", 1, "STRING", 6, true);
    // Starts at -1 so that the 0 checked below proves the call wrote it.
    int32_t result = -1;
    const std::array<int32_t, 1> arguments = {text};
    EXPECT_EQ(ZEKMIN("NOSUCHMETHOD", arguments, 1, result), 0);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(zek_run_state().pending_error, 0) << "nothing left pending";
    // The variable made by ZEKCV above is released here by its token.
    ZEKDVT(text);
    // Takes whatever the failed call reported, without checking it.
    reported_lines();
}

}  // namespace
}  // namespace krv::testing
