#pragma once
// Positioning services that component choice calls on the current element:
// the flip, the connection to the neighbour under the connect option, and
// the pending connection.
// Implemented in pending.cpp: until positioning is built, the flip only
// exchanges the arrive and leave p-point numbers, and no connection is made.
#include <cstdint>

namespace krv {

void STFLIP();
// done: whether the element was connected.
void CONECT(bool& done);
void CONDOR(bool& done);
// The connect option word that selects CONECT's variant.
bool& connect_option();

}  // namespace krv
