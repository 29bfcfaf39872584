#pragma once
// What the module start-up asks of the forms layer: the grid state (a
// stand-in in pending.cpp), and in graphics mode the colour table pushed out
// and the kernel workstation (the workstation's FWSCUP and FGTWID).
#include <cstdint>

#include "ui/forms/fmscreen/workstation.h"

namespace krv {

void ATSINI();

}  // namespace krv
