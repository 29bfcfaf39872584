// The tracer's call stack: the traceback through the error exit, the limit of
// the name stack, and snapshots of the depth.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/mtr_tracer.h"
#include "runtime/trace/tracer.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "system/process/error_exit.h"
#include "trace_fixture.h"

namespace krv {
namespace {

using CallStackTest = testing::TraceTest;

// The routine fails after its callee returned: the error exit's console line
// names the failing routine and the routine it called last.
TEST_F(CallStackTest, TheErrorExitNamesTheFailingRoutineAndTheLastCalled) {
    const testing::TempDir dir;
    const std::string console = dir.file("console.txt");
    testing::run_in_child([&console] {
        const int fd = ::open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0 || ::dup2(fd, STDERR_FILENO) < 0) return 99;
        MTRENT("cmdlib/A", 3);
        MTRENT("cmdlib/B", 3);
        MTREXT(3);
        MCFINI("Failure in A");
        return 98;  // not reached: the error exit ends the process
    });
    const std::string text = testing::read_whole_file(console);
    EXPECT_NE(text.find("Traceback : cmdlib/A Last called routine cmdlib/B\n"), std::string::npos) << text;
}

TEST_F(CallStackTest, TracebackOfActiveRoutinesAndTheLastCalled) {
    MTRENT("Z", 3);
    MTREXT(3);
    MTRENT("A", 3);
    MTRENT("B", 3);
    MTRENT("C", 3);
    EXPECT_EQ(MTR_Entry::GetTB(), "A>B>C Last called routine Z");
    MTREXT(3);
    MTREXT(3);
    EXPECT_EQ(MTR_Entry::GetTB(), "A Last called routine B");
    MTREXT(3);
    EXPECT_EQ(MTR_Entry::GetTB(), " Last called routine A");
}

// Names of 70 characters: 428 of them take 29960 characters, the next one
// keeps its first 40, and those after it keep none.
TEST_F(CallStackTest, TheNameStackKeepsToThirtyThousandCharacters) {
    constexpr int kFrames = 1000;
    const auto nth = [](int i, std::size_t length) {
        std::string name = std::to_string(1000 + i) + std::string(66, 'N');
        return name.substr(0, length);
    };
    MTRENT("X", 3);
    MTREXT(3);
    for (int i = 0; i < kFrames; ++i) {
        MTRENT(nth(i, 70), 3);
        ASSERT_LE(tracer().name_stack_size(), MTR_Tracer::kNameStackLimit);
    }
    EXPECT_EQ(tracer().name_stack_size(), MTR_Tracer::kNameStackLimit);
    EXPECT_EQ(tracer().depth(), static_cast<std::size_t>(kFrames));

    // 71 characters a frame: the 423rd carries the text past 30000; the
    // innermost frame has an empty name.
    const std::string traceback = MTR_Entry::GetTB();
    EXPECT_EQ(traceback.substr(0, 71), nth(0, 70) + ">");
    EXPECT_EQ(traceback.substr(423 * 71), "--- Truncated --- Last called routine X");

    std::array<char, 20> field;
    int32_t length = 0;
    MTRGTB(field, length);
    EXPECT_EQ(length, 20);
    EXPECT_EQ(std::string(field.data(), 20), "..t called routine X");

    // Frame 429 has the shortened name; the exits give the stack back.
    for (int i = kFrames; i > 429; --i) MTREXT(3);
    EXPECT_EQ(MTR_Entry::GetTB().substr(423 * 71), "--- Truncated ---" + nth(428, 40));
    MTREXT(3);
    EXPECT_EQ(MTR_Entry::GetTB().substr(423 * 71),
              "--- Truncated ---" + nth(427, 70) + " Last called routine " + nth(428, 40));
    for (int i = 428; i > 0; --i) MTREXT(3);
    EXPECT_EQ(tracer().name_stack_size(), 0U);
    EXPECT_EQ(MTR_Entry::GetTB(), " Last called routine " + nth(0, 70));
}

TEST_F(CallStackTest, SnapshotsBringTheStackBackToTheirDepth) {
    MTRSFL(kTraceExitLinesFlag, 1);
    MTRENT("A", 3);
    int32_t snapshot = 0;
    MTRSNP(snapshot);
    EXPECT_NE(snapshot, 0);
    EXPECT_TRUE(MTRSNT(snapshot));

    MTRENT("B", 3);
    MTRENT("C", 3);
    EXPECT_FALSE(MTRSNT(snapshot));
    MTRSNR(snapshot);  // exits C and B
    EXPECT_TRUE(MTRSNT(snapshot));
    EXPECT_EQ(MTR_Entry::GetTB(), "A Last called routine B");

    MTREXT(3);
    MTRSNR(snapshot);  // enters a frame of its own
    EXPECT_EQ(tracer().depth(), 1U);
    EXPECT_EQ(MTR_Entry::GetTB(), "Snapshot Generated Entry Last called routine A");
    MTREXT(3);

    int32_t second = 0;
    MTRSNP(second);
    EXPECT_NE(second, snapshot);
    MTRSND(snapshot);
    EXPECT_EQ(snapshot, 0);
    int32_t third = 0;
    MTRSNP(third);  // the freed handle is used again
    EXPECT_NE(third, second);

    // A disabled tracer cannot move the depth: restoring gives up at once.
    MTRENT("D", 3);
    MTRSEN(false);
    MTRSNR(third);
    MTRSEN(true);
    EXPECT_EQ(tracer().depth(), 1U);
    MTREXT(3);

    for (int32_t dead : {0, -1, 1000}) {
        MTRSNR(dead);
        EXPECT_FALSE(MTRSNT(dead));
    }
    MTRSND(second);
    MTRSND(third);
    EXPECT_EQ(lines(), (std::vector<std::string>{".A", ". B", ".  C", ".  Exit C", ". Exit B", ".Exit A",
                                                 ".Snapshot Generated Entry", ".Exit Snapshot Generated Entry",
                                                 ".D", ".Exit D"}));
}

}  // namespace
}  // namespace krv
