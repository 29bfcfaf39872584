#pragma once
// The module's plug told that get work brought new data into a database (0:
// into all of them); nothing happens when the module plugged no routine.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

void SCGET(int32_t dbno);

}  // namespace krv
