#pragma once
// Signal handlers: installing, restoring the default, ignoring and raising.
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

// The signals that end the process unless handled: abort, floating-point error,
// illegal instruction, keyboard interrupt, segment violation, termination request.
std::span<const int> fatal_signals();

// Installs handler for signal. While the handler runs, the same signal is held
// back; the handler stays installed after it ran.
bool install_handler(int signal, SignalHandler handler);
bool restore_default(int signal);
bool ignore_signal(int signal);

// Sends signal to this process; a handled signal has been handled on return.
bool raise_signal(int signal);

// The handler now installed for signal (nullptr for the default action or when
// the signal is ignored); is_ignored answers whether it is ignored.
SignalHandler installed_handler(int signal);
bool is_ignored(int signal);

}  // namespace os
