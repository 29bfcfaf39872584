#pragma once
// Abandoning the current command action.
// Implemented in backbone/command_abort.cpp.
#include <cstdint>

namespace krv {

// Drops the rest of the input line (unwinding a macro scope), tells the
// module, switches a comparison session back, ends a write override and
// returns the database position to the current element. It returns: the
// calling action ends its step itself.
void LABORT();

// Raises the message, then abandons the command: how an action refuses what
// it was given.
void refuse_command(int32_t module, int32_t number);

}  // namespace krv
