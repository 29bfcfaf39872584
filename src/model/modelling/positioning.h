#pragma once
// The flip that component choice calls on the current element.
// Implemented in pending.cpp: until positioning is built, the flip only
// exchanges the arrive and leave p-point numbers.
#include <cstdint>

namespace krv {

void STFLIP();

}  // namespace krv
