#pragma once
// The module's plugs told of the work on databases; nothing happens when the
// module plugged no routine.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

// Get work brought new data into a database (0: into all of them).
void SCGET(int32_t dbno);
// Work is about to be saved (a commit).
void SCOMMT();

}  // namespace krv
