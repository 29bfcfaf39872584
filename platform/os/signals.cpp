#include "platform/os/signals.h"

#include "platform/os/errors.h"
#include "platform/os/process.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

namespace os {
namespace {

constexpr std::array<int, 6> fatal = {abort_signal,      floating_point_signal,    illegal_instruction_signal,
                                      interrupt_signal,  segment_violation_signal, termination_signal};

constinit HostActions host_actions_kept{};

bool set_action(int signal, void (*handler)(int)) {
    struct sigaction action{};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and waits go on by themselves; the handler stays.
    action.sa_flags = SA_RESTART;
    struct sigaction before{};
    if (::sigaction(signal, &action, &before) != 0) {
        set_last_error_from_errno();
        return false;
    }
    HostActions& host = host_actions();
    if (signal > 0 && signal < NSIG && !host.kept[static_cast<std::size_t>(signal)]) {
        host.action[static_cast<std::size_t>(signal)] = before;
        host.kept[static_cast<std::size_t>(signal)] = true;
    }
    return true;
}

struct sigaction current_action(int signal) {
    struct sigaction action{};
    ::sigaction(signal, nullptr, &action);
    return action;
}

// The watcher thread: one per process. A forked child has no thread of its
// parent's, so it starts its own. Beside the semaphore that wakes the thread,
// a pipe gets a byte at each wake: a wait for input polls its reading end, so
// that a request ends the wait as well as waking the thread.
struct Watcher {
    SignalWatcher routine = nullptr;
    pid_t started_in = 0;
    sem_t wake{};
    int wake_read = -1;
    int wake_write = -1;
};
// Reached from signal handlers: built before any code runs, never destroyed.
constinit Watcher watcher_kept{};
Watcher& watcher_state() { return watcher_kept; }

void* watch(void*) {
    Watcher& watcher = watcher_state();
    for (;;) {
        if (::sem_wait(&watcher.wake) != 0) continue;  // interrupted: wait again
        watcher.routine();
    }
}

}  // namespace

HostActions& host_actions() { return host_actions_kept; }

std::span<const int> fatal_signals() { return fatal; }

bool install_handler(int signal, SignalHandler handler) { return set_action(signal, handler); }

bool restore_default(int signal) { return set_action(signal, SIG_DFL); }

bool ignore_signal(int signal) { return set_action(signal, SIG_IGN); }

bool restore_host_action(int signal) {
    const HostActions& host = host_actions();
    if (signal <= 0 || signal >= NSIG || !host.kept[static_cast<std::size_t>(signal)]) return true;
    if (::sigaction(signal, &host.action[static_cast<std::size_t>(signal)], nullptr) != 0) {
        set_last_error_from_errno();
        return false;
    }
    return true;
}

bool raise_signal(int signal) {
    if (::raise(signal) != 0) {
        set_last_error_from_errno();
        return false;
    }
    return true;
}

void end_by_signal(int signal) {
    flush_streams();
    // The calling thread may hold the signal back (a handler holds back its
    // own signal, the watcher thread every one): let it through here.
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, signal);
    if (signal == abort_signal) {
        restore_host_action(signal);
        ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
        ::raise(signal);
    }
    restore_default(signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

SignalHandler installed_handler(int signal) {
    struct sigaction action = current_action(signal);
    if (action.sa_handler == SIG_DFL || action.sa_handler == SIG_IGN) return nullptr;
    return action.sa_handler;
}

bool is_ignored(int signal) { return current_action(signal).sa_handler == SIG_IGN; }

bool start_signal_watcher(SignalWatcher routine) {
    Watcher& watcher = watcher_state();
    const pid_t self = ::getpid();
    if (watcher.started_in == self) return true;
    // A forked child's pipe is its parent's: the parent's wakes are not the child's.
    for (int* end : {&watcher.wake_read, &watcher.wake_write}) {
        if (*end >= 0) ::close(*end);
        *end = -1;
    }
    int ends[2] = {-1, -1};
    if (routine == nullptr || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        set_last_error(routine == nullptr ? EINVAL : errno);
        return false;
    }
    if (::sem_init(&watcher.wake, 0, 0) != 0) {
        set_last_error(errno);
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    }
    watcher.wake_read = ends[0];
    watcher.wake_write = ends[1];
    watcher.routine = routine;
    // The thread starts with every signal held back, so that signals meant for
    // the process reach the threads that do its work.
    sigset_t all{};
    sigset_t before{};
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &before);
    pthread_attr_t attributes{};
    ::pthread_attr_init(&attributes);
    ::pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread{};
    const int error = ::pthread_create(&thread, &attributes, watch, nullptr);
    ::pthread_attr_destroy(&attributes);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (error != 0) {
        set_last_error(error);
        return false;
    }
    watcher.started_in = self;
    return true;
}

void wake_signal_watcher() {
    Watcher& watcher = watcher_state();
    // A forked child shares its parent's pipe until it starts its own watcher.
    if (watcher.started_in != ::getpid()) return;
    const int saved = errno;  // a handler must leave errno as it found it
    // A full pipe is readable already; a failed write loses nothing.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(watcher.wake_write, &byte, 1);
    ::sem_post(&watcher.wake);
    errno = saved;
}

int signal_watcher_wake_descriptor() {
    const Watcher& watcher = watcher_state();
    return watcher.started_in == ::getpid() ? watcher.wake_read : -1;
}

}  // namespace os
