#pragma once
// The standard input, output and error descriptors, the terminal's echo, and
// the standard output and error sent to a file for a while.
#include <cstddef>
#include <span>
#include <string>

namespace os {

inline constexpr int standard_input = 0;
inline constexpr int standard_output = 1;
inline constexpr int standard_error = 2;

// True when the descriptor is open.
bool descriptor_valid(int descriptor);

// True when the standard input, output and error descriptors are all open.
bool standard_handles_valid();

// Opens the null device on each of the three standard descriptors that is not
// open, so that no later file takes the number of a standard stream.
void fill_missing_standard_handles();

// True when the standard input is a terminal, where someone can answer.
bool standard_input_is_terminal();

// What one read of the standard input gave: bytes (count of them), its end,
// a failure, or a wake of the signal watcher before any byte came.
enum class InputOutcome { bytes, end, failed, woken };
struct InputRead {
    InputOutcome outcome = InputOutcome::failed;
    std::size_t count = 0;
};

// Waits until the standard input has bytes or has ended, then reads what it
// has, at most the buffer's size, from the descriptor itself (never through
// the C stream, whose lock a waiting read would hold). With wake_on_request a
// wake of the signal watcher (a termination request) ends the wait first, so
// that the caller reaches its safe point at once instead of waiting for a
// line that may never come.
InputRead read_standard_input(std::span<char> buffer, bool wake_on_request);

// Moves the standard input back by count bytes, so that a program started
// next on the same input reads them again. False when the input cannot be
// moved (a terminal or a pipe).
bool give_back_standard_input(std::size_t count);

// True when the standard input is a pipe: what one read takes from it is
// gone for any other reader of the same pipe.
bool standard_input_is_pipe();

// When the standard input is a terminal: off reads keys one at a time without
// echo, on gives the terminal back the settings it had before. With
// interrupt_as_key the interrupt key (Ctrl-C) comes as a key while keys are
// read, not as the keyboard interrupt. Without a terminal nothing happens.
// False when the terminal refuses the change.
bool set_terminal_echo(bool on, bool interrupt_as_key = false);

// The standard output and error descriptors as they were before a redirection;
// -1 when nothing is kept.
struct SavedOutputs {
    int output = -1;
    int error = -1;
};

// Flushes the C streams, keeps copies of the standard output and error
// descriptors in saved and puts both onto the file at path, created or
// emptied. False, with nothing changed and nothing kept, when the file cannot
// be opened (last_error() says why).
bool redirect_outputs(const std::string& path, SavedOutputs& saved);

// Flushes the C streams and gives the standard output and error back the
// descriptors kept in saved; the file opened for them is closed then.
void restore_outputs(SavedOutputs& saved);

}  // namespace os
