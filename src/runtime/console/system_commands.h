#pragma once
// Running other programs: a system command line through the shell, and the
// start of the next module's program at a module switch.
#include <string_view>

namespace krv {

// Runs the command line through "/bin/sh -c" and waits for it. True when its
// exit status is 0; otherwise the exit status text becomes "MCD: SYCMND shell
// status %d" with the status (non-zero also when the command could not be run)
// and the result is false.
bool SYCMND(std::string_view command_line);

// Starts the command line (split into arguments, no shell) with the module's
// standard streams, raises this process's priority and ends the process
// through SYEXIT with "OK" (status 3 when the program could not be started).
void CONSWT(std::string_view command_line);

}  // namespace krv
