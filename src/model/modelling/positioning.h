#pragma once
// Positioning services that component choice calls on the current element:
// the connection to the neighbour under the connect option, and the pending
// connection (the flip is orient/orientation.h's STFLIP).
// Implemented in pending.cpp: until connections are built, none is made.
#include <cstdint>

namespace krv {

// done: whether the element was connected.
void CONECT(bool& done);
void CONDOR(bool& done);
// The connect option word that selects CONECT's variant.
bool& connect_option();

}  // namespace krv
