/*
 * Runs console routines in child processes and compares what they print and return with exact
 * texts. Most tests go through run_with_streams, which points the three standard streams at files,
 * resets the console record and hands back the two outputs and the exit status. The bodies run in
 * the child, so they report by return value or through standard error, and the expectations are
 * checked in the parent. The echo test needs a real terminal and builds a pseudo-terminal on
 * standard input instead.
 */
#include "runtime/console/console.h"

#include "platform/os/standard_handles.h"
#include "system/files/configuration.h"
#include "system/process/process_exit.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

using krv::testing::read_whole_file;
using krv::testing::TempDir;

// What a child wrote to its standard output and error when given input.
struct Streams {
    std::string output;
    std::string error;
    // Stays -1 until run_in_child has returned; afterwards it holds what the body returned.
    int status = -1;
};

// Input comes from a file, so a body that reads too far meets the end of the file instead of
// waiting for a keyboard.
Streams run_with_streams(std::string_view input, const std::function<int()>& body) {
    TempDir dir;
    std::string in = dir.file("in"), out = dir.file("out"), err = dir.file("err");
    krv::testing::write_whole_file(in, input);
    Streams streams;
    streams.status = krv::testing::run_in_child([&] {
        // freopen keeps the stream objects stdin, stdout and stderr, so routines that use them
        // reach the files unchanged.
        std::freopen(in.c_str(), "r", stdin);
        std::freopen(out.c_str(), "w", stdout);
        std::freopen(err.c_str(), "w", stderr);
        krv::console_state() = krv::ConsoleRecord{};  // as at the start of a process
        return body();
    });
    streams.output = read_whole_file(out);
    streams.error = read_whole_file(err);
    return streams;
}

// A control text is framed by a byte 1 on each side: MUVO_KEEP becomes 11 bytes.
std::string control(std::string_view text) { return "\x01" + std::string(text) + "\x01"; }

TEST(ConsoleOutput, LinesTextsAndWordTexts) {
    Streams streams = run_with_streams("", [] {
        krv::CONOUT("first line");
        krv::CONTXT("no end ");
        krv::CONTXT("");
        // 0x142 is printed as B (0x42), so just the low byte of a word counts. The text gets no
        // line end; the newline after aBc comes from the empty CONOUT that follows.
        const int32_t words[] = {'a', 0x142, 'c'};
        krv::CONIAR(words);
        krv::CONOUT("");
        return 0;
    });
    EXPECT_EQ(streams.output, "first line\nno end aBc\n");
    EXPECT_EQ(streams.error, "");  // no console program: no control texts
}

TEST(ConsoleOutput, ControlTextsGoOnlyToAnAttachedConsoleProgramOncePerChange) {
    // Echo changes three times here: on at "one", off at the first key, on again at "three". The
    // second line and the second key change nothing and send no text.
    auto talk = [] {
        krv::CONOUT("one");
        krv::CONOUT("two");
        int32_t status = 0;
        krv::CONKEY(status);
        krv::CONKEY(status);
        krv::CONOUT("three");
        // A single blank means no log file (MUVO_NLOG), while three blanks are passed on as a
        // name, blanks included.
        krv::CONLOG(" ");
        krv::CONLOG("   ");
        krv::CONLOG("session.log");
        krv::CONTTL("ZOVAN 3D");
        // 1 asks for the console to be kept, -2 for it to exit.
        krv::CONEND(1);
        krv::CONEND(-2);
        krv::CONNOC();
        return 0;
    };
    // The two input bytes serve the two CONKEY calls in talk.
    Streams attached = run_with_streams("xy", [&] {
        // Set inside the body, because run_with_streams resets the console record just before
        // calling it.
        krv::console_state().program_attached = true;
        return talk();
    });
    EXPECT_EQ(attached.output, "one\ntwo\nthree\n");
    EXPECT_EQ(attached.error, control("MUVO_ECHO") + control("MUVO_NOECHO") + control("MUVO_ECHO") +
                                  control("MUVO_NLOG") + control("MUVO_LOGF   ") +
                                  control("MUVO_LOGFsession.log") + control("MUVO_TITLZOVAN 3D") +
                                  control("MUVO_KEEP") + control("MUVO_EXIT") + control("MUVO_NOCONSOLE"));
    Streams plain = run_with_streams("xy", talk);
    EXPECT_EQ(plain.output, "one\ntwo\nthree\n");
    EXPECT_EQ(plain.error, "");
}

// A buffer of 8 takes at most 7 characters a call, and the rest of the line waits for the next
// call: "longer line here" comes as "longer ", "line he" and "re". Trailing blanks and the
// carriage return are not counted, so the first piece has length 6. A last line without an end
// still counts, and -2 follows it.
TEST(ConsoleInput, LinesWithoutTheirEndsAndEndOfInput) {
    Streams streams = run_with_streams("ABC  \r\n\nlonger line here\nlast", [] {
        char buffer[8];
        std::string seen;
        for (int i = 0; i < 7; ++i) {
            int32_t length = krv::CONLIN(buffer);
            seen += std::to_string(length) + "[" + std::string(buffer, 8) + "]";
        }
        // Standard error is free to carry the results, as no console program is attached.
        std::fputs(seen.c_str(), stderr);
        return 0;
    });
    EXPECT_EQ(streams.error, "3[ABC     ]0[        ]6[longer  ]7[line he ]2[re      ]4[last    ]-2[        ]");
    Streams end = run_with_streams("", [] {
        char buffer[8];
        return krv::CONLIN(buffer) == -2 ? 0 : 1;
    });
    EXPECT_EQ(end.status, 0);
}

