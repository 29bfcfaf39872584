#include "system/process/process_exit.h"

#include "platform/os/signals.h"
#include "runtime/console/console.h"
#include "system/files/debug_output.h"
#include "system/files/file_tokens.h"
#include "system/text/fixed_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace krv {
namespace {

constexpr std::size_t kStatusTextLength = 64;
constexpr int32_t kFailureStatus = 3;
constexpr std::string_view kNotInExit = "Not in an exit handler";

// The exit status codes and their messages, each 32 characters when padded.
constexpr std::string_view kExitTexts[] = {
    "TME:Too many exit handlers",
    "ENV:Exit handler not valid",
    "IWE:Illegal when exit handling",
};

void fatal_signal_handler(int signal);

void interrupt_handler(int) { exit_record().interrupted = 1; }

void hand_to_fatal_handler(int signal) { os::install_handler(signal, fatal_signal_handler); }

// The abnormal end: the streams flushed, the abort signal back to its default
// action, and abort; should the abort come back, the process ends with status 3.
[[noreturn]] void abnormal_end() {
    std::fflush(stdout);
    std::fflush(stderr);
    os::restore_default(os::abort_signal);
    os::restore_default(os::interrupt_signal);
    std::abort();
    ::_exit(kFailureStatus);
}

// The system ends the process for the signal.
void end_for_signal(int signal) {
    std::fflush(stdout);
    std::fflush(stderr);
    os::restore_default(signal);
    os::raise_signal(signal);
}

// A fatal signal runs the exit procedure and then lets the system end the
// process for the signal. While an exit procedure is already under way it is
// never started a second time over the half-done one: a termination request
// waits until the procedure is over, a fault ends the process at once.
void fatal_signal_handler(int signal) {
    ExitRecord& record = exit_record();
    if (record.procedure_running) {
        if (signal == os::termination_signal) {
            record.pending_signal = signal;
            return;
        }
    } else {
        char message[40];
        std::snprintf(message, sizeof message, "Signal %d trapped", signal);
        SYEXPR(message, 2, kFailureStatus);
    }
    end_for_signal(signal);
}

// "STATUS n": n when the rest reads as an integer, 3 otherwise.
int32_t status_number(std::string_view digits) {
    digits = trim_left(digits);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return kFailureStatus;
    return value;
}

int32_t status_for(std::string_view severity) {
    constexpr std::string_view prefix = "STATUS ";
    if (severity == "OK") return 0;
    if (severity == "COMMENT") return 1;
    if (severity == "WARNING") return 2;
    if (severity.starts_with(prefix)) return status_number(severity.substr(prefix.size()));
    return kFailureStatus;
}

void unlink_active(ExitRecord& record, int32_t id) {
    ExitRecord::Entry& entry = record.entries[static_cast<std::size_t>(id)];
    if (entry.previous != 0) {
        record.entries[static_cast<std::size_t>(entry.previous)].next = entry.next;
    } else {
        record.active_head = entry.next;
    }
    if (entry.next != 0) record.entries[static_cast<std::size_t>(entry.next)].previous = entry.previous;
    entry.routine = nullptr;
    entry.linked = false;
    entry.previous = 0;
    entry.next = record.free_head;
    record.free_head = id;
}

// Every entry on the free list (1 first), the active list empty.
void free_every_handler(ExitRecord& record) {
    for (std::size_t id = 1; id <= kExitHandlerCount; ++id) {
        record.entries[id] = ExitRecord::Entry{};
        record.entries[id].next = id < kExitHandlerCount ? static_cast<int32_t>(id + 1) : 0;
    }
    record.free_head = 1;
    record.active_head = 0;
}

void run_exit_handlers(ExitRecord& record) {
    record.in_exit_handling = true;
    while (record.active_head != 0) {
        int32_t id = record.active_head;
        ExitHandler routine = std::move(record.entries[static_cast<std::size_t>(id)].routine);
        unlink_active(record, id);
        // A handler that fails cannot stop the exit.
        try {
            if (routine) routine();
        } catch (...) {
        }
    }
}

}  // namespace

ExitRecord& exit_record() {
    static ExitRecord record;
    // Handlers may be registered before the first configuration.
    [[maybe_unused]] static const bool linked = (free_every_handler(record), true);
    return record;
}

int exit_code_for_status(int32_t status) {
    int code = static_cast<int>(static_cast<uint32_t>(status) & 0xFFu);
    return status != 0 && code == 0 ? 255 : code;
}

void set_exit_status_text(std::string_view text) {
    exit_record().status_text = std::string(text.substr(0, std::min(text.size(), kStatusTextLength)));
}

void sy_configure_exit() {
    ExitRecord& record = exit_record();
    record.status_text = "AOK";
    free_every_handler(record);
    record.in_exit_handling = false;
    record.procedure_running = false;
    record.pending_signal = 0;
    record.message = std::string(kNotInExit);
    record.status = 0;
    record.interrupted = 0;
    record.trapping = false;
    record.hold_off = 0;
    for (int signal : os::fatal_signals()) hand_to_fatal_handler(signal);
}

