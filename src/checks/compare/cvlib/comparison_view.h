#pragma once
// The comparison view.
// CVINIT, CVRVRT, CVUPDT and CVUPGR are implemented in pending.cpp until this
// library is built: no picture is listed, so each does nothing.
#include <cstdint>
#include <span>

namespace krv {

// Makes the view area and the picture list.
void CVINIT();
// Shows every object of every listed picture in its uncompared state.
void CVRVRT();
// Shows the object in the display state in every listed picture.
void CVUPDT(std::span<const int32_t, 2> element, int32_t state);
// Posts every listed picture to the workstations.
void CVUPGR();

}  // namespace krv