TEST(ConsoleInput, PromptedLine) {
    Streams streams = run_with_streams("yes\n", [] {
        char buffer[10];
        // The prompt is written without a line end, and the length 3 leaves out the newline typed
        // after "yes".
        int32_t length = krv::CONPRL("Continue? ", buffer);
        return length == 3 && std::string(buffer, 3) == "yes" ? 0 : 1;
    });
    EXPECT_EQ(streams.status, 0);
    EXPECT_EQ(streams.output, "Continue? ");
}

TEST(ConsoleInput, KeysAndTheirStatus) {
    Streams streams = run_with_streams(std::string("a\b\x1b\x1a\n\xe0", 6), [] {
        // The newline is reported as 13, and byte 0xE0 as 224, not as a negative char. Status -1
        // comes both for key 26 and at the end of input, where the key is 0.
        const std::pair<int32_t, int32_t> expected[] = {{'a', 0}, {8, 2}, {27, 1}, {26, -1}, {13, 0}, {0xE0, 0}, {0, -1}};
        for (auto [key, status] : expected) {
            // 99 is no expected status, so a call that leaves the status unset is noticed.
            int32_t got = 99;
            if (krv::CONKEY(got) != key || got != status) return 1;
        }
        // Reading keys must leave echo off.
        return krv::console_state().echo ? 2 : 0;
    });
    EXPECT_EQ(streams.status, 0);
}

TEST(ConsoleInput, TerminalKeySequencesComeAsExtendedKeys) {
    // Up, down, right, left, home, end (both forms), delete, an unknown
    // sequence, then a bare escape before a plain key.
    Streams streams = run_with_streams("\x1b[A\x1b[B\x1b[C\x1bOD\x1b[H\x1b[4~\x1b[F\x1b[3~\x1b[15~\x1bx", [] {
        // Each sequence takes two calls: "\x1b[A" gives 224, then 'H'. The unknown sequence is
        // consumed whole and gives 224 and 'Q'. An escape that starts no sequence comes as 27 with
        // status 1, and the x behind it is kept for the next call.
        const std::pair<int32_t, int32_t> expected[] = {
            {224, 0}, {'H', 0}, {224, 0}, {'P', 0}, {224, 0}, {'M', 0}, {224, 0}, {'K', 0}, {224, 0}, {'G', 0},
            {224, 0}, {'O', 0}, {224, 0}, {'O', 0}, {224, 0}, {'S', 0}, {224, 0}, {'Q', 0}, {27, 1},  {'x', 0},
            {0, -1}};
        // Counted from 1, since 0 is the exit status for success.
        int at = 1;
        for (auto [key, status] : expected) {
            int32_t got = 99;
            if (krv::CONKEY(got) != key || got != status) return at;
            ++at;
        }
        return 0;
    });
    EXPECT_EQ(streams.status, 0) << "the key at this place differs";
}

TEST(ConsoleEcho, ATerminalReadsKeysAtOnceAndGetsItsEchoBackAtTheExit) {
    int status = krv::testing::run_in_child([] {
        krv::MNINIT();
        krv::SYNOEX();
        int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return 1;
        int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        // The terminal side replaces standard input, so the console routines find a terminal on
        // descriptor 0.
        if (slave < 0 || ::dup2(slave, STDIN_FILENO) < 0) return 2;
        auto flags = [] {
            termios settings{};
            ::tcgetattr(STDIN_FILENO, &settings);
            return settings.c_lflag & (ECHO | ICANON);
        };
        if (flags() != (ECHO | ICANON)) return 3;
        // A key without a line end: read at once, not echoed.
        if (::write(master, "k", 1) != 1) return 4;
        // With ICANON still set, this read would wait for a line end that is never written.
        int32_t key_status = 9;
        if (krv::CONKEY(key_status) != 'k' || key_status != 0) return 5;
        // Both modes stay off after the key, which is why the exit has to put them back.
        if (flags() != 0) return 6;
        krv::SYEXIT("OK");  // no-exit mode: the procedure runs and returns
        return flags() == (ECHO | ICANON) ? 0 : 7;
    });
    EXPECT_EQ(status, 0);
}

TEST(ConsoleEcho, ConnoeAndConech) {
    EXPECT_TRUE(krv::CONNOE());
    EXPECT_FALSE(krv::console_state().echo);
    krv::CONECH();
    EXPECT_TRUE(krv::console_state().echo);
    EXPECT_EQ(krv::RETONE(), 1);
    EXPECT_TRUE(krv::RETTRU());
}

TEST(MessageBox, GoesToTheStandardErrorCutAt999) {
    Streams streams = run_with_streams("", [] {
        // The button number is returned as the exit status, so the 1 expected below is the answer
        // of CONMSG and not a failure.
        int32_t button = krv::CONMSG("Fatal error in module");
        krv::CONMSG(std::string(1200, 'x'));
        return button;
    });
    EXPECT_EQ(streams.status, 1);
    EXPECT_EQ(streams.error, "ZOVAN console message\nFatal error in module\nZOVAN console message\n" +
                                 std::string(999, 'x') + "\n");
}

TEST(ConsoleStart, MissingStandardStreamsAreOpenedOnTheNullDevice) {
    int status = krv::testing::run_in_child([] {
        ::close(STDERR_FILENO);
        krv::CONSTA();
        if (!os::standard_handles_valid()) return 1;
        // readlink adds no terminating zero; the cleared array and the size less one supply it.
        char target[64] = {};
        if (::readlink("/proc/self/fd/2", target, sizeof target - 1) < 0) return 2;
        return std::string_view(target) == "/dev/null" ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
