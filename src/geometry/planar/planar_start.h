#pragma once
// The 2D set-operation library's start-up: its work area and tolerances.
// Implemented in pending.cpp.

namespace krv {

void INIGM2();

}  // namespace krv
