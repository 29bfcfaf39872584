/*
 * Rewires the linked records of the arrangement. Sides form doubly linked chains closed at both
 * ends by a negative loop number, and each edge heads a single chain of intersection links closed
 * by its own negative number. Cutting an edge with ICHED2 inserts the new sides through CHOPS2,
 * and SPINT2 then divides a colinear record of the cut edge. CMBED2 undoes duplication: it moves
 * sides through CHASI2 and links from one edge to the other. Broken chains are reported through
 * the shared error word.
 */
#include "geometry/planar/setops/z2q_chain_editing.h"

#include <cstdlib>

#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {

namespace {

// The end of a chain: a side's neighbour, or the loop's first or last side.
void point_back(int32_t neighbour, SideField field, LoopField loop_field, int32_t side) {
    // A positive word is a side; otherwise its negative is the loop, whose first or last side must
    // then name this side.
    if (neighbour > 0) {
        side_word(neighbour, field) = side;
    } else {
        loop_word(-neighbour, loop_field) = side;
    }
}

bool deleted(int32_t side) { return (side_word(side, SideField::flags) & kDeleted) != 0; }

// Puts the link at the front. For an empty chain the old head is the negative edge number, which
// passes to the new link and keeps the chain closed: head -1 becomes the link, and the link's next
// becomes -1.
void push_link(int32_t edge, int32_t link) {
    int32_t& head = edge_word(edge, EdgeField::linkHead);
    z2q_next_link(link) = head;
    head = link;
}

}  // namespace

// A record lies in two chains, one for each edge, and the link word tells which of its two next
// fields applies. The result is a reference, so callers also relink through it.
int32_t& z2q_next_link(int32_t link) {
    return intersection_word(record_of_link(link),
                             link_is_first_edge(link) ? IntersectionField::next1 : IntersectionField::next2);
}

// Must be called before the link's record is read, as it is also the test that the record exists.
bool z2q_link_step(int32_t link, int32_t& steps_left) {
    if (steps_left-- <= 0 || !z2q_is_intersection(record_of_link(link))) {
        z2q_work_area().errorWord = kZ2QLinkCycle;
        return false;
    }
    return true;
}

int32_t z2q_link_owner(int32_t link) {
    int32_t value = link;
    for (int32_t steps = z2q_link_walk_limit(); value > 0;) {
        if (!z2q_link_step(value, steps)) return 0;
        value = z2q_next_link(value);
        // Catches a ring through the starting link early; a ring further along the chain is
        // stopped by the step limit.
        if (value == link) {
            z2q_work_area().errorWord = kZ2QLinkCycle;
            return 0;
        }
    }
    return -value;
}

void CHASI2(const int32_t& s1, const int32_t& s2) {
    const Z2QFrame frame("CHASI2");
    const int32_t next = side_word(s1, SideField::next);
    const int32_t previous = side_word(s1, SideField::previous);
    side_word(s2, SideField::next) = next;
    side_word(s2, SideField::previous) = previous;
    point_back(next, SideField::previous, LoopField::lastSide, s2);
    point_back(previous, SideField::next, LoopField::firstSide, s2);
}

void CHOPS2(const int32_t& s, const int32_t& added, const int32_t& dir) {
    const Z2QFrame frame("CHOPS2");
    // The flags are copied before the test, so a piece of a deleted side is deleted too. It then
    // stays out of the chains.
    side_word(added, SideField::flags) = side_word(s, SideField::flags);
    if (deleted(s)) return;
    if (dir % 2 != 0) {
        const int32_t t = side_word(s, SideField::next);
        side_word(added, SideField::next) = t;
        side_word(added, SideField::previous) = s;
        side_word(s, SideField::next) = added;
        point_back(t, SideField::previous, LoopField::lastSide, added);
    } else {
        const int32_t t = side_word(s, SideField::previous);
        side_word(added, SideField::previous) = t;
        side_word(added, SideField::next) = s;
        side_word(s, SideField::previous) = added;
        point_back(t, SideField::next, LoopField::firstSide, added);
    }
}

// An edge from P to Q cut at V keeps V to Q, and the new piece takes P to V. Side 1 of the piece
// therefore goes before side 1 of the edge, while side 2, running backwards, goes after. On a 0
// return nothing has been changed.
int32_t ICHED2(const int32_t& edge, const int32_t& vertex) {
    const Z2QFrame frame("ICHED2");
    const int32_t centre = edge_word(edge, EdgeField::centre);
    // Side 2 ends where the edge starts. This must be read before that word is overwritten with
    // the cut vertex.
    const int32_t start = side_word(side2_of(edge), SideField::vertex);
    const int32_t piece = z2q_new_edge(centre);
    if (piece == 0) return 0;
    side_word(side2_of(piece), SideField::vertex) = start;
    side_word(side1_of(piece), SideField::vertex) = vertex;
    side_word(side2_of(edge), SideField::vertex) = vertex;
    CHOPS2(side1_of(edge), side1_of(piece), 2);
    CHOPS2(side2_of(edge), side2_of(piece), 1);
    return piece;
}

