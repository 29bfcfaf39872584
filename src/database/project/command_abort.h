#pragma once
// Abandoning the current command action.
// Implemented in pending.cpp.
namespace krv {

// Flushes pending input, leaves the current nested macro block and runs the
// module's abort callback.
void LABORT();

}  // namespace krv
