/*
 * Re-links sides where edges meet, so that each arriving side continues along the twin of the next
 * arriving side in order round the vertex. TRIMG2 and QADMG2 find that order for three and four
 * sides, LINK42 takes it as given, and all of them join the pairs through SLINK2. A link is
 * positive for a side and negative for a loop record, and loop records can themselves be linked
 * through others, so neighbours are found by following links until a side is reached. Sides that
 * lose a neighbour are kept in a Z2QFreeEnds shared by the joins of one vertex, where a later join
 * picks them up.
 */
#include <algorithm>
#include <cstdlib>

#include "geometry/planar/setops/z2q_clock_order.h"
#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_vertex_merge.h"
#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {

namespace {

int32_t loop_walk_limit() { return (z2q_work_area().lastLoop + kLoopSize - 1) / kLoopSize + 1; }

// Follows a link through loop records to the side it reaches, marking the
// loops passed deleted when asked; 0 (errorWord -15) when no side is reached.
int32_t resolve(int32_t link, LoopField field, bool mark) {
    // A positive link is already a side and returns at once. Going forwards the field is
    // firstSide, going backwards lastSide: if a side's next is -c and loop c has firstSide 9, the
    // answer is 9.
    for (int32_t steps = loop_walk_limit(); link < 0; --steps) {
        if (steps <= 0 || !z2q_is_loop(-link)) {
            z2q_work_area().errorWord = kZ2QBadLink;
            return 0;
        }
        if (mark) loop_word(-link, LoopField::flags) |= kDeleted;
        link = loop_word(-link, field);
    }
    return link;
}

bool take(std::vector<int32_t>& list, int32_t side) {
    const auto found = std::find(list.begin(), list.end(), side);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

void trace_links(const char* name, std::initializer_list<int32_t> sides, const Z2QFreeEnds& ends) {
    // Ends still free after all joins are what is worth printing, so nothing is written when both
    // lists are empty.
    if (z2q_work_area().trace.general <= 0 || (ends.to.empty() && ends.from.empty())) return;
    Z2QLine head;
    head << name;
    for (int32_t s : sides) head << s;
    head.write();
    Z2QLine to;
    to << "ITOFRE ";
    for (int32_t s : ends.to) to << s;
    to.write();
    Z2QLine from;
    from << "IFRFRE ";
    for (int32_t s : ends.from) from << s;
    from.write();
}

// Each ak continues with the twin of the next one, unless it already does.
void link_in_order(const int32_t (&arriving)[4], const int32_t (&successors)[4], int n, Z2QFreeEnds& ends) {
    for (int k = 0; k < n; ++k) {
        // The index wraps round, so the last side is joined to the twin of the first. With n = 3
        // the pairs are a1 to the twin of a2, a2 to that of a3 and a3 to that of a1; the fourth
        // array entry is never read.
        const int32_t b = twin_of(arriving[(k + 1) % n]);
        if (successors[k] != b) SLINK2(arriving[k], b, ends);
    }
}

}  // namespace

int32_t z2q_resolved_next(int32_t side) {
    return resolve(side_word(side, SideField::next), LoopField::firstSide, false);
}

int32_t z2q_resolved_previous(int32_t side) {
    return resolve(side_word(side, SideField::previous), LoopField::lastSide, false);
}

void z2q_thread_in(int32_t a, int32_t c) {
    const int32_t next = side_word(a, SideField::next);
    if (next < 0) {
        // The side already leads to a loop, so c goes in behind that loop and the side's own link
        // stays: forwards the way is a, the loop, c, and c's lastSide leads back to the loop.
        loop_word(-next, LoopField::firstSide) = -c;
        loop_word(c, LoopField::lastSide) = next;
    } else {
        side_word(a, SideField::next) = -c;
        loop_word(c, LoopField::lastSide) = a;
    }
}

void z2q_thread_out(int32_t b, int32_t c) {
    const int32_t previous = side_word(b, SideField::previous);
    if (previous < 0) {
        loop_word(-previous, LoopField::lastSide) = -c;
        loop_word(c, LoopField::firstSide) = previous;
    } else {
        side_word(b, SideField::previous) = -c;
        loop_word(c, LoopField::firstSide) = b;
    }
}

void SLINK2(const int32_t& a, const int32_t& b, Z2QFreeEnds& ends) {
    const Z2QFrame frame("SLINK2");
    // A side in ends.to has lost its successor to an earlier join. Otherwise its present successor
    // s is cut off now: the loops between them are marked deleted, s is noted as needing a
    // predecessor, and the two are tied directly until new links replace this.
    if (!take(ends.to, a)) {
        const int32_t s = resolve(side_word(a, SideField::next), LoopField::firstSide, true);
        if (s == 0) return;
        side_word(a, SideField::next) = s;
        ends.from.push_back(s);
        side_word(s, SideField::previous) = a;
    }
    // The mirror image for b, whose old predecessor p becomes free to lead elsewhere. If b was the
    // successor just cut from a, it is found in ends.from and nothing more is cut.
    if (!take(ends.from, b)) {
        const int32_t p = resolve(side_word(b, SideField::previous), LoopField::lastSide, true);
        if (p == 0) return;
        side_word(b, SideField::previous) = p;
        ends.to.push_back(p);
        side_word(p, SideField::next) = b;
    }
    const int32_t c = z2q_new_loop();
    if (c == 0) return;
    // The two calls put c between the sides: a's next leads to c, whose firstSide is b, and b's
    // previous leads to c, whose lastSide is a.
    z2q_thread_in(a, c);
    z2q_thread_out(b, c);
    if (std::abs(z2q_work_area().trace.general) >= 2) {
        Z2QLine line;
        line << "SIDE " << a << " LINKED TO " << b;
        line.write();
    }
}

void LINK42(const int32_t& a1, const int32_t& x1, const int32_t& a2, const int32_t& x2, const int32_t& a3,
            const int32_t& x3, const int32_t& a4, const int32_t& x4) {
    const Z2QFrame frame("LINK42");
    Z2QFreeEnds ends;
    link_in_order({a1, a2, a3, a4}, {x1, x2, x3, x4}, 4, ends);
    trace_links("LINK42 ", {a1, x1, a2, x2, a3, x3, a4, x4}, ends);
}

void TRIMG2(const int32_t& a1, const int32_t& x1, const int32_t& a2, const int32_t& x2, const int32_t& a3,
            const int32_t& x3) {
    const Z2QFrame frame("TRIMG2");
    Z2QFreeEnds ends;
    if (!CLOCKS(a1, a2, a3)) {
        // Each successor changes places with its side, because link_in_order compares the two by
        // position.
        link_in_order({a1, a3, a2, 0}, {x1, x3, x2, 0}, 3, ends);
    } else {
        link_in_order({a1, a2, a3, 0}, {x1, x2, x3, 0}, 3, ends);
    }
    trace_links("TRIMG2 ", {a1, x1, a2, x2, a3, x3}, ends);
}

void QADMG2(const int32_t& a1, const int32_t& x1, const int32_t& a2, const int32_t& x2, const int32_t& a3,
            const int32_t& x3, const int32_t& a4, const int32_t& x4) {
    const Z2QFrame frame("QADMG2");
    // Side and successor are sorted as one item, so that LINK42 can still see which joins already
    // exist.
    struct Pair {
        int32_t a, x;
    };
    Pair pairs[3] = {{a2, x2}, {a3, x3}, {a4, x4}};
    // Three items: a plain insertion sort by clock order seen from a1.
    for (int i = 1; i < 3; ++i)
        for (int j = i; j > 0 && !CLOCKS(a1, pairs[j - 1].a, pairs[j].a); --j) std::swap(pairs[j - 1], pairs[j]);
    // The order is a ring, so a1 can stay in front. If the sort gives a3, a4, a2, then a1
    // continues on the twin of a3, a3 on that of a4, a4 on that of a2 and a2 on that of a1.
    LINK42(a1, x1, pairs[0].a, pairs[0].x, pairs[1].a, pairs[1].x, pairs[2].a, pairs[2].x);
}

}  // namespace krv
