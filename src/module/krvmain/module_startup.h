#pragma once
// The module's own start-up, run once per process after the registration.
// Implemented in module_startup.cpp.

namespace krv {

void KRVSTA();
// Lets the change commands read the last compiled selection.
// Implemented in selection_reader.cpp.
void install_selection_reader();

}  // namespace krv
