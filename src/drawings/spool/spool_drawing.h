#pragma once
// What the module asks of the spool engine and its drawing when the model
// changes under them.
// REPISO is implemented in krv_spool/, spool_cache_reset in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Rebuilds the graphics of the branches that the spools and fields below
// the element list, each once; with the flag set the current element goes
// with its members first.
void REPISO(std::span<const int32_t, 2> element, bool flag);
// Empties the spool engine's three caches.
void spool_cache_reset();

}  // namespace krv
