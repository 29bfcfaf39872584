#pragma once
// The compile state of the position, direction and orientation actions.
// Implemented in pending.cpp.
namespace krv {

// Resets the position actions before a command.
void DPAINI();

}  // namespace krv
