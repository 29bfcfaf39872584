#pragma once
// Running a command line given by the command layer, and the console's echo.
#include <cstdint>
#include <span>

namespace krv {

// Runs the command (one character per word, count characters, at most 256
// bytes once in the local encoding) through the console's system command.
// Nothing is returned; at level 2 of kFilelibFlag the command and a failure
// are written on the console.
void SYCOMX(std::span<const int32_t> command, int32_t count);

// The console's echo back on.
void SYECHO();

}  // namespace krv
