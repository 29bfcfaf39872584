// The one-object operations: the object against its own reversed copy, so
// that its crossings and overlaps with itself are cut like those of two
// objects, then the faces on the right of its own sides alone (5), of the
// copy's alone (6) or of both, the regions it covers twice (7).
#include <cstdlib>

#include "geometry/planar/setops/z2q_chain_editing.h"
#include "geometry/planar/setops/z2q_driver.h"
#include "geometry/planar/setops/z2q_edge_cutting.h"
#include "geometry/planar/setops/z2q_edge_intersection.h"
#include "geometry/planar/setops/z2q_edge_tidy.h"
#include "geometry/planar/setops/z2q_inner_sort.h"
#include "geometry/planar/setops/z2q_loop_selection.h"
#include "geometry/planar/setops/z2q_loop_tidy.h"
#include "geometry/planar/setops/z2q_loop_walks.h"
#include "geometry/planar/setops/z2q_printouts.h"
#include "geometry/planar/setops/z2q_set_operation.h"
#include "geometry/planar/setops/z2q_span_intersections.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {
namespace {


int32_t kept_membership(int32_t op) {
    switch (op) {
        case 5: return kInA;
        case 6: return kInB;
        // Op 7 comes here, and so does any code other than 5 and 6.
        default: return kInA | kInB;
    }
}

void delete_null_holes() {
    Z2QWorkArea& w = z2q_work_area();
    int32_t hole = w.nullHoleHead;
    for (int32_t steps = w.lastLoop / kLoopSize + 1; hole > 0 && steps > 0 && z2q_is_loop(hole); --steps) {
        // Read before the deletion, after which the record's link need no longer be there.
        const int32_t next = loop_word(hole, LoopField::nextLoop);
        DELLP2(hole);
        hole = next;
    }
    // The list is closed even if the walk stopped early at the step limit or at an index that is
    // no loop.
    w.nullHoleHead = kFakeOuter;
}

}  // namespace

void SING2D(const int32_t& first_loop, const int32_t& first_edge) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("SING2D", &w.errorWord);
    for (int32_t edge = std::max(first_edge, 1); z2q_is_edge(edge); edge += kEdgeSize) {
        // Each live edge starts with an empty intersection chain, marked by its own negative
        // index.
        if (z2q_live_edge(edge)) edge_word(edge, EdgeField::linkHead) = -edge;
    }
    if (z2q_tracing_tables()) DUMP2D(first_loop);
    const int32_t first = std::max(first_loop, 1);
    // Fixed before the reversed loops are added, so that these are not reversed in their turn.
    const int32_t old_last = w.lastLoop;
    const int32_t count = old_last >= first ? (old_last - first) / kLoopSize + 1 : 0;
    int32_t reverse = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t loop = z2q_new_loop();
        // No side has been touched yet, so the return leaves the object's chains whole.
        if (loop == 0) return;
        if (i == 0) reverse = loop;
    }
    for (int32_t loop = first; loop <= old_last && z2q_is_loop(loop); loop += kLoopSize) {
        if (!z2q_loop_live(loop)) continue;
        int32_t& flags = loop_word(loop, LoopField::flags);
        // Every input loop counts as A, since there is no second object; the reversed copy takes
        // the part of B.
        flags = (flags & ~kObjectBits) | kInA;
        if (loop_word(loop, LoopField::firstSide) <= 0) continue;
        const int32_t h = reverse;
        // Moves on only for a loop that has sides, so after the walk reverse is the first record
        // left unused.
        reverse += kLoopSize;
        z2q_twin_loop(loop, h, kInA, kInB);
        // Written whole, so the reversed loop carries the B mark and no other bit, and the line
        // below gives it no holes.
        loop_word(h, LoopField::flags) = kInB;
        loop_word(h, LoopField::hole) = 0;
    }
    // Records no loop with sides needed: deleted at once, like the spare
    // twins of the two-object preparation.
    for (int32_t spare = reverse; spare != 0 && z2q_is_loop(spare); spare += kLoopSize) {
        loop_word(spare, LoopField::flags) |= kDeleted;
    }
}

void SELF2D(const int32_t& op, const int32_t& first_loop, const int32_t& /*first_vertex*/, const int32_t& first_edge) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("SELF2D", &w.errorWord);
    int32_t edge = std::max(first_edge, 1);
    while (z2q_is_edge(edge) && !z2q_live_edge(edge)) edge += kEdgeSize;
    if (z2q_is_edge(edge)) {
        for (int32_t i = edge; z2q_is_edge(i); i += kEdgeSize) {
            if (!z2q_live_edge(i)) continue;
            // INT2D receives just the second edge, so INTS2 has to name the first one before the
            // inner loop. As j starts behind i, each pair is taken once: three live edges e1, e2,
            // e3 give e1 with e2, e1 with e3 and e2 with e3.
            INTS2(i);
            for (int32_t j = i + kEdgeSize; z2q_is_edge(j); j += kEdgeSize) {
                if (z2q_live_edge(j)) INT2D(j);
            }
        }
        if (z2q_tracing_tables()) INTDMP();
        z2q_chop_overlaps();
        z2q_merge_overlaps();
        // After an error in a crossing all the rest is left out, the emptying of the intersection
        // table and the compaction included; the closing dump still runs.
        if (z2q_merge_crossings(true)) {
            TYLPS2(first_loop);
            const int32_t kept = kept_membership(op);
            bool any = false;
            for (int32_t loop = std::max(first_loop, 1); z2q_is_loop(loop); loop += kLoopSize) {
                if (!z2q_loop_live(loop)) continue;
                // The whole membership must match, not just one bit: under op 5 a face in both A
                // and B is deleted, and under op 7 it is the one that stays.
                if ((loop_word(loop, LoopField::flags) & kMembership) != kept) {
                    DELLP2(loop);
                } else {
                    any = true;
                }
            }
            // With no loop kept there is nothing to sort or concatenate, and only the emptying and
            // compacting below are done.
            if (any) {
                TISHS2(first_loop);
                // Comes after TISHS2, so that holes the sorting leaves on the null-hole list go
                // too.
                delete_null_holes();
                TYEDS2(first_edge);
                CONED2(first_loop);
            }
            // Done before the compaction, because the intersection records refer to edges by
            // index.
            z2q_empty_intersections();
            LOOSH2(first_loop);
            EDGSH2(first_edge);
        }
    }
    if (z2q_tracing_tables()) DUMP2D(first_loop);
}

}  // namespace krv
