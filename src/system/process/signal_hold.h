#pragma once
// Holding off the interrupt and abort signals around work that must not be
// cut short. Holds nest: the first makes the process ignore both signals,
// and the release that ends the last hold gives both their handlers back.
// Implemented in signal_hold.cpp.

namespace krv {

void SYSIGH();
// A release without a hold does nothing.
void SYSIGR();

}  // namespace krv
