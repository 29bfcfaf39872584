#pragma once
// The edit strings of name maps.
// TXINIT is implemented in pending.cpp until this library is built: it does
// nothing.
#include <cstdint>

namespace krv {

// Keeps the area programs are made in; only the first call counts.
void TXINIT(int32_t area);

}  // namespace krv
