#pragma once
// The module's plugs told that an MDB was entered and that it is being left.
// Implemented in pending.cpp.

namespace krv {

void SMDBIN();
void SMDBEX();

}  // namespace krv
