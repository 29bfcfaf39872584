#pragma once
// The module's own start-up, run once per process after the registration.
// Implemented in ../pending.cpp until the start-up is built.

namespace krv {

void KRVSTA();

}  // namespace krv
