#pragma once
// The start-up of the selection library and of the selection actions.
// Implemented in pending.cpp.
namespace krv {

// Creates the selection library's area and clears its result list.
void SELINI();
// Clears the compile buffers of the selection actions.
void clear_selection_actions();

}  // namespace krv
