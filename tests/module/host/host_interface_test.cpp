// The host interface of the library: the texts the plain entries accept, the
// argument vector, the last start-up error, tracing by flag number, the last
// output and the entries run after a terminal start.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "module/host_entry_text.h"
#include "module/krv_host.h"
#include "module/program_arguments.h"
#include "module/startup_error.h"
#include "runtime/console/console.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/trace_flags.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "tests/module/module_resets.h"
#include "tests/runtime/trace/trace_resets.h"

namespace krv::testing {
namespace {

bool has(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

// The entry joins prefix and text into one command line, or gives nothing back. The length limit
// counts both parts: "PROJECT " has 8 characters, so 247 more make 255 and pass, while 248 make
// 256 and are refused. A dollar sign, a line end, a tab, a zero byte or 0x7f in the text also
// refuses it; blanks and slashes pass.
TEST(HostEntryText, RefusesTextsThatWouldRunMoreThanTheOneCommand) {
    struct Case {
        std::string prefix;
        std::string text;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"PROJECT ", "ABC", true},
        {"PROJECT ", "", true},
        {"USER ", "SYSTEM/pass word", true},
        {"", "MDB /DESIGN", true},
        {"PROJECT ", std::string(247, 'A'), true},  // 255 characters in all
        {"PROJECT ", std::string(248, 'A'), false},
        {"PROJECT ", std::string(300, 'A'), false},
        {"PROJECT ", "ABC\nUSER X/Y", false},
        {"PROJECT ", "ABC$M/x.mac", false},
        {"PROJECT ", "ABC\rX", false},
        {"USER ", "A/B\tC", false},
        {"USER ", std::string("A/B\0C", 5), false},
        {"USER ", "A/B\x7f", false},
        {"", "MDB /DESIGN\nEXIT", false},
    };
    for (const Case& c : cases) {
        // Cut to 20 characters so that a failing 300-character case still prints a readable trace.
        SCOPED_TRACE(c.prefix + c.text.substr(0, 20));
        const std::optional<std::string> line = host_command_line(c.prefix, c.text);
        ASSERT_EQ(line.has_value(), c.accepted);
        if (line) {
            EXPECT_EQ(*line, c.prefix + c.text);
        }
    }
}

TEST(ProgramArguments, SetArgKeepsAtMostAHundredAndIgnoresOtherPositions) {
    reset_program_arguments();
    // The count is clipped, not refused: 150 becomes 100. Positions therefore run from 0 to 99,
    // and both 100 and -1 below fall outside.
    DLL_Init::SetArg("krvhost", 0, 150);
    EXPECT_EQ(program_arguments().count, 100);
    DLL_Init::SetArg("lost", 100, 3);
    DLL_Init::SetArg("lost", -1, 3);
    DLL_Init::SetArg("TTY", 1, 3);
    EXPECT_EQ(program_arguments().count, 3);

    std::array<char, 5> field{};
    // With 'x' everywhere beforehand, blanks written as padding can be told from characters the
    // call left alone.
    field.fill('x');
    int32_t length = -1;
    // The length is what was copied, not what was stored: the seven characters of "krvhost" are
    // cut to the five the field holds.
    PRGARG(0, field, length);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(std::string(field.data(), 5), "krvho");
    PRGARG(1, field, length);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(std::string(field.data(), 5), "TTY  ");
    PRGARG(2, field, length);  // never set: empty
    EXPECT_EQ(length, 0);
    field.fill('x');
    PRGARG(3, field, length);  // at the count: untouched
    EXPECT_EQ(length, 0);
    EXPECT_EQ(std::string(field.data(), 5), "xxxxx");
    // The vector outlives the test, so it is emptied again for whatever runs next in this process.
    reset_program_arguments();
}

TEST(StartupError, GetErrorHoldsTheLastFailedStartOnly) {
    reset_startup_error();
    MR_Message error;
    DLL_Init::GetError(error);
    EXPECT_EQ(error.ModuleNumber(), 0);

    // An error with numbers is kept and answers true. The empty one after it answers false and
    // leaves 61 and 561 in place for GetError.
    EXPECT_TRUE(keep_startup_error({61, 561}));
    EXPECT_FALSE(keep_startup_error({}));
    DLL_Init::GetError(error);
    EXPECT_EQ(error.ModuleNumber(), 61);
    EXPECT_EQ(error.MessageNumber(), 561);
    reset_startup_error();
}

TEST(HostTracing, FlagsOutsideTheTableDoNothing) {
    reset_trace_flags();
    // Valid flags run from 1 to 50, so 0 and 51 are the nearest numbers outside. The entry and
    // exit calls have to ignore such a number too, since it has no place in the table.
    for (int flag : {0, -3, 51, 1000}) {
        setTraceFlag(flag);
        EXPECT_FALSE(checkTraceFlag(flag));
        TraceEntry("host/OUTSIDE", flag);
        TraceExit(flag);
    }
    setTraceFlag(50);
    EXPECT_TRUE(checkTraceFlag(50));
    // Flag numbers start at one and the table at zero, so flag 50 sits in value[49].
    EXPECT_EQ(trace_flags().value[49], 1);
    clearTraceFlag(50);
    EXPECT_FALSE(checkTraceFlag(50));
}

TEST(LastCommandOutput, CopiesTheLastBytesAndNeverMoreThanItsRoom) {
    const TempDir dir;
    const std::string out = dir.file("out");
    // Reopening stdout would take it away from the test runner, so it happens in a child. Each
    // check has its own number, which comes back as the status and tells which one failed.
    const int status = run_in_child([&] {
        FAIL_CHILD_IF(std::freopen(out.c_str(), "w", stdout) == nullptr, 90);
        CONOUT("short");
        std::array<char, KRV_LAST_COMMAND_OUTPUT_SIZE + 16> buffer{};
        buffer.fill('#');
        int length = -1;
        lastCommandOutput(buffer.data(), 0, &length);
        // Five letters and the line end make the length 6. Seven characters are compared so that
        // the closing zero, which the length leaves out, is checked as well.
        FAIL_CHILD_IF(length != 6 || std::string(buffer.data(), 7) != std::string("short\n\0", 7), 91);

        std::string text;
        // Each round adds a digit and eight letters, 9000 characters in all, and the changing
        // digit makes a shifted copy show up.
        for (int i = 0; i < 1000; ++i) text += std::to_string(i % 10) + "abcdefgh";
        CONOUT(text);
        buffer.fill('#');
        lastCommandOutput(buffer.data(), 0, &length);
        // The written output is one character longer than text because of its line end. Starting
        // at that length minus the room leaves exactly the last bytes, line end included.
        const std::string expected = (text + "\n").substr(text.size() + 1 - KRV_LAST_COMMAND_OUTPUT_SIZE);
        FAIL_CHILD_IF(length != KRV_LAST_COMMAND_OUTPUT_SIZE, 92);
        FAIL_CHILD_IF(std::string(buffer.data(), KRV_LAST_COMMAND_OUTPUT_SIZE) != expected, 93);
        // The 16 spare characters must still be '#': with the room full, not even a closing zero
        // may follow.
        for (std::size_t i = KRV_LAST_COMMAND_OUTPUT_SIZE; i < buffer.size(); ++i) FAIL_CHILD_IF(buffer[i] != '#', 94);
        return 0;
    });
    EXPECT_EQ(status, 0);
}

// The terminal start runs the whole first start; afterwards commands run.
class TerminalStart : public ::testing::Test {
protected:
    struct Outcome {
        int status = -1;
        std::string out;
        std::string err;
    };

