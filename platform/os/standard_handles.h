#pragma once
// The standard input, output and error descriptors, and the terminal's echo.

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

// When the standard input is a terminal: off reads keys one at a time without
// echo, on gives the terminal back the settings it had before. Without a
// terminal nothing happens. False when the terminal refuses the change.
bool set_terminal_echo(bool on);

}  // namespace os
