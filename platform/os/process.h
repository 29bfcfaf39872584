#pragma once
// Processes: starting a program from split arguments, waiting for it, its exit
// code, the priority of this process, its processor times, its id and command
// line, and ending it.
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// The descriptors a started program gets as its standard input, output and error.
struct StandardStreams {
    int input = 0;
    int output = 1;
    int error = 2;
};

// Splits a command line into arguments without a shell: blanks and tabs
// separate; text in single quotes is taken as it stands; in double quotes a
// backslash takes a following double quote or backslash literally; elsewhere a
// backslash takes the next character as it is.
std::vector<std::string> split_arguments(std::string_view command_line);

// Starts arguments[0] (looked up along PATH when it holds no "/") with the
// arguments; the program gets streams as its standard descriptors. Answers the
// process id, or -1 with last_error() set.
int spawn(std::span<const std::string> arguments, const StandardStreams& streams = {});

// One more descriptor of this process that a started program gets, under
// the number as (which must differ from descriptor): a pipe end it reports on.
struct HandedDescriptor {
    int descriptor = -1;
    int as = 3;
};

// Starts a program as spawn does, handing it the descriptor as well.
int spawn_handing(std::span<const std::string> arguments, const HandedDescriptor& handed,
                  const StandardStreams& streams = {});

// The full path of this process's program; nothing when the system cannot say.
std::optional<std::string> own_executable();

// Runs a command line through "/bin/sh -c", the way system commands are run.
// Answers the process id, or -1 with last_error() set.
int spawn_shell(std::string_view command_line, const StandardStreams& streams = {});

enum class WaitOutcome { exited, timed_out, failed };

struct WaitResult {
    WaitOutcome outcome = WaitOutcome::failed;
    // The program's exit status; 128 + the signal number when a signal ended it.
    int exit_code = -1;
};

// Waits for a started process; without a time-out it waits as long as it takes.
// A process that is still running after the time-out stays running.
WaitResult wait_process(int pid, std::optional<std::chrono::milliseconds> timeout = std::nullopt);

// Sends the signal to a started process. False with last_error() set when
// the system refuses (the process is gone).
bool send_signal(int pid, int signal);

// Raises this process's scheduling priority. False with last_error() set when
// the system refuses (an unprivileged process may not raise it).
bool raise_priority();

// Processor time used by this process so far, in 100-nanosecond units.
struct CpuTimes {
    int64_t user = 0;
    int64_t system = 0;
};
CpuTimes process_cpu_times();

int process_id();

// Whether a process of that id runs: only the system's answer that no such
// process exists counts as gone; any other refusal (a process of another user)
// counts as running. An id of 0 or below names no single process: unknown.
enum class ProcessPresence { running, gone, unknown };
ProcessPresence process_presence(int pid);

// The arguments this process was started with, argument 0 first.
std::vector<std::string> command_line_arguments();

// Writes out what the C streams of this process's output (the standard
// output and error; the module opens no other) still hold.
void flush_streams();

// The normal end: the process's exit functions run, the C streams are flushed
// and closed, and the process ends with code.
[[noreturn]] void exit_process(int code);

// The end for a caller that cannot go on: the C streams are flushed, then the
// process ends with code at once, without exit functions or destructors.
[[noreturn]] void end_process_now(int code);

// The C streams are flushed and the process aborts through the abort signal;
// whatever handles that signal now (the system's default action, or a handler
// of the host or of a test tool) acts on it.
[[noreturn]] void abort_process();

}  // namespace os
