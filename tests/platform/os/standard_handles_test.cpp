/*
 * Each test closes or replaces a standard descriptor, so the work runs in a child process and the
 * parent keeps its own. The child's return value comes back as the status: 0 when all held,
 * otherwise the number of the check that failed. The terminal test first puts a pseudo-terminal on
 * the standard input, then compares its settings before and after the echo is switched.
 */
#include "platform/os/standard_handles.h"

#include "support/child_process.h"

#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

namespace {

TEST(StandardHandles, MissingOnesAreOpenedOnTheNullDevice) {
    int status = krv::testing::run_in_child([] {
        if (!os::standard_handles_valid()) return 1;
        ::close(os::standard_output);
        if (os::standard_handles_valid() || os::descriptor_valid(os::standard_output)) return 2;
        os::fill_missing_standard_handles();
        if (!os::standard_handles_valid()) return 3;
        // readlink writes no terminator, so the zeroed array is filled to one byte short of its
        // end.
        char target[64] = {};
        if (::readlink("/proc/self/fd/1", target, sizeof target - 1) < 0) return 4;
        return std::string_view(target) == "/dev/null" ? 0 : 5;
    });
    EXPECT_EQ(status, 0);
}

TEST(StandardHandles, EchoWithoutATerminalChangesNothing) {
    int status = krv::testing::run_in_child([] {
        int null_input = ::dup(os::standard_input);
        ::close(os::standard_input);
        os::fill_missing_standard_handles();  // the null device is no terminal
        bool fine = os::set_terminal_echo(false) && os::set_terminal_echo(true);
        ::close(null_input);
        return fine ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace

namespace {

// The standard input made a pseudo-terminal; answers the master's descriptor.
int terminal_on_standard_input() {
    int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return -1;
    int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    if (slave < 0 || ::dup2(slave, os::standard_input) < 0) return -1;
    ::close(slave);
    // The master stays open until the child ends; closing it would hang up the terminal on the
    // standard input.
    return master;
}

tcflag_t local_flags() {
    termios settings{};
    ::tcgetattr(os::standard_input, &settings);
    return settings.c_lflag & (ECHO | ICANON);
}

TEST(StandardHandles, TerminalEchoOffReadsKeysAndOnGivesTheSettingsBack) {
    int status = krv::testing::run_in_child([] {
        if (terminal_on_standard_input() < 0) return 1;
        tcflag_t before = local_flags();
        if ((before & (ECHO | ICANON)) != (ECHO | ICANON)) return 2;
        if (!os::set_terminal_echo(false) || local_flags() != 0) return 3;
        // Off twice in a row must not take the already changed settings for the ones to give back,
        // or the next check, against the flags read at the start, would fail with 5.
        if (!os::set_terminal_echo(false) || local_flags() != 0) return 4;
        if (!os::set_terminal_echo(true) || local_flags() != before) return 5;
        return 0;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
