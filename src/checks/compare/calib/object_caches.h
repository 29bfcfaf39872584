#pragma once
// Object caches.
// CAINIT is implemented in pending.cpp until this library is built: it does
// nothing.
#include <cstdint>

namespace krv {

// Keeps the area caches are made in.
void CAINIT(int32_t area);

}  // namespace krv
