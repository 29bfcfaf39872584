#pragma once
// The one way the routine layer ends the process: the exit routine, the exit
// procedure with its handlers, the fatal-signal handlers, and the keyboard
// interrupt flag that long operations poll.
//
// A fault (abort, floating-point error, illegal instruction, segment
// violation) stops the thread that caused it, so the exit procedure runs in
// its handler. A keyboard interrupt, a termination request or a write to an
// output that no one reads any more comes at any moment, perhaps inside the
// allocator or a stream, so its handler only notes it: the routine layer's
// thread acts on it at its next safe point (polling the interrupt flag,
// waiting, every byte the console reads, a wait for input, which the request
// ends), and should that take longer than a second, a watcher thread runs the
// exit procedure in its stead.
//
// Only an exit procedure on the routine layer's thread at a safe point (the
// exit routine's, or a request's taken there) ends the session's work in
// order (MVCLOS): one in a fault handler or on the watcher thread leaves the
// session as a dead one for the next login to expunge.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace krv {

using ExitHandler = std::function<void()>;

inline constexpr int32_t kExitHandlerCount = 10;

// Exit handlers, exit state and interrupt state of the process.
struct ExitRecord {
    // Handler entries 1 to 10 (index 0 unused), linked into the active list
    // (newest first) or the free list; 0 ends a list.
    struct Entry {
        ExitHandler routine;
        int32_t previous = 0;
        int32_t next = 0;
        bool linked = false;
    };
    std::array<Entry, kExitHandlerCount + 1> entries;
    int32_t active_head = 0;
    int32_t free_head = 0;

    bool in_exit_handling = false;              // set once an exit began; refuses FLEXIT and SYCANX
    std::atomic<bool> procedure_running{false};  // an exit procedure is under way right now
    std::atomic<int> requested_signal{0};        // an interrupt or termination request not acted on yet
    bool no_exit = false;                        // SYEXIT returns instead of ending the process
    std::string message = "Not in an exit handler";
    int32_t status = 0;
    std::string status_text = "AOK";  // the exit status text, at most 64 characters

    int successor = 0;                           // the process the session went on in, waited for at the end
    std::atomic<int> interrupted{0};             // a keyboard interrupt came while trapping
    bool trapping = false;
    int32_t hold_off = 0;                        // 0: interrupts act normally
};
ExitRecord& exit_record();

// Exit status "AOK", empty handler list, flags cleared, fatal-signal handlers
// installed. Called by the file layer's configuration.
void sy_configure_exit();

// A module switch at a terminal: the session goes on in that process, which
// reads the same terminal. The shell that started this process gives the
// terminal back to itself once this process ends, so the end of the exit
// procedure waits for the successor's end and ends with its status; a
// termination request meanwhile is passed on to it.
void sy_wait_for_successor(int process);

// A safe point of the routine layer's thread: a noted interrupt or
// termination request runs the exit procedure and ends the process here.
// Inside an exit procedure it waits for the procedure's end.
void sy_signal_point();

// Ends the process with a status chosen from the severity: "OK" 0, "COMMENT" 1,
// "WARNING" 2, "STATUS n" n, anything else 3; "ABORT" aborts. Returns only in
// no-exit mode.
void SYEXIT(std::string_view severity);
void SYEXOK();
void SYNOEX();

// The exit procedure with the message "MNABRT entered", then the abnormal end.
[[noreturn]] void MNABRT();

// The exit procedure: the session's work ended, handlers
// last-registered-first, every file closed, the console's echo back; manner 0
// ends the process with status, 1 aborts, 2 returns.
void SYEXPR(std::string_view message, int32_t manner, int32_t status);

// Registers an exit handler; identifier receives 1 to 10. False with TME when
// all ten are in use, IWE during exit handling.
bool FLEXIT(ExitHandler routine, int32_t& identifier);

// Cancels a handler. False with ENV when the identifier names no registered
// handler, IWE during exit handling.
bool SYCANX(int32_t identifier);

// The exit message (blank-padded; "Not in an exit handler" outside an exit)
// and the exit status.
void SYEXMS(std::span<char> text, int32_t& status);

// The 32-character message of the exit status code; the status text itself
// when its code is not in the table.
void SYEXTX(std::span<char> text);

// Sets the exit status text (a code such as "TME", or an "MCD:" text).
void set_exit_status_text(std::string_view text);

// Keyboard interrupts: trapping into the flag, stopping it, polling (the flag
// is cleared), and holding interrupts off around critical work (calls nest).
void SYTRPI();
void SYUTRI();
bool SYINTR();
void SYDFRI();
void SYALWI();

// The process exit code for a status: the system keeps only its low byte, so
// a non-zero status whose low byte is 0 becomes 255 rather than success.
int exit_code_for_status(int32_t status);

}  // namespace krv
