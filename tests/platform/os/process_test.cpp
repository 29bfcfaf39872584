/*
 * Starts real programs, waits for them and checks what the os layer reports about them and about
 * the test's own process. A spawn answers a process id, which wait_process turns into an outcome
 * and an exit code; once a program's end has been collected, its id can no longer be waited for.
 * Calls that end the process run inside a child, whose status and output files the parent then
 * examines. The command-line splitter is tested alone and again in front of a spawn.
 */
#include "platform/os/errors.h"
#include "platform/os/process.h"

#include "support/child_process.h"
#include "support/temp_dir.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

using krv::testing::TempDir;
using namespace std::chrono_literals;

TEST(SplitArguments, SplitsWithoutAShell) {
    struct Case {
        std::string_view line;
        std::vector<std::string> expected;
    };
    // Quoted pieces that touch join into one argument, so 'it''s' becomes its. An empty pair of
    // quotes still makes an argument, an unclosed quote runs to the end of the line, and $ and ;
    // are ordinary characters.
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"prog", {"prog"}},
        {"  prog  a\tb  ", {"prog", "a", "b"}},
        {"prog 'a b' \"c d\"", {"prog", "a b", "c d"}},
        {"prog \"say \\\"hi\\\"\" 'it''s'", {"prog", "say \"hi\"", "its"}},
        {"prog a\\ b $HOME;ls", {"prog", "a b", "$HOME;ls"}},
        {"prog \"\" x", {"prog", "", "x"}},
        {"prog 'unclosed", {"prog", "unclosed"}},
    };
    for (const Case& c : cases) EXPECT_EQ(os::split_arguments(c.line), c.expected) << c.line;
}

TEST(PlatformSpawn, RunsAProgramAndAnswersItsExitCode) {
    // The program is named without a directory, so spawn has to look it up on the search path.
    std::vector<std::string> arguments{"sh", "-c", "exit 7"};
    int pid = os::spawn(arguments);
    ASSERT_GT(pid, 0);
    os::WaitResult result = os::wait_process(pid);
    EXPECT_EQ(result.outcome, os::WaitOutcome::exited);
    EXPECT_EQ(result.exit_code, 7);
}

TEST(PlatformSpawn, AMissingProgramFailsWithTheSystemsError) {
    std::vector<std::string> arguments{"/no/such/program-krv"};
    // The failure shows in spawn's own answer, not as the exit code of a child that could not
    // start its program.
    EXPECT_EQ(os::spawn(arguments), -1);
    EXPECT_EQ(os::last_error(), ENOENT);
    EXPECT_EQ(os::spawn(std::vector<std::string>{}), -1);
}

TEST(PlatformSpawn, GivesTheProgramTheChosenStreams) {
    TempDir dir;
    std::string out = dir.file("out.txt");
    int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(file, 0);
    // The three numbers become the program's standard input, output and error. Output and error
    // share one open file and so one position, which is why the second line lands after the first.
    int pid = os::spawn_shell("echo hello; echo oops >&2", {0, file, file});
    ::close(file);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(os::wait_process(pid).exit_code, 0);
    EXPECT_EQ(krv::testing::read_whole_file(out), "hello\noops\n");
}

TEST(PlatformSpawn, ShellArgumentsAreNotExpandedWhenSplit) {
    TempDir dir;
    std::string out = dir.file("args.txt");
    int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(file, 0);
    // A shell would take the | as a pipe and expand the *. Here both reach printf as text, and it
    // repeats its format for each argument: "$HOME;x|" and then "*|".
    int pid = os::spawn(os::split_arguments("printf %s| '$HOME;x' *"), {0, file, 2});
    ::close(file);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(os::wait_process(pid).exit_code, 0);
    EXPECT_EQ(krv::testing::read_whole_file(out), "$HOME;x|*|");
}

TEST(PlatformWait, ASignalledProgramAnswers128PlusTheSignal) {
    // $$ is the shell's own id, so it ends itself by signal; SIGTERM is 15, which gives 143.
    int pid = os::spawn_shell("kill -TERM $$");
    ASSERT_GT(pid, 0);
    EXPECT_EQ(os::wait_process(pid).exit_code, 128 + SIGTERM);
}

TEST(PlatformWait, TimesOutAndLeavesTheProgramRunning) {
    int pid = os::spawn_shell("sleep 5");
    ASSERT_GT(pid, 0);
    os::WaitResult result = os::wait_process(pid, 50ms);
    EXPECT_EQ(result.outcome, os::WaitOutcome::timed_out);
    // The timed-out wait did not collect the program, so its id is still valid for the kill and
    // for the second wait.
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    result = os::wait_process(pid, 5000ms);
    EXPECT_EQ(result.outcome, os::WaitOutcome::exited);
    EXPECT_EQ(result.exit_code, 128 + SIGKILL);
    // The wait before this one collected the program, so there is nothing left to wait for.
    EXPECT_EQ(os::wait_process(pid).outcome, os::WaitOutcome::failed);
}

