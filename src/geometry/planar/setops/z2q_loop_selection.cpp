/*
 * Marks the unwanted loops deleted and, if asked, turns the remaining ones round. DLTE2D works in
 * a fixed order: outer loops go first together with their hole chains, then the live loops are
 * reversed and sorted again through TIDHS2, and last the null holes are dropped. Links stay in
 * place when a record is marked, so walks can still pass over deleted records.
 */
#include "geometry/planar/setops/z2q_loop_selection.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "geometry/planar/setops/z2q_inner_sort.h"
#include "geometry/planar/setops/z2q_loop_walks.h"
#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {
namespace {


// Deletes every loop of a chain that runs through nextLoop, reading each
// loop's link before it goes.
void delete_chain(int32_t head) {
    int32_t loop = head;
    // The step count comes from the size of the loop table, so a hole chain that runs in a circle
    // ends too.
    for (int32_t steps = z2q_work_area().lastLoop / kLoopSize + 1; loop > 0 && steps > 0; --steps) {
        if (!z2q_is_loop(loop)) return;
        const int32_t next = loop_word(loop, LoopField::nextLoop);
        DELLP2(loop);
        loop = next;
    }
}

}  // namespace

void DLTE2D(const int32_t& first_loop, const int32_t& mask, const int32_t& reverse) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("DLTE2D", &w.errorWord);
    int32_t first = std::max(first_loop, 1);
    while (z2q_is_loop(first) && !z2q_loop_live(first)) first += kLoopSize;
    if (!z2q_is_loop(first)) return;
    for (int32_t loop = first; z2q_is_loop(loop); loop += kLoopSize) {
        if (!z2q_loop_live(loop)) continue;
        const int32_t flags = loop_word(loop, LoopField::flags);
        // Holes are passed over whatever their membership, since they go with their outer loop.
        // With mask 0x100, an outer loop of 0x300 is deleted along with its holes.
        if ((flags & kLoopHole) != 0 || (flags & kMembership) == mask) continue;
        delete_chain(loop_word(loop, LoopField::hole));
        DELLP2(loop);
    }
    // Reversal has to follow the deletion: REVLP2 swaps the ends of whole edges, which would also
    // turn a neighbour still using the other side.
    if (reverse % 2 != 0) {
        for (int32_t loop = first; z2q_is_loop(loop); loop += kLoopSize) {
            if (z2q_loop_live(loop)) REVLP2(loop);
        }
        TIDHS2(first_loop);
    }
    delete_chain(w.nullHoleHead);
    w.nullHoleHead = kFakeOuter;
}

void DELLP2(const int32_t& loop) {
    const Z2QFrame frame("DELLP2");
    if (z2q_tracing_tables()) {
        Z2QLine line;
        line << "Deleting loop " << loop;
        line.write();
    }
    z2q_for_each_side(loop, [](int32_t side) { side_word(side, SideField::flags) |= kDeleted; });
    loop_word(loop, LoopField::flags) |= kDeleted;
}

void REVLP2(const int32_t& loop) {
    const Z2QFrame frame("REVLP2");
    loop_word(loop, LoopField::flags) ^= kLoopHole;
    int32_t& first = loop_word(loop, LoopField::firstSide);
    int32_t& last = loop_word(loop, LoopField::lastSide);
    std::swap(first, last);
    int32_t side = first;
    for (int32_t steps = z2q_side_walk_limit(); side > 0 && steps > 0 && z2q_is_side(side); --steps) {
        int32_t& next = side_word(side, SideField::next);
        int32_t& previous = side_word(side, SideField::previous);
        // After the swap next holds the old previous link, so the walk, begun at the old last
        // side, runs back to the old first.
        std::swap(next, previous);
        const int32_t edge = edge_of_side(side);
        // Each side stores the vertex where it ends, so exchanging the two sides' vertices
        // reverses the edge.
        std::swap(side_word(side1_of(edge), SideField::vertex), side_word(side2_of(edge), SideField::vertex));
        side = next;
    }
}

}  // namespace krv