    // Starts the library in a child, runs the body there and hands back its status with both
    // output streams. The environment is changed in the child alone, so tests do not affect one
    // another. Statuses 90 to 92 belong to the set-up; bodies number their own checks from 93.
    template <typename Body>
    Outcome run(Body body) {
        const std::string out = dir.file("out");
        const std::string err = dir.file("err");
        Outcome outcome;
        outcome.status = run_in_child([&] {
            FAIL_CHILD_IF(std::freopen(out.c_str(), "w", stdout) == nullptr, 90);
            FAIL_CHILD_IF(std::freopen(err.c_str(), "w", stderr) == nullptr, 91);
            ::setenv("MUVOWK", dir.path().c_str(), 1);
            ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
            ::unsetenv("MUVOLOG");
            FAIL_CHILD_IF(korvalStart() != 0, 92);
            const int answer = body();
            // Flushes every open output stream, so the parent finds the complete text in the two
            // files.
            std::fflush(nullptr);
            return answer;
        });
        outcome.out = read_whole_file(out);
        outcome.err = read_whole_file(err);
        return outcome;
    }

    TempDir dir;
};

TEST_F(TerminalStart, SetsTheTerminalArgumentVector) {
    const Outcome outcome = run([] {
        std::array<char, 8> field{};
        int32_t length = -1;
        PRGARG(1, field, length);
        FAIL_CHILD_IF(length != 3 || std::string(field.data(), 3) != "TTY", 93);
        PRGARG(2, field, length);
        FAIL_CHILD_IF(length != 0, 94);
        PRGARG(0, field, length);
        // The length cuts off the rest of the 8-character field, as "krv.dll" fills 7 of it.
        FAIL_CHILD_IF(std::string(field.data(), static_cast<std::size_t>(length)) != "krv.dll", 95);
        return 0;
    });
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(has(outcome.out, "KORVAL")) << outcome.out;
}

TEST_F(TerminalStart, RefusedEntriesRunNothingAndSayWhy) {
    const Outcome outcome = run([] {
        // A copy taken after the start, so that any output written by the entries below would make
        // the last check fail.
        const std::string before = last_standard_output();
        FAIL_CHILD_IF(openMUVOProject("ABC\nUSER X/Y") == 0, 93);
        FAIL_CHILD_IF(openMUVOProject("ABC$M/x.mac") == 0, 94);
        FAIL_CHILD_IF(openMUVOProject(std::string(300, 'A').c_str()) == 0, 95);
        FAIL_CHILD_IF(openMUVOProject(nullptr) == 0, 96);
        FAIL_CHILD_IF(setMUVOUser("SYSTEM/pw\nQUIT") == 0, 97);
        FAIL_CHILD_IF(setMUVOMdb("MDB /DESIGN\nEXIT") == 0, 98);
        // Nothing reached the command entry, so nothing was written.
        FAIL_CHILD_IF(last_standard_output() != before, 99);
        return 0;
    });
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(has(outcome.err, "ZOVAN console message\nUnable to set project")) << outcome.err;
    EXPECT_TRUE(has(outcome.err, "Unable to set username/password")) << outcome.err;
    EXPECT_TRUE(has(outcome.err, "Unable to set mdb")) << outcome.err;
    // The refused text must not turn up in a message either, not just stay unexecuted.
    EXPECT_FALSE(has(outcome.out + outcome.err, "QUIT"));
}

TEST_F(TerminalStart, CommandsRunThroughTheCommandEntryWithTheirOutputWhereAsked) {
    const std::string file = dir.file("status.out");
    const Outcome outcome = run([&] {
        // STATUS without a project answers its message.
        FAIL_CHILD_IF(executeCommandWithOutput("STATUS", file.c_str()) == 0, 93);
        FAIL_CHILD_IF(executeCommandWithOutput("STATUS", "") == 0, 94);
        std::array<char, KRV_LAST_COMMAND_OUTPUT_SIZE> buffer{};
        int length = 0;
        lastCommandOutput(buffer.data(), 0, &length);
        // The buffer is exactly as large as the room and may lack a closing zero, so the string is
        // built from the length.
        FAIL_CHILD_IF(std::string(buffer.data(), static_cast<std::size_t>(length)).find("(43,251)") ==
                          std::string::npos,
                      95);
        return 0;
    });
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Equal answers from find and rfind further down mean that the message occurs no more than
    // once in the standard output.
    EXPECT_TRUE(has(read_whole_file(file), "(43,251)")) << read_whole_file(file);
    // The redirected command's output went to the file alone.
    EXPECT_EQ(outcome.out.find("(43,251)"), outcome.out.rfind("(43,251)")) << outcome.out;
}

}  // namespace
}  // namespace krv::testing
