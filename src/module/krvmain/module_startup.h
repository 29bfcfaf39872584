#pragma once
// The module's own start-up, run once per process after the registration.
// Implemented in module_startup.cpp.

namespace krv {

void KRVSTA();
// Lets the change commands read the last compiled selection.
// Implemented in selection_reader.cpp.
void install_selection_reader();
// Lets the external requests write a connection's handle into a variable.
// Implemented in external_request_variables.cpp.
void install_external_request_variables();

}  // namespace krv
