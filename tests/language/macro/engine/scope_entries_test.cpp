// The routine layer's entries on the scope stack: callbacks with THIS,
// pushed lines, the listing of running scopes, the questions about the
// stack, finishing scopes, timing records, numbered trace lines and the
// entries' own call lines.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_trace.h"
#include "language/macro/macro_variables.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/varstore/local_variable_store.h"
#include "runtime/trace/trace_flags.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

// Fixture whose tests fill scopes from input buffers, put them on the stack and let ZEKDRV run
// them down to the bottom scope. What ran is then read back with take_recorded() and what was put
// out with reported_lines(); both empty what they return, so a test calls them even where it
// compares nothing.
class ScopeEntries : public EngineRunTest {
protected:
    void TearDown() override {
        // The trace settings are put back before the base class tears down, so they do not carry
        // over when a test stops early at a failed assertion.
        ZEKTOF();
        MTRSFL(kMacroEngineFlag, 0);
        EngineRunTest::TearDown();
    }
    // Gives the scope an input buffer under its own name, fills it and hands the scope to the
    // stack. Nothing runs until ZEKDRV is called, so several scopes can be stacked first; the one
    // pushed last then runs first.
    static ZEKScope& push(std::unique_ptr<ZEKScope> scope, const Lines& lines) {
        zek_file_manager().newInputBuffer(scope->name(), scope->sourceIterator());
        for (const std::string& line : lines) scope->sourceIterator().appendLine(CommandText(std::string_view(line)));
        // The reference is taken before the move, because the pointer is empty afterwards. It
        // holds only as long as the stack keeps the scope.
        ZEKScope& pushed = *scope;
        EXPECT_TRUE(zek_push_scope(std::move(scope)));
        return pushed;
    }
};

TEST_F(ScopeEntries, ACallbackRunsWithThisReferringToTheObject) {
    const int32_t object = ZEKCV("OBJ", 3, "REAL", 4, true);
    ASSERT_GT(object, 0);
    std::string seen;
    // The hook looks THIS up while the REC line is being carried out. A check after ZEKCBK has
    // returned would come too late, since the lookup then answers 0.
    record_hook() = [&seen] {
        std::array<char, 12> type{};
        if (ZEKGTO("THIS", 4, false, type) != 0) seen = std::string(type.data(), 4);
        seen += " in " + zek_top_scope().name();
    };
    EXPECT_EQ(ZEKCBK("REC A", object), 0);
    EXPECT_EQ(seen, "REAL in Callback Command") << "THIS refers to the REAL";
    EXPECT_EQ(take_recorded(), Lines{"REC A"});
    EXPECT_EQ(zek_depth(), 1);
    std::array<char, 12> type{};
    EXPECT_EQ(ZEKGTO("THIS", 4, false, type), 0) << "THIS went with its scope";

    // A callback whose line fails hands its error to the caller.
    const int32_t error = ZEKCBK("FAIL", object);
    // The error comes back as a token that ZEKVLE accepts, and pending_error is 0 again, so it is
    // the caller who now has to deal with it.
    EXPECT_NE(error, 0);
    EXPECT_TRUE(ZEKVLE(error));
    EXPECT_EQ(zek_run_state().pending_error, 0);
    EXPECT_TRUE(ZEKDVT(object));
    reported_lines();
}

