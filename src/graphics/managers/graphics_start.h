#pragma once
// The graphics layer of the module: managers, interaction modes, the
// graphics command table and the 3D view's popup.
// Implemented in pending.cpp.

namespace krv {

void gfx_module_start();

}  // namespace krv
