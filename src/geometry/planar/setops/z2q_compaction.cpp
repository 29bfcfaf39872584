// Squeezing deleted records out of the loop and edge tables at the end of an
// operation; every link into a moved record is renumbered.
#include <vector>

#include "geometry/planar/setops/z2q_chain_editing.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_work_area.h"
#include "system/memory/memory_areas.h"

namespace krv {

namespace {

// Copies upwards from the lowest word. Records move only to lower places, so overlapping words are
// read before they are overwritten.
void copy_words(std::span<int32_t> words, int32_t from, int32_t to, int32_t count) {
    for (int32_t k = 0; k < count; ++k)
        words[static_cast<std::size_t>(to + k)] = words[static_cast<std::size_t>(from + k)];
}

// A positive neighbour is a side and a negative one a loop, each with its own field to update;
// zero means nothing to update.
void point_back_to(int32_t neighbour, SideField field, LoopField loop_field, int32_t side) {
    if (neighbour > 0) {
        side_word(neighbour, field) = side;
    } else if (neighbour < 0) {
        loop_word(-neighbour, loop_field) = side;
    }
}

}  // namespace

// Works in two passes: the first slides live loops down and notes their new numbers, the second
// renumbers the links between loops.
void LOOSH2(const int32_t& first_loop) {
    const Z2QFrame frame("LOOSH2");
    Z2QWorkArea& w = z2q_work_area();
    const int32_t l0 = first_loop < 1 ? 1 : first_loop;
    if (!z2q_is_loop(l0)) return;
    std::vector<int32_t> map(static_cast<std::size_t>((w.lastLoop - l0) / kLoopSize + 1), 0);
    const auto mapped = [&](int32_t loop) {
        // Loops before the starting one do not move, so their numbers pass through unchanged.
        if (loop < l0 || loop > w.lastLoop) return loop;
        return map[static_cast<std::size_t>((loop - l0) / kLoopSize)];
    };
    int32_t shift = 0;
    for (int32_t loop = l0; loop <= w.lastLoop; loop += kLoopSize) {
        const std::size_t index = static_cast<std::size_t>((loop - l0) / kLoopSize);
        if ((loop_word(loop, LoopField::flags) & kDeleted) != 0) {
            // The map entry stays 0, so links to a deleted loop become 0. With three loops and the
            // middle one deleted, the third moves down one record into its place.
            shift += kLoopSize;
            continue;
        }
        const int32_t moved = loop - shift;
        map[index] = moved;
        if (shift == 0) continue;
        copy_words(w.loopWords, loop, moved, kLoopSize);
        const int32_t first = loop_word(moved, LoopField::firstSide);
        const int32_t last = loop_word(moved, LoopField::lastSide);
        if (first > 0) {
            // Sides name their loop by its negated number, and a loop without sides names itself
            // the same way.
            side_word(first, SideField::previous) = -moved;
        } else {
            loop_word(moved, LoopField::firstSide) = -moved;
        }
        if (last > 0) {
            side_word(last, SideField::next) = -moved;
        } else {
            loop_word(moved, LoopField::lastSide) = -moved;
        }
    }
    // Links may point forward, so renumbering waits until the map is complete.
    const int32_t last = w.lastLoop - shift;
    for (int32_t loop = l0; loop <= last; loop += kLoopSize) {
        int32_t& next = loop_word(loop, LoopField::nextLoop);
        if (next > 0) {
            next = mapped(next);
        } else if (next < 0 && next != kFakeOuter && (loop_word(loop, LoopField::flags) & kLoopHole) != 0) {
            next = -mapped(-next);
        }
        int32_t& hole = loop_word(loop, LoopField::hole);
        if (hole > 0) hole = mapped(hole);
    }
    // Lowered only now, because the mapping above tests old numbers against the old last loop.
    w.lastLoop = last;
    HLENIR(w.loopElement, w.lastLoop + kLoopSize);
    UPLC2D();
}

void EDGSH2(const int32_t& first_edge) {
    const Z2QFrame frame("EDGSH2");
    Z2QWorkArea& w = z2q_work_area();
    const int32_t e0 = first_edge < 1 ? 1 : first_edge;
    int32_t shift = 0;
    for (int32_t edge = e0; z2q_is_edge(edge); edge += kEdgeSize) {
        // An edge goes only when both its sides are deleted.
        const bool dead = (side_word(side1_of(edge), SideField::flags) & kDeleted) != 0 &&
                          (side_word(side2_of(edge), SideField::flags) & kDeleted) != 0;
        if (dead) {
            shift += kEdgeSize;
            continue;
        }
        const int32_t moved = edge - shift;
        if (shift != 0) {
            copy_words(w.edgeWords, edge, moved, kEdgeSize);
            const int32_t side = side1_of(moved);
            // Neighbours moved earlier have already written their new numbers into this edge, so
            // the links read here are current. Only side 1 is relinked, so a surviving edge must
            // be chained through side 1 alone.
            point_back_to(side_word(side, SideField::next), SideField::previous, LoopField::lastSide, side);
            point_back_to(side_word(side, SideField::previous), SideField::next, LoopField::firstSide, side);
            // Replaces all of side 2's flags, not just the deleted bit.
            side_word(side2_of(moved), SideField::flags) = kDeleted;
        }
        // Done for every surviving edge, moved or not: the link head returns to the edge's own
        // negated number.
        edge_word(moved, EdgeField::linkHead) = -moved;
    }
    w.lastEdge -= shift;
    HLENIR(w.edgeElement, w.lastEdge + kEdgeSize);
    UPLC2D();
}

}  // namespace krv
