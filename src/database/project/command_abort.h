#pragma once
// Abandoning the current command action.
// Implemented in backbone/command_abort.cpp.
namespace krv {

// Drops the rest of the input line (unwinding a macro scope), tells the
// module, switches a comparison session back, ends a write override and
// returns the database position to the current element. It returns: the
// calling action ends its step itself.
void LABORT();

}  // namespace krv
