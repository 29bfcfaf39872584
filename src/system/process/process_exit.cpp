#include "system/process/process_exit.h"

#include "module/session_end.h"
#include "platform/os/clock.h"
#include "platform/os/process.h"
#include "platform/os/signals.h"
#include "runtime/console/console.h"
#include "system/files/debug_output.h"
#include "system/files/file_tokens.h"
#include "system/text/fixed_text.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>

namespace krv {
namespace {

constexpr std::size_t kStatusTextLength = 64;
constexpr int32_t kFailureStatus = 3;
constexpr std::string_view kNotInExit = "Not in an exit handler";

// How long the routine layer's thread has to reach a safe point once a request
// was noted, and the step in which the watcher looks again.
constexpr int64_t kSafePointWait = 1000;
constexpr int64_t kWatchStep = 10;

// The exit status codes and their messages, each 32 characters when padded.
constexpr std::string_view kExitTexts[] = {
    "TME:Too many exit handlers",
    "ENV:Exit handler not valid",
    "IWE:Illegal when exit handling",
};

// True on the thread that runs the exit procedure under way.
thread_local bool procedure_here = false;

// A write to an output that no one reads any more ends the process as a
// termination request does: in order, at the next safe point.
bool is_request(int signal) {
    return signal == os::interrupt_signal || signal == os::termination_signal || signal == os::broken_pipe_signal;
}

void interrupt_handler(int) { exit_record().interrupted = 1; }

// A request only notes the first signal and wakes the watcher: nothing here
// may take a lock or allocate.
void request_handler(int signal) {
    int none = 0;
    exit_record().requested_signal.compare_exchange_strong(none, signal);
    os::wake_signal_watcher();
}

void fault_handler(int signal);

void hand_to_fatal_handler(int signal) {
    os::install_handler(signal, is_request(signal) ? request_handler : fault_handler);
}

// The abnormal end: the abort signal back with the handler the host had (a
// sanitizer's or fuzzer's stays in place), the keyboard interrupt with its
// default action, and abort.
[[noreturn]] void abnormal_end() {
    os::restore_host_action(os::abort_signal);
    os::restore_default(os::interrupt_signal);
    os::abort_process();
}

// Claims the exit procedure for this thread; false when one is under way.
bool claim_procedure(ExitRecord& record) {
    bool running = false;
    if (!record.procedure_running.compare_exchange_strong(running, true)) return false;
    procedure_here = true;
    return true;
}

// The routine layer stops here for good while another thread runs the exit
// procedure, which ends the process.
[[noreturn]] void wait_for_the_end() {
    for (;;) os::sleep_milliseconds(kWatchStep * 10);
}

// in_order: the exit procedure runs where the routine layer's thread stands
// at a safe point, so that the session's work can be ended in its order.
void run_procedure(ExitRecord& record, std::string_view message, int32_t manner, int32_t status, bool in_order);

// The exit procedure for a signal (claimed by the caller), then the end the
// system gives the process for it.
[[noreturn]] void exit_for_signal(ExitRecord& record, int signal, bool in_order) {
    char message[40];
    std::snprintf(message, sizeof message, "Signal %d trapped", signal);
    run_procedure(record, message, 2, kFailureStatus, in_order);
    os::end_by_signal(signal);
}

// Acts on a noted request when no exit procedure is under way; one that is
// under way takes it when it ends.
void take_request(ExitRecord& record, bool in_order) {
    if (record.requested_signal.load() == 0 || !claim_procedure(record)) return;
    if (int signal = record.requested_signal.exchange(0); signal != 0) exit_for_signal(record, signal, in_order);
    procedure_here = false;
    record.procedure_running = false;
}

// On the watcher thread: the routine layer's thread gets its time to come to
// a safe point; a thread blocked or busy past it has the procedure run here.
void watch_requests() {
    ExitRecord& record = exit_record();
    int64_t waited = 0;
    while (record.requested_signal.load() != 0) {
        if (!record.procedure_running.load()) {
            if (waited >= kSafePointWait) return take_request(record, false);
            waited += kWatchStep;
        }
        os::sleep_milliseconds(kWatchStep);
    }
}

// A fault runs the exit procedure in its handler and then lets the system end
// the process for the signal. A fault during an exit procedure ends the
// process at once, never starting the procedure over the half-done one.
void fault_handler(int signal) {
    ExitRecord& record = exit_record();
    if (claim_procedure(record)) exit_for_signal(record, signal, false);
    os::end_by_signal(signal);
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
    record.requested_signal = 0;
    record.message = std::string(kNotInExit);
    record.status = 0;
    record.interrupted = 0;
    record.trapping = false;
    record.hold_off = 0;
    record.successor = 0;
    // Without the watcher a request still ends the process at the next safe point.
    os::start_signal_watcher(watch_requests);
    for (int signal : os::fatal_signals()) hand_to_fatal_handler(signal);
    hand_to_fatal_handler(os::broken_pipe_signal);
}

void sy_wait_for_successor(int process) { exit_record().successor = process; }

void sy_signal_point() {
    ExitRecord& record = exit_record();
    // Nothing asked and nothing under way, on whatever thread: every line a
    // macro runs passes here.
    if (record.requested_signal.load() == 0 && !record.procedure_running.load()) return;
    if (procedure_here) return;
    take_request(record, true);
    // The watcher thread runs the procedure for a request and ends the process.
    if (record.procedure_running.load()) wait_for_the_end();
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
    if (!claim_procedure(record)) {
        // Called again from within the exit (by a handler): the procedure under
        // way finishes and ends the process as it was asked to; an abort still
        // ends it at once.
        if (procedure_here) {
            if (manner == 1) abnormal_end();
            return;
        }
        // Another thread runs the procedure for a signal and ends the process.
        wait_for_the_end();
    }
    run_procedure(record, message, manner, status, true);
}

namespace {

// The exit code once the successor has ended (its own), or code when there
// is none to wait for.
int successor_end(ExitRecord& record, int code) {
    if (record.successor <= 0) return code;
    for (;;) {
        const os::WaitResult waited = os::wait_process(record.successor, std::chrono::milliseconds(kWatchStep * 10));
        if (waited.outcome == os::WaitOutcome::exited) return waited.exit_code;
        if (waited.outcome == os::WaitOutcome::failed) return code;
        if (const int signal = record.requested_signal.exchange(0); signal != 0) {
            os::send_signal(record.successor, signal);
        }
    }
}

void run_procedure(ExitRecord& record, std::string_view message, int32_t manner, int32_t status, bool in_order) {
    record.message = std::string(message);
    record.status = status;
    os::ignore_signal(os::abort_signal);
    os::ignore_signal(os::interrupt_signal);
    // What the procedure writes to an output already gone only fails.
    os::ignore_signal(os::broken_pipe_signal);

    // The session's work is ended in order only from a safe point of the
    // routine layer's thread: a fault may have left its records half changed,
    // and the watcher runs beside a thread that may be in the middle of them.
    // A session left so is a dead one, which the next login expunges.
    if (in_order) MVCLOS();
    run_exit_handlers(record);
    fh_close_all_at_exit(mn_debug_token());
    CONECH();
    std::string_view shown = trim_right(message);
    if (!shown.empty()) CONTXT("\n" + std::string(shown) + "\n");

    switch (manner) {
        case 0: os::exit_process(successor_end(record, exit_code_for_status(status)));
        case 1: abnormal_end();
        default:
            os::flush_streams();
            // A termination request that came meanwhile ends the process now
            // that the procedure is over.
            if (int signal = record.requested_signal.exchange(0); signal != 0) os::end_by_signal(signal);
            procedure_here = false;
            record.procedure_running = false;
            return;
    }
}

}  // namespace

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
    // The signal point's own test, made here: every line a macro runs asks.
    if (record.requested_signal.load() != 0 || record.procedure_running.load()) sy_signal_point();
    // Written back only when one came: an interlocked store at every line a
    // macro runs costs more than the rest of the check.
    if (record.interrupted.load(std::memory_order_relaxed) == 0) return false;
    return record.interrupted.exchange(0) != 0;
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
