#pragma once
// The module's records of the host interface as a process starts with them,
// for tests that set them: the argument vector and the last start-up error.
#include "module/program_arguments.h"
#include "module/startup_error.h"

namespace krv::testing {

// No argument stored and a count of 0.
inline void reset_program_arguments() { program_arguments() = ProgramArgumentsRecord{}; }

// No failed start kept.
inline void reset_startup_error() { startup_error() = StartupErrorRecord{}; }

}  // namespace krv::testing
