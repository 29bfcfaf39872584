#pragma once
// The orderly end of the program.
// Implemented in pending.cpp.

namespace krv {

// Reads the waiting messages, deletes batch copies and ends through the fatal
// exit with "OK" (which returns only in the exit routine's no-exit mode).
void MVQUIT();

}  // namespace krv