void SYEXIT(std::string_view severity) {
    MNDEND();
    severity = trim_right(severity);
    if (severity == "ABORT") MNABRT();
    SYEXPR("", exit_record().no_exit ? 2 : 0, status_for(severity));
}

void SYEXOK() { SYEXIT("OK"); }

void SYNOEX() { exit_record().no_exit = true; }

void MNABRT() {
    SYEXPR("MNABRT entered", 1, kFailureStatus);
    abnormal_end();
}

void SYEXPR(std::string_view message, int32_t manner, int32_t status) {
    ExitRecord& record = exit_record();
    if (record.procedure_running) {
        // Called again from within the exit (by a handler): the procedure under
        // way finishes and ends the process as it was asked to; an abort still
        // ends it at once.
        if (manner == 1) abnormal_end();
        return;
    }
    record.procedure_running = true;
    record.message = std::string(message);
    record.status = status;
    os::ignore_signal(os::abort_signal);
    os::ignore_signal(os::interrupt_signal);

    run_exit_handlers(record);
    fh_close_all_at_exit(mn_debug_token());
    CONECH();
    std::string_view shown = trim_right(message);
    if (!shown.empty()) {
        std::fputc('\n', stdout);
        std::fwrite(shown.data(), 1, shown.size(), stdout);
        std::fputc('\n', stdout);
    }

    switch (manner) {
        case 0:
            std::fflush(stdout);
            std::fflush(stderr);
            std::exit(exit_code_for_status(status));
        case 1:
            abnormal_end();
        default:
            std::fflush(stdout);
            record.procedure_running = false;
            if (int signal = record.pending_signal; signal != 0) {
                record.pending_signal = 0;
                end_for_signal(signal);
            }
            return;
    }
}

bool FLEXIT(ExitHandler routine, int32_t& identifier) {
    ExitRecord& record = exit_record();
    identifier = 0;
    if (record.in_exit_handling) {
        set_exit_status_text("IWE");
        return false;
    }
    if (!routine) {
        set_exit_status_text("ENV");
        return false;
    }
    if (record.free_head == 0) {
        set_exit_status_text("TME");
        return false;
    }
    int32_t id = record.free_head;
    ExitRecord::Entry& entry = record.entries[static_cast<std::size_t>(id)];
    record.free_head = entry.next;
    entry.routine = std::move(routine);
    entry.linked = true;
    entry.previous = 0;
    entry.next = record.active_head;
    if (record.active_head != 0) record.entries[static_cast<std::size_t>(record.active_head)].previous = id;
    record.active_head = id;
    identifier = id;
    return true;
}

bool SYCANX(int32_t identifier) {
    ExitRecord& record = exit_record();
    if (record.in_exit_handling) {
        set_exit_status_text("IWE");
        return false;
    }
    if (identifier < 1 || identifier > kExitHandlerCount || !record.entries[static_cast<std::size_t>(identifier)].linked) {
        set_exit_status_text("ENV");
        return false;
    }
    unlink_active(record, identifier);
    return true;
}

void SYEXMS(std::span<char> text, int32_t& status) {
    const ExitRecord& record = exit_record();
    put_padded(text, record.message);
    status = record.status;
}

void SYEXTX(std::span<char> text) {
    std::string_view status = exit_record().status_text;
    std::string_view code = status.substr(0, std::min<std::size_t>(3, status.size()));
    for (std::string_view known : kExitTexts) {
        if (known.substr(0, 3) == code) {
            put_padded(text, known);
            return;
        }
    }
    put_padded(text, status);
}

void SYTRPI() {
    ExitRecord& record = exit_record();
    record.interrupted = 0;
    record.trapping = true;
    os::install_handler(os::interrupt_signal, interrupt_handler);
}

void SYUTRI() {
    ExitRecord& record = exit_record();
    record.trapping = false;
    if (record.hold_off > 0) {
        os::ignore_signal(os::interrupt_signal);
    } else {
        hand_to_fatal_handler(os::interrupt_signal);
    }
}

bool SYINTR() {
    ExitRecord& record = exit_record();
    bool came = record.interrupted != 0;
    record.interrupted = 0;
    return came;
}

void SYDFRI() {
    ExitRecord& record = exit_record();
    if (record.hold_off++ != 0) return;
    os::ignore_signal(os::abort_signal);
    if (!record.trapping) os::ignore_signal(os::interrupt_signal);
}

void SYALWI() {
    ExitRecord& record = exit_record();
    if (record.hold_off == 0 || --record.hold_off != 0) return;
    hand_to_fatal_handler(os::abort_signal);
    if (!record.trapping) hand_to_fatal_handler(os::interrupt_signal);
}

}  // namespace krv
