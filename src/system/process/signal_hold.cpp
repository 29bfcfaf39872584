/*
 * Saves the handling of two signals at the first hold and puts it back at the last release. One
 * static record, shared by all callers, carries the nesting depth and the saved state.
 */
#include "system/process/signal_hold.h"

#include <array>

#include "platform/os/signals.h"

namespace krv {

namespace {

constexpr std::array<int, 2> kHeld{os::interrupt_signal, os::abort_signal};

struct SignalHold {
    int depth = 0;
    // What each held signal had before the first hold.
    std::array<os::SignalHandler, kHeld.size()> handlers{};
    std::array<bool, kHeld.size()> ignored{};
};

SignalHold& signal_hold() {
    static SignalHold hold;
    return hold;
}

}  // namespace

void SYSIGH() {
    SignalHold& hold = signal_hold();
    // Saving again in a nested hold would record the ignoring set up here as the state to return
    // to.
    if (hold.depth++ > 0) return;
    for (std::size_t i = 0; i < kHeld.size(); ++i) {
        hold.handlers[i] = os::installed_handler(kHeld[i]);
        hold.ignored[i] = os::is_ignored(kHeld[i]);
        os::ignore_signal(kHeld[i]);
    }
}

void SYSIGR() {
    SignalHold& hold = signal_hold();
    if (hold.depth == 0 || --hold.depth > 0) return;
    for (std::size_t i = 0; i < kHeld.size(); ++i) {
        // A signal the process already ignored before the hold stays ignored.
        if (hold.ignored[i]) continue;
        if (hold.handlers[i] != nullptr) {
            os::install_handler(kHeld[i], hold.handlers[i]);
        } else {
            os::restore_default(kHeld[i]);
        }
    }
}

}  // namespace krv
