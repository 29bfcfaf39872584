#pragma once
// The comparison's settings.
// MGINIT is implemented in pending.cpp until this library is built: it does
// nothing.
#include <cstdint>

namespace krv {

// Sets the start values of the settings.
void MGINIT(int32_t area, int32_t& status);

}  // namespace krv
