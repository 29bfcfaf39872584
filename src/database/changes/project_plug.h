#pragma once
// The module's plug told that the project was entered; nothing happens when
// the module plugged no routine.
// Implemented in pending.cpp.

namespace krv {

void SCPROJ();

}  // namespace krv