TEST(PlatformProcessFacts, IdAndCpuTimes) {
    EXPECT_EQ(os::process_id(), ::getpid());
    os::CpuTimes before = os::process_cpu_times();
    // volatile keeps the compiler from dropping the loop, whose only purpose is to use up
    // processor time.
    volatile uint64_t sink = 0;
    for (uint64_t i = 0; i < 30'000'000; ++i) sink = sink + i;
    os::CpuTimes after = os::process_cpu_times();
    EXPECT_GT(after.user + after.system, before.user + before.system);
    EXPECT_GE(after.user, before.user);
}

TEST(PlatformProcessFacts, TheCommandLineStartsWithTheProgram) {
    std::vector<std::string> arguments = os::command_line_arguments();
    ASSERT_FALSE(arguments.empty());
    // This is the name of the test's own executable, so renaming that program means changing it
    // here.
    EXPECT_EQ(std::filesystem::path(arguments.front()).filename(), "platform_os_test");
}

// Every way of ending writes out what the standard output and error hold
// first, even while another thread waits to read the standard input (and
// holds its stream's lock); an abort reaches the handler in place for the
// abort signal.
TEST(PlatformProcessEnd, EachEndFlushesTheStreams) {
    enum class End { exit, now, abort };
    struct Case {
        End end;
        int status;
    };
    // The child helper reports an end by signal as 1000 plus the signal, outside the 0 to 255 of
    // exit codes, so it cannot be mistaken for one.
    for (Case c : {Case{End::exit, 5}, Case{End::now, 6}, Case{End::abort, 1000 + SIGABRT}}) {
        TempDir dir;
        const std::string out = dir.file("out.txt");
        const std::string err = dir.file("err.txt");
        krv::testing::Child child([&] {
            int never_written[2];
            // The write end stays open and unused, so a read of standard input neither gets data
            // nor reaches an end: it blocks.
            if (::pipe(never_written) != 0 || ::dup2(never_written[0], 0) < 0) return 90;
            if (std::freopen(out.c_str(), "w", stdout) == nullptr) return 91;
            if (std::freopen(err.c_str(), "w", stderr) == nullptr) return 92;
            // The error stream is normally unbuffered; full buffering leaves the text in memory,
            // so it reaches the file only if the ending call flushes it.
            std::setvbuf(stderr, nullptr, _IOFBF, BUFSIZ);
            std::fputs("kept", stdout);
            std::fputs("kept too", stderr);
            std::thread reader([] { std::fgetc(stdin); });
            reader.detach();
            // The reader waits in its read, the stream locked.
            while (::ftrylockfile(stdin) == 0) {
                ::funlockfile(stdin);
                ::usleep(1000);
            }
            switch (c.end) {
                case End::exit: os::exit_process(5);
                case End::now: os::end_process_now(6);
                case End::abort: os::abort_process();
            }
            // None of the calls above should return. If one did, control would fall into the next
            // case, and 100 appears only if the last one returns too.
            return 100;
        });
        // A guard against an end that waits for the reader.
        const std::optional<int> status = child.wait_for(std::chrono::seconds(30));
        // A child that hangs is killed before the assertion leaves the test, so it is not left
        // running.
        if (!status) child.kill();
        ASSERT_TRUE(status.has_value()) << "the end waited for the standard input";
        EXPECT_EQ(*status, c.status);
        EXPECT_EQ(krv::testing::read_whole_file(out), "kept");
        EXPECT_EQ(krv::testing::read_whole_file(err), "kept too");
    }
    int status = krv::testing::run_in_child([]() -> int {
        struct sigaction action{};
        // Exiting with 77 from the handler shows that it ran; without it the status would be the
        // one for an end by SIGABRT.
        action.sa_handler = [](int) { ::_exit(77); };
        ::sigaction(SIGABRT, &action, nullptr);
        os::abort_process();
    });
    EXPECT_EQ(status, 77);
}

}  // namespace

TEST(PlatformProcessFacts, PresenceTellsARunningProcessFromAReapedOne) {
    EXPECT_EQ(os::process_presence(os::process_id()), os::ProcessPresence::running);
    // For kill, 0 and negative numbers address process groups, so they name no single process to
    // ask about.
    EXPECT_EQ(os::process_presence(0), os::ProcessPresence::unknown);
    EXPECT_EQ(os::process_presence(-5), os::ProcessPresence::unknown);
    int pid = os::spawn_shell("exit 0");
    ASSERT_GT(pid, 0);
    // The wait must come first: a program that has ended but has not been collected still holds
    // its process id.
    ASSERT_EQ(os::wait_process(pid).exit_code, 0);
    EXPECT_EQ(os::process_presence(pid), os::ProcessPresence::gone);
    // Process 1 belongs to another user under most test runs: refused, yet there.
    EXPECT_EQ(os::process_presence(1), os::ProcessPresence::running);
}
