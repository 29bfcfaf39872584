#pragma once
// The module's plug told that the current command was abandoned; nothing
// happens when the module plugged no routine.
// Implemented in pending.cpp.

namespace krv {

void SCLABA();

}  // namespace krv
