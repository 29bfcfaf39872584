#pragma once
// What the module asks of the spool engine and its drawing when the model
// changes under them.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Refreshes the spool drawing's branch list after the element left it.
void REPISO(std::span<const int32_t, 2> element, bool flag);
// Empties the spool engine's three caches.
void spool_cache_reset();

}  // namespace krv
