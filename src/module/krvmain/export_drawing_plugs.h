#pragma once
// Hands the model export the draw list's routines it calls.
// Implemented in export_drawing_plugs.cpp.

namespace krv {

void install_export_drawing();

}  // namespace krv
