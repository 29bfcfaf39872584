#pragma once
// The start-up of the position and direction expression library.
// Implemented in pending.cpp.
namespace krv {

void DOPINI();

}  // namespace krv
