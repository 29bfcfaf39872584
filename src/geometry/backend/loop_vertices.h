#pragma once
// The loop of the current element (the outline of an extrusion, revolution
// or panel, a linear joint, a polygon or a spine) read vertex by vertex. The
// current element is the loop itself or its owner; each routine leaves the
// current element as it found it.
// Implemented in plines/extrusion_loops.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Writes the loop into the memory-area element area from word 1 on: nv rows
// of nw reals (nw 3: x, y, value; nw 4: x, y, z, value), ltype the loop's
// type. With have_normal true on entry, normal is made a unit vector (false
// again when it cannot be); else normal is derived from three vertices not
// in line, when there are such, have_normal then true.
void FILOOP(int32_t area, int32_t& nv, int32_t& ltype, int32_t& nw, bool& have_normal, std::span<float, 3> normal);
// The extent of the loop's vertices in its plane; all 0 without a loop or
// a vertex.
void LOOPSZ(float& xmin, float& xmax, float& ymin, float& ymax);
// The position of vertex number (from 1) in the loop's frame, z 0; status 1
// when the loop has no such vertex.
void LOOPVP(int32_t number, std::span<float, 3> position, int32_t& status);
// The number of the loop's vertices; 0 without a loop.
int32_t NLOOPT();

}  // namespace krv
