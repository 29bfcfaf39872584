#pragma once
// Signal handlers: installing, restoring the default or the host's handler,
// ignoring and raising; ending the process by a signal; and a watcher thread
// that takes work off signal handlers.
#include <array>
#include <csignal>
#include <span>

namespace os {

using SignalHandler = void (*)(int signal);

inline constexpr int abort_signal = SIGABRT;
inline constexpr int interrupt_signal = SIGINT;  // the keyboard interrupt
inline constexpr int floating_point_signal = SIGFPE;
inline constexpr int illegal_instruction_signal = SIGILL;
inline constexpr int segment_violation_signal = SIGSEGV;
inline constexpr int termination_signal = SIGTERM;
inline constexpr int broken_pipe_signal = SIGPIPE;  // a write to a pipe that no one reads

// The signals that end the process unless handled: abort, floating-point error,
// illegal instruction, keyboard interrupt, segment violation, termination request.
std::span<const int> fatal_signals();

// Installs handler for signal. While the handler runs, the same signal is held
// back; the handler stays installed after it ran.
bool install_handler(int signal, SignalHandler handler);
bool restore_default(int signal);
bool ignore_signal(int signal);

// Puts back the action the signal had before this process first changed it:
// a handler installed by the host or by a test tool, or else the default.
bool restore_host_action(int signal);

// Those actions (a shared record), kept by the first change of each signal.
struct HostActions {
    std::array<struct sigaction, NSIG> action{};
    std::array<bool, NSIG> kept{};
};
HostActions& host_actions();

// Sends signal to this process; a handled signal has been handled on return.
bool raise_signal(int signal);

// The C streams are flushed and the process ends as the system ends it for
// signal (its default action); should the signal not end it, it ends with
// 128 + signal. A handler the host or a test tool installed for the abort
// signal gets that signal first, so that its report is not lost.
[[noreturn]] void end_by_signal(int signal);

// Work taken off signal handlers. start_signal_watcher starts, once in each
// process, a thread of its own (every signal held back from it) that calls
// watcher each time wake_signal_watcher is called; the watcher of the first
// call stays. wake_signal_watcher may be called inside a signal handler.
using SignalWatcher = void (*)();
bool start_signal_watcher(SignalWatcher watcher);
void wake_signal_watcher();

// A descriptor that becomes readable at the first wake of this process's
// watcher and stays so, for waits that a wake must end (a wait for input
// polls it beside its own); -1 while no watcher runs in this process.
int signal_watcher_wake_descriptor();

// The handler now installed for signal (nullptr for the default action or when
// the signal is ignored); is_ignored answers whether it is ignored.
SignalHandler installed_handler(int signal);
bool is_ignored(int signal);

}  // namespace os
