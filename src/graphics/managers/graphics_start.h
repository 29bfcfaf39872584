#pragma once
// The graphics layer's start with the module: SELECTION always; in graphics
// mode STATE, the command table, the interaction manager in navigate mode,
// the view popup and the undo manager's confirmation.
// Implemented in interaction/graphics_start.cpp.
#include <string>

namespace krv {

void gfx_module_start();
// The undo manager's question before undoing an old step: a "CONFIRM"
// alert; anything but YES updates the views and answers false.
bool gfx_confirm_undo(const std::string& question);

}  // namespace krv
