#pragma once
// The match buffers.
// CBINIT is implemented in pending.cpp until this library is built: it does
// nothing.
#include <cstdint>

namespace krv {

// Starts the buffers: nothing collected, no match area.
void CBINIT();

}  // namespace krv
