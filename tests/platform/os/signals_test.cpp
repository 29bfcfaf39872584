#include "platform/os/signals.h"

#include "support/child_process.h"

#include <algorithm>
#include <atomic>
#include <pthread.h>
#include <unistd.h>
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

// The handler only wakes the watcher; the watcher's routine runs on a thread
// of its own, which holds every signal back.
TEST(PlatformSignals, TheWatcherRunsOutsideTheHandler) {
    static std::atomic<int> woken{0};
    static std::atomic<bool> on_other_thread{false};
    static std::atomic<bool> blocks_signals{false};
    static pthread_t main_thread;
    int status = krv::testing::run_in_child([] {
        main_thread = ::pthread_self();
        if (!os::start_signal_watcher([] {
                on_other_thread = !::pthread_equal(::pthread_self(), main_thread);
                sigset_t mask{};
                ::pthread_sigmask(SIG_SETMASK, nullptr, &mask);
                blocks_signals = sigismember(&mask, SIGTERM) == 1;
                ++woken;
            })) {
            return 1;
        }
        if (!os::start_signal_watcher([] {})) return 2;  // the first watcher stays
        os::install_handler(SIGTERM, [](int) { os::wake_signal_watcher(); });
        os::raise_signal(SIGTERM);
        while (woken.load() == 0) ::usleep(1000);
        if (!on_other_thread || !blocks_signals) return 3;
        return 0;
    });
    EXPECT_EQ(status, 0);
}

// A handler that was in place before this process changed the signal (a
// host's or a test tool's) can be put back; the abort signal ends the
// process through it.
TEST(PlatformSignals, TheHostsHandlerIsKeptAndTheAbortEndGoesThroughIt) {
    int status = krv::testing::run_in_child([]() -> int {
        struct sigaction action{};
        action.sa_handler = note_signal;
        ::sigaction(SIGABRT, &action, nullptr);
        os::restore_default(SIGABRT);
        os::install_handler(SIGABRT, [](int) {});
        if (!os::restore_host_action(SIGABRT) || os::installed_handler(SIGABRT) != note_signal) return 1;
        os::end_by_signal(SIGABRT);  // the host's handler notes it, then the default ends the process
    });
    EXPECT_EQ(status, 1000 + SIGABRT);
    status = krv::testing::run_in_child([]() -> int { os::end_by_signal(SIGTERM); });
    EXPECT_EQ(status, 1000 + SIGTERM);
}

}  // namespace
