#include "platform/os/signals.h"

#include "platform/os/errors.h"

#include <array>

namespace os {
namespace {

constexpr std::array<int, 6> fatal = {abort_signal,      floating_point_signal,    illegal_instruction_signal,
                                      interrupt_signal,  segment_violation_signal, termination_signal};

bool set_action(int signal, void (*handler)(int)) {
    struct sigaction action{};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and waits go on by themselves; the handler stays.
    action.sa_flags = SA_RESTART;
    if (::sigaction(signal, &action, nullptr) != 0) {
        set_last_error_from_errno();
        return false;
    }
    return true;
}

struct sigaction current_action(int signal) {
    struct sigaction action{};
    ::sigaction(signal, nullptr, &action);
    return action;
}

}  // namespace

std::span<const int> fatal_signals() { return fatal; }

bool install_handler(int signal, SignalHandler handler) { return set_action(signal, handler); }

bool restore_default(int signal) { return set_action(signal, SIG_DFL); }

bool ignore_signal(int signal) { return set_action(signal, SIG_IGN); }

bool raise_signal(int signal) {
    if (::raise(signal) != 0) {
        set_last_error_from_errno();
        return false;
    }
    return true;
}

SignalHandler installed_handler(int signal) {
    struct sigaction action = current_action(signal);
    if (action.sa_handler == SIG_DFL || action.sa_handler == SIG_IGN) return nullptr;
    return action.sa_handler;
}

bool is_ignored(int signal) { return current_action(signal).sa_handler == SIG_IGN; }

}  // namespace os
