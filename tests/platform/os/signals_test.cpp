#include "platform/os/signals.h"

#include "support/child_process.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

volatile std::sig_atomic_t received = 0;
void note_signal(int signal) { received = signal; }

TEST(PlatformSignals, TheFatalSignals) {
    auto fatal = os::fatal_signals();
    std::vector<int> sorted(fatal.begin(), fatal.end());
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected{SIGABRT, SIGFPE, SIGILL, SIGINT, SIGSEGV, SIGTERM};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
}

TEST(PlatformSignals, InstallIgnoreRestoreAndRaise) {
    int status = krv::testing::run_in_child([] {
        if (!os::install_handler(SIGTERM, note_signal)) return 1;
        if (os::installed_handler(SIGTERM) != note_signal) return 2;
        os::raise_signal(SIGTERM);
        if (received != SIGTERM) return 3;
        received = 0;
        os::raise_signal(SIGTERM);  // the handler stays installed
        if (received != SIGTERM) return 4;
        os::ignore_signal(SIGTERM);
        if (!os::is_ignored(SIGTERM) || os::installed_handler(SIGTERM) != nullptr) return 5;
        os::raise_signal(SIGTERM);
        os::restore_default(SIGTERM);
        if (os::is_ignored(SIGTERM)) return 6;
        os::raise_signal(SIGTERM);
        return 7;
    });
    EXPECT_EQ(status, 1000 + SIGTERM);
}

}  // namespace
