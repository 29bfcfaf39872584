#pragma once
// The database that a write override has opened for writing.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

// Its number; 0 when there is none.
void DBOVER(int32_t& number);

}  // namespace krv
