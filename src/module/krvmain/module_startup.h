#pragma once
// The module's own start-up, run once per process after the registration.
// Implemented in module_startup.cpp.

namespace krv {

void KRVSTA();

}  // namespace krv
