#pragma once
// The comparison graph store.
// GHINIT is implemented in pending.cpp until the graph store is built: it
// does nothing.
#include <cstdint>

namespace krv {

// Keeps the comparison area and makes the store's root record.
void GHINIT(int32_t area);

}  // namespace krv
