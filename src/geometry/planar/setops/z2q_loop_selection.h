#pragma once
// Choosing the result: the loops whose face the operation keeps stay, the
// rest go with their holes; the union turns the boundaries of the outside
// round into its own. Deletion only marks records; compaction removes them.
// Implemented in z2q_loop_selection.cpp.
#include <cstdint>

namespace krv {

// Keeps the holes and the loops whose membership equals the mask (0, 0x100,
// 0x200 or 0x300) from first_loop on; with reverse odd turns every live
// loop round and sorts them again; then drops the null holes.
void DLTE2D(const int32_t& first_loop, const int32_t& mask, const int32_t& reverse);
// Marks the loop and every side of its chain deleted.
void DELLP2(const int32_t& loop);
// Runs the loop the other way round, in place: its hole bit toggles, its
// edges' ends change places. Only this loop may use the edges.
void REVLP2(const int32_t& loop);

}  // namespace krv
