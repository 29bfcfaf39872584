#pragma once
// The reuse flag of a catalogue component: whether the geometry made for one
// design element may serve every other one, kept up to date whenever one of
// the component's two reuse expressions changes.
// Implemented in krvcases/reuse_flag.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Recomputes the flag of the component from its reuse expressions and puts
// it: 1 when at least one expression is held and none gives a text, reads
// another element or reads anything but the catalogue's parameters; 0
// otherwise. Elements of other types are left alone.
void SCRUSE(std::span<const int32_t, 2> element);

}  // namespace krv