TEST_F(ScopeEntries, TheStackIsListedAndQuestionedFromTheTop) {
    ZEKLST();
    EXPECT_EQ(reported_lines(), "No ZEK Functions or macros being run\n");
    EXPECT_TRUE(ZEKTOP());
    EXPECT_FALSE(ZEKISF());
    EXPECT_FALSE(ZEKAFN());

    push(std::make_unique<ZEKMacroScope>("MAC"), {"REC M"});
    push(std::make_unique<ZEKFunctionScope>("FUN"), {"REC F"});
    // Levels count from the bottom scope, which the listing leaves out: at depth 3 the function
    // shows as level 2 and the macro as level 1.
    EXPECT_FALSE(ZEKTOP());
    EXPECT_TRUE(ZEKISF());
    EXPECT_TRUE(ZEKAFN()) << "a module switch must wait";
    ZEKLST();
    EXPECT_EQ(reported_lines(), "ZEK function level 2: FUN at line 1\nMacro level 1: MAC at line 1\n");

    // Numbered run lines and the scope lines, as the function and then the
    // macro run.
    ZEKTCH(true);
    ZEKTL1(true);
    ZEKTS3(true);
    ZEKTEE(true);
    EXPECT_EQ(ZEKDRV(), 0);
    // In a scope line the bracket holds the level, in a run line the line number: FUN is at level
    // 2, yet its line is shown as [1] REC F. MAC is announced with RESUME although none of its
    // lines has run, because it is reached through the exit of FUN.
    EXPECT_EQ(reported_lines(),
              " -> ENTER [2] FUN\n[1] REC F\n <-  EXIT [2] FUN\n - RESUME [1] MAC\n[1] REC M\n <-  EXIT [1] MAC\n");
    EXPECT_EQ(take_recorded(), (Lines{"REC F", "REC M"}));
    EXPECT_FALSE(ZEKAFN());
}

TEST_F(ScopeEntries, FinishingBeforeAScopeRunsOnlySetsItsFlag) {
    push(std::make_unique<ZEKMacroScope>("MAC"), {"REC M"});
    push(std::make_unique<ZEKMacroScope>("INNER"), {"REC I"});
    ZEKFAS();
    EXPECT_EQ(ZEKDRV(), 0);
    EXPECT_EQ(zek_depth(), 1);
    // Finishing only sets the flag: a finished scope reads on when it runs
    // again, so each ran its line before it was taken off.
    EXPECT_EQ(take_recorded(), (Lines{"REC I", "REC M"}));

    push(std::make_unique<ZEKMacroScope>("MAC"), {"REC M"});
    ZEKFCS();
    EXPECT_TRUE(zek_top_scope().isFinished());
    EXPECT_EQ(ZEKDRV(), 0);
    EXPECT_EQ(zek_depth(), 1);
    take_recorded();
}

TEST_F(ScopeEntries, APushedLineRunsBeforeTheScopesOwnLines) {
    zek_queue_forced_input(CommandText(std::string_view("REC Q")));
    // One character a word. The count of 5 cuts off the X, so the line is REC P; the call with
    // count 0 adds no line to the record.
    const std::array<int32_t, 6> codes = {'R', 'E', 'C', ' ', 'P', 'X'};
    ZEKPSL(codes, 5);
    ZEKPSL(codes, 0);
    EXPECT_EQ(ZEKDRV(), 0);
    // REC Q was queued first and still runs second: a pushed line goes ahead of the forced input
    // already waiting.
    EXPECT_EQ(take_recorded(), (Lines{"REC P", "REC Q"}));
}

TEST_F(ScopeEntries, EachEntryWritesItsCallLine) {
    MTRSFL(kMacroEngineFlag, 2);
    ::testing::internal::CaptureStdout();
    const int32_t token = ZEKCV("T", 1, "REAL", 4, false);
    ZEKSRV(token, 2.0);
    double value = 0;
    ZEKGRV(token, value);
    ZEKDO1("REC Z", 5);
    // Tracing stops before the token is deleted, so that the deletion writes no call line of its
    // own.
    MTRSFL(kMacroEngineFlag, 0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    ZEKDVT(token);
    // The token number is not known beforehand, so the expected lines are put together from the
    // one ZEKCV returned. The last line is compared only up to its bracket.
    const std::string t = std::to_string(token);
    for (const std::string& line : {".(ZEKCV  " + t + " '!T' REAL)\r\n", ".(ZEKSRV " + t + " 2)\r\n",
                                    ".(ZEKGRV " + t + " 2')\r\n", std::string(".(ZEKDO1  ->  'REC Z')\r\n"),
                                    std::string(".(ZEKDO1  <-  0) [")}) {
        EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
    }
    take_recorded();
}

}  // namespace
}  // namespace krv::testing
