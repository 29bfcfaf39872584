#pragma once
// What the module start-up asks of the forms layer: the grid state, and in
// graphics mode the colour table pushed out and the main window's widget.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

void ATSINI();
void FWSCUP();
int32_t FGTWID();

}  // namespace krv
