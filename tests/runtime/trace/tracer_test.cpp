// The tracer's stack, traceback and saved lines. Tests that need a tracer that
// has seen nothing yet make it afresh in a child process, which inherits
// whatever earlier tests traced and keeps what these trace to itself.
#include "runtime/trace/tracer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"
#include "support/child_process.h"
#include "tests/runtime/trace/trace_resets.h"
#include "trace_fixture.h"

namespace krv {
namespace {

using TracerTest = testing::TraceTest;

// Runs body in a child over a fresh tracer and expects it to answer 0; a
// failing check answers its own number.
void expect_in_child(const std::function<int()>& body) {
    // A failed EXPECT in the child would not reach the parent's test, so the bodies answer a
    // number for each check, and only that number comes back. A crash shows as 1000 or more.
    const int status = testing::run_in_child([&] {
        testing::reset_tracer();
        return body();
    });
    EXPECT_EQ(status, 0);
}

TEST(TracerFresh, TracebackListsTheActiveRoutinesAndTheLastCalled) {
    expect_in_child([] {
        MTRSTB(false);
        if (MTR_Entry::GetTB() != "") return 1;
        MTRENT("A", 3);
        MTRENT("B", 3);
        MTRENT("C", 3);
        if (MTR_Entry::GetTB() != "A>B>C") return 2;
        MTREXT(3);
        MTREXT(3);
        // C was left first and B after it, so B is the last called routine while A alone is still
        // active.
        if (MTR_Entry::GetTB() != "A Last called routine B") return 3;
        MTREXT(3);
        MTREXT(3);  // at depth 0: ignored
        // With no routine active the list before the blank is empty.
        if (MTR_Entry::GetTB() != " Last called routine A") return 4;
        MTRSEN(false);
        if (MTR_Entry::GetTB() != "(no traceback available)") return 5;
        return 0;
    });
}

TEST(TracerFresh, TracebackThatDoesNotFitKeepsItsEnd) {
    expect_in_child([] {
        MTRSTB(false);
        MTRENT("routine/ONE", 3);
        MTRENT("routine/TWO", 3);  // "routine/ONE>routine/TWO": 23 characters
        std::array<char, 10> field;
        int32_t length = 0;
        MTRGTB(field, length);
        // The ten places take two dots for the part cut off and the last 8 characters of the text.
        if (length != 10 || std::string(field.data(), 10) != "..tine/TWO") return 1;
        std::array<char, 30> wide;
        MTRGTB(wide, length);
        // The 23 characters fit, and 7 blanks fill the field; the length counts the text without
        // them.
        if (length != 23 || std::string(wide.data(), 30) != "routine/ONE>routine/TWO       ") return 2;
        return 0;
    });
}

TEST(TracerFresh, TheSavedRingKeepsTheLastFiftyLinesOldestFirst) {
    expect_in_child([] {
        MTRSOU(false);
        MTRSSV(true);
        // One line more than the ring holds, so L1 is overwritten and L2 becomes the oldest.
        for (int i = 1; i <= 51; ++i) MTRTXT("L" + std::to_string(i), "", true);
        std::string expected;
        // At depth 0 a line still starts with one column of padding, which is the dot.
        for (int i = 2; i <= 51; ++i) expected += ".L" + std::to_string(i) + "\n";
        if (MTR_Entry::GetSavedTrace() != expected) return 1;
        std::array<char, 8> field;
        int32_t length = 0;
        MTRGST(field, length);
        // Two dots, then the last 6 characters: the newline that ends the line before, and the
        // whole of the last line.
        if (length != 8 || std::string(field.data(), 8) != "..\n.L51\n") return 2;
        return 0;
    });
}

TEST_F(TracerTest, LinesArePaddedToTheDepthWithADotEveryFiveColumns) {
    for (int i = 0; i < 7; ++i) MTRENT("R", 3);
    // Whatever the seven entries saved lies before this mark and stays out of lines().
    mark();
    MTRLAB("");
    MTREOL();
    // Depth 7 gives 7 + 1 = 8 columns, with dots in columns 1 and 6.
    EXPECT_EQ(lines(), std::vector<std::string>{".    .  "});
    for (int i = 0; i < 7; ++i) MTREXT(3);
}

TEST_F(TracerTest, ValueLinesReachTheRingButNotTheStreamWhileValueOutputIsOff) {
    ::testing::internal::CaptureStderr();
    MTRTXT("quiet", "", true);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(lines(), std::vector<std::string>{".quiet"});

    MTRSOU(true);
    ::testing::internal::CaptureStderr();
    MTRTXT("loud", "", true);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), ".loud\n");
}

TEST_F(TracerTest, EntryLinesReachTheStreamWhileEntryExitOutputIsOn) {
    MTRSTB(true);
    // With saving off, the stream is the only place where the entry line can show.
    MTRSSV(false);
    ::testing::internal::CaptureStderr();
    MTRENT("dir/NAME", 5);
    MTREXT(5);
    // The exit adds no line of its own here.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), ".dir/NAME\n");
}

TEST_F(TracerTest, SwitchesAnswerTheirPreviousValue) {
    EXPECT_TRUE(MTR_Entry::TraceEnable(false));
    // Without an argument the switch is only read: the next call that sets it still answers false.
    EXPECT_FALSE(MTR_Entry::TraceEnable());
    MTRENT("ignored", 3);  // a disabled tracer keeps no frames
    EXPECT_FALSE(MTR_Entry::TraceEnable(true));
    EXPECT_EQ(MTR_Entry::GetTB().find("ignored"), std::string::npos);

    EXPECT_FALSE(MTR_Entry::TraceCPU(true));
    EXPECT_TRUE(MTR_Entry::TraceCPU());
    EXPECT_TRUE(MTR_Entry::TraceCPU(false));
    EXPECT_FALSE(MTR_Entry::TracebackOutput(true));
    EXPECT_TRUE(MTR_Entry::TracebackOutput(false));
    EXPECT_FALSE(MTR_Entry::TraceOutput());
    EXPECT_TRUE(MTR_Entry::TraceSave());
}

}  // namespace
}  // namespace krv