void SPINT2(const int32_t& record, const int32_t& which, const int32_t& edge, const int32_t& v1, const int32_t& v2) {
    const Z2QFrame frame("SPINT2");
    const int32_t old = intersection_word(record, IntersectionField::flags);
    const bool same_way = (old & 2) == 0;
    int32_t kept = 0, split = 0, first = 0, second = 0;
    // The kept record belongs to the rest of the edge and now begins at its start; the new one
    // ends at the piece's finish. Each mask drops the other edge's end that went with the other
    // part. For 0xF1 with the first edge cut, kept is 0xB1 and split 0x71.
    if (which == 1) {
        kept = (old | 0x10) & (same_way ? 0xB7 : 0x77);
        split = (old | 0x20) & (same_way ? 0x77 : 0xB7);
        first = edge;
        second = z2q_link_owner(record + 4);
    } else {
        kept = (old | 0x40) & (same_way ? 0xE7 : 0xD7);
        split = (old | 0x80) & (same_way ? 0xD7 : 0xE7);
        first = z2q_link_owner(record + 3);
        second = edge;
    }
    const int32_t added = z2q_append(Z2QTable::intersections, 1);
    if (added == 0) return;
    intersection_word(record, IntersectionField::flags) = kept;
    intersection_word(added, IntersectionField::flags) = split;
    intersection_word(added, IntersectionField::vertex1) = v1;
    intersection_word(added, IntersectionField::vertex2) = v2;
    push_link(first, added + 3);
    push_link(second, added + 4);
    // Vertices run along the first edge. Only when the second edge was cut and runs the other way
    // does the new part lie at the far end, so the kept record then finishes at v1.
    if (same_way || which == 1) {
        intersection_word(record, IntersectionField::vertex1) = v2;
    } else {
        intersection_word(record, IntersectionField::vertex2) = v1;
    }
    if (std::abs(z2q_work_area().trace.general) >= 2) {
        Z2QLine line;
        line << "INT POINT BETWEEN" << first << second;
        line.write();
    }
}

void CMBED2(const int32_t& e1, const int32_t& e2, const int32_t& dir) {
    const Z2QFrame frame("CMBED2");
    const bool same_way = dir % 2 != 0;
    // Pairs sides that run the same way: with opposed edges, side 1 of e1 goes with side 2 of e2.
    const int32_t pairs[2][2] = {{side1_of(e1), same_way ? side1_of(e2) : side2_of(e2)},
                                 {side2_of(e1), same_way ? side2_of(e2) : side1_of(e2)}};
    for (const auto& pair : pairs) {
        const int32_t side = pair[0], partner = pair[1];
        int32_t& flags = side_word(side, SideField::flags);
        flags |= side_word(partner, SideField::flags) & 0x700;
        // A dead side takes its live partner's place in the partner's chain.
        if ((flags & kDeleted) != 0 && !deleted(partner)) {
            CHASI2(partner, side);
            side_word(side, SideField::flags) &= ~kDeleted;
        }
        side_word(side, SideField::flags) |= kChanged;
    }
    int32_t link = edge_word(e2, EdgeField::linkHead);
    for (int32_t steps = z2q_link_walk_limit(); link > 0;) {
        if (!z2q_link_step(link, steps)) break;
        const int32_t record = record_of_link(link);
        // Read before push_link overwrites this link's next word, or the walk would continue in
        // e1's chain.
        const int32_t after = z2q_next_link(link);
        int32_t& flags = intersection_word(record, IntersectionField::flags);
        if ((flags & kDeleted) == 0) {
            // e1 runs against e2, so start and finish of this edge change places and the kind
            // turns between 1 and 3. Through the first edge's link 0x51 becomes 0x63; a field with
            // both bits or neither is unchanged.
            if (!same_way) {
                const int32_t field = link_is_first_edge(link) ? 0x30 : 0xC0;
                const int32_t start = link_is_first_edge(link) ? 0x10 : 0x40;
                const int32_t position = flags & field;
                const int32_t exchanged = position == start ? 2 * start : (position == 2 * start ? start : position);
                flags = (flags & ~field) | exchanged;
                if ((flags & 7) != 0) flags ^= 2;
            }
            // Pushing the link that already heads e1's chain would make it its own successor.
            if (link == edge_word(e1, EdgeField::linkHead)) {
                z2q_work_area().errorWord = kZ2QLinkCycle;
            } else {
                push_link(e1, link);
            }
        }
        link = after;
    }
    // An empty chain still ends at its owner. The sides are marked deleted only now, since the
    // pairing above had to tell live partners from dead ones.
    edge_word(e2, EdgeField::linkHead) = -e2;
    side_word(side1_of(e2), SideField::flags) |= kDeleted;
    side_word(side2_of(e2), SideField::flags) |= kDeleted;
}

}  // namespace krv
