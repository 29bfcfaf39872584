#pragma once
// The start-up of the element-identifier library and of the position and
// direction expression library.
// Implemented in pending.cpp.
namespace krv {

void IDINIT();
void DOPINI();

}  // namespace krv
