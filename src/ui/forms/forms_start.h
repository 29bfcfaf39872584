#pragma once
// What the module start-up asks of the forms layer: the grid state
// (fmdevice/working_grid.cpp: the grid on the current element, the
// cursor-input flag cleared), and in graphics mode the colour table pushed out
// and the kernel workstation (the workstation's FWSCUP and FGTWID).
#include <cstdint>

#include "ui/forms/fmscreen/workstation.h"

namespace krv {

void ATSINI();

}  // namespace krv
