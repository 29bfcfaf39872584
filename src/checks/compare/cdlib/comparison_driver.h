#pragma once
// The chunk-set comparison driver.
// CDINIT is implemented in pending.cpp until this library is built: it does
// nothing.
#include <cstdint>

namespace krv {

// Makes the engine area and sets the match callback.
void CDINIT();

}  // namespace krv
