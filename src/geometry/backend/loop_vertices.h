#pragma once
// The vertices of the current element's loop (an extrusion's or a panel's
// outline), numbered from 1.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The position of vertex number in the loop's frame; status 1 when the loop
// has no such vertex.
void LOOPVP(int32_t number, std::span<float, 3> position, int32_t& status);
// The number of the loop's vertices.
int32_t NLOOPT();

}  // namespace krv
