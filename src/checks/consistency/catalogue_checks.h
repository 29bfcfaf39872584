#pragma once
// The catalogue checks the walk calls: a component's catalogue references,
// a catalogue element and its data, and the nominal-bore tables.
// Implemented in pending.cpp until the catalogue checks are built.
#include <cstdint>
#include <span>

namespace krv {

// The current element's catalogue references.
void CHCATR();
void CHCATA(std::span<const int32_t, 2> reference, int32_t type);
void CHNBOR(std::span<const int32_t, 2> reference, int32_t type);

}  // namespace krv
