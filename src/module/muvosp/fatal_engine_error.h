#pragma once
// The fatal-error routine the macro engine is started with.
// Implemented in fatal_engine_error.cpp.

namespace krv {

// Marks that a fatal exit is under way and ends the process through the
// fatal exit with "FATAL ZEK ERROR ".
[[noreturn]] void FATZEK();

// Whether FATZEK has started the fatal exit.
bool fatal_engine_exit_started();

}  // namespace krv
