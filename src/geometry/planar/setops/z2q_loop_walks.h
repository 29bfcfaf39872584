#pragma once
// Walks over a loop record's chain of sides that every loop stage shares:
// each stops after as many steps as the edge table allows, so that a chain
// left circular by a fault cannot hang the module.
#include <cstdint>

#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {

// The bits of a side's or loop's flags that say which objects its face is
// in, and those with the merged-edge mark that a preparation clears.
inline constexpr int32_t kMembership = kInA | kInB;
inline constexpr int32_t kObjectBits = kInA | kInB | kChanged;

// The operations print their tables at a general trace level of 2 or more.
inline bool z2q_tracing_tables() {
    const int32_t level = z2q_work_area().trace.general;
    return level >= 2 || level <= -2;
}

inline bool z2q_loop_live(int32_t loop) { return (loop_word(loop, LoopField::flags) & kDeleted) == 0; }

// The sides of a loop in chain order, from its first side while positive.
template <typename Visit>
void z2q_for_each_side(int32_t loop, Visit visit) {
    int32_t side = loop_word(loop, LoopField::firstSide);
    for (int32_t steps = z2q_side_walk_limit(); side > 0 && steps > 0; --steps) {
        if (!z2q_is_side(side)) return;
        visit(side);
        side = side_word(side, SideField::next);
    }
}

// The ordinal by which printouts name an edge: its place in the table.
constexpr int32_t z2q_edge_ordinal(int32_t edge) { return (edge - 1) / kEdgeSize + 1; }

}  // namespace krv
