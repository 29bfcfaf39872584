/*
 * Removes one of two edges that an intersection record links, and closes the chains over the gap.
 * COLMG2 finds both edges, marks the second one's sides deleted, and at each end either joins the
 * neighbouring sides or retires the connector loops between the pair. ENDMG2 is called for each
 * joined end, and CMBED2 last, with both edges.
 */
#include <cstdlib>

#include "geometry/planar/setops/z2q_chain_editing.h"
#include "geometry/planar/setops/z2q_edge_cutting.h"
#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_vertex_merge.h"

namespace krv {

namespace {

bool tracing_merge() { return std::abs(z2q_work_area().trace.general) >= 2; }

// The connector loops between a side and the one that directly follows it.
void retire_connectors(int32_t side) {
    // A negative link is a negated loop number. The step count allows one more than the loop
    // records, so a ring of connectors ends in kZ2QBadLink instead of running on.
    int32_t link = side_word(side, SideField::next);
    for (int32_t steps = (z2q_work_area().lastLoop + kLoopSize - 1) / kLoopSize + 1; link < 0; --steps) {
        if (steps <= 0 || !z2q_is_loop(-link)) {
            z2q_work_area().errorWord = kZ2QBadLink;
            return;
        }
        loop_word(-link, LoopField::flags) |= kDeleted;
        link = loop_word(-link, LoopField::firstSide);
    }
}

// Joins the chains across a removed pair: the side before `before` continues
// with the side after `after`, through whatever connectors they name.
void join(int32_t after, int32_t before) {
    // Both links are read before either is written. Where a link names a loop, that loop's last or
    // first side is updated in place of a side's own link.
    const int32_t n = side_word(after, SideField::next);
    const int32_t p = side_word(before, SideField::previous);
    if (n < 0) {
        loop_word(-n, LoopField::lastSide) = p;
    } else {
        side_word(n, SideField::previous) = p;
    }
    if (p < 0) {
        loop_word(-p, LoopField::firstSide) = n;
    } else {
        side_word(p, SideField::next) = n;
    }
}

void print_link(int32_t a, int32_t b) {
    if (!tracing_merge()) return;
    Z2QLine line;
    line << "SIDE " << a << " LINKED TO " << b;
    line.write();
}

}  // namespace

void COLMG2(const int32_t& record) {
    const Z2QFrame frame("COLMG2");
    const int32_t e1 = z2q_link_owner(record + 3);
    const int32_t e2 = z2q_link_owner(record + 4);
    // Leaves before anything is marked, so the tables are unchanged on this error.
    if (e1 == 0 || e2 == 0) {
        z2q_work_area().errorWord = kZ2QLinkCycle;
        return;
    }
    const bool congruent = (intersection_word(record, IntersectionField::flags) & 2) == 0;
    const int32_t sa = congruent ? side1_of(e2) : side2_of(e2);
    const int32_t sb = twin_of(sa);
    // Neighbours at both ends are taken now, because the joins below rewrite the links they are
    // found through.
    const int32_t na = z2q_resolved_next(sa), pa = z2q_resolved_previous(sa);
    const int32_t nb = z2q_resolved_next(sb), pb = z2q_resolved_previous(sb);
    side_word(sa, SideField::flags) |= kDeleted;
    side_word(sb, SideField::flags) |= kDeleted;
    if (tracing_merge()) {
        Z2QLine line;
        line << "(A)CONG EDGE " << e2 << " DELETED";
        line.write();
    }
    // The pair follow each other directly here, so no neighbour is left to join and only the
    // connectors go.
    if (pb == sa) {
        retire_connectors(sa);
    } else if (pb > 0) {
        join(sa, sb);
        print_link(na, pb);
        // The remainder test is true for side 1: edge 1 has it at word 3, edge 11 at 13.
        ENDMG2(e1, true, edge_of_side(pb), pb % 10 == 3, side_word(pb, SideField::vertex));
    }
    if (pa == sb) {
        retire_connectors(sb);
    } else if (pa > 0) {
        join(sb, sa);
        print_link(pa, nb);
        ENDMG2(e1, false, edge_of_side(pa), pa % 10 == 3, side_word(pa, SideField::vertex));
    }
    CMBED2(e1, e2, congruent ? 1 : 2);
}

}  // namespace krv
