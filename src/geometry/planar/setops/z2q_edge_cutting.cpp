/*
 * Turns intersection records into cut edges, so that edges end up sharing vertices or whole
 * pieces. CUTEDG makes a single cut and deals the edge's other records out to the two pieces.
 * CHCOL2 calls it for the ends of an overlap and PRCIN2 for a simple meeting point, where the
 * stars are then merged. The shared work area carries the state: a record hangs on its edges by
 * links (record + 3 for role 1, record + 4 for role 2), and two position bits per role tell where
 * on the edge it lies. A failed cut returns before the record's closing flags are set.
 */
#include "geometry/planar/setops/z2q_edge_cutting.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "geometry/planar/setops/z2q_chain_editing.h"
#include "geometry/planar/setops/z2q_edge_intersection.h"
#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_primitives.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_vertex_merge.h"

namespace krv {

namespace {

// Compared with differences of edge parameters, not with lengths: 1e-8 of the edge on a straight
// one, 1e-8 of a full turn on an arc.
constexpr double kSame = 1e-8;

bool tracing_phases() { return std::abs(z2q_work_area().trace.general) >= 2; }

int32_t shift_of(int32_t role) { return role == 1 ? 4 : 6; }

// 0 means inside the edge, 1 at its start, 2 at its finish, 3 an overlap reaching both. With flags
// 0x90, role 1 reads (0x90 >> 4) & 3 = 1, the start, and role 2 reads (0x90 >> 6) & 3 = 2, the
// finish.
int32_t position_of(int32_t flags, int32_t role) { return (flags >> shift_of(role)) & 3; }

// The link slot that holds the current link: the edge's head, or the link word before.
int32_t& slot(int32_t edge, int32_t previous) {
    return previous == 0 ? edge_word(edge, EdgeField::linkHead) : z2q_next_link(previous);
}

// The link goes in at the head, so a piece collects its links in the reverse of the order they are
// pushed. A link that is already the head would become its own successor, hence the error word
// instead.
void push_on(int32_t edge, int32_t link) {
    int32_t& head = edge_word(edge, EdgeField::linkHead);
    if (head == link) {
        z2q_work_area().errorWord = kZ2QLinkCycle;
        return;
    }
    z2q_next_link(link) = head;
    head = link;
}

void print_split(int32_t edge, int32_t first, int32_t second) {
    if (!tracing_phases()) return;
    Z2QLine line;
    line << "EDGE " << edge << " SPLIT INTO " << first << second;
    line.write();
}

}  // namespace

// On a straight edge this is the fraction of the way, measured on the longer extent so that the
// divisor is nonzero whenever the ends differ: from (0,0) to (4,2) a vertex at (1,0.5) gives 1/4.
// On an arc it is an angle in turns, negated when the sweep is negative. An arc's start is
// therefore not necessarily 0, and values compare only within one edge.
double z2q_edge_parameter(int32_t start, int32_t finish, int32_t centre, int32_t v) {
    const double sx = vertex_x(start), sy = vertex_y(start);
    const double fx = vertex_x(finish), fy = vertex_y(finish);
    const double vx = vertex_x(v), vy = vertex_y(v);
    if (centre == 0) {
        const double dx = fx - sx, dy = fy - sy;
        return std::fabs(dx) <= std::fabs(dy) ? (vy - sy) / dy : (vx - sx) / dx;
    }
    const double ox = vertex_x(centre), oy = vertex_y(centre);
    double a1 = 0.0, a2 = 0.0;
    int32_t quad = 0;
    ARCPAR(sx, sy, fx, fy, ox, oy, a1, a2, quad);
    const double s = (a2 - a1 >= 0.0 ? 1.0 : -1.0) / (2.0 * std::numbers::pi);
    return s * ADJANG(std::atan2(vy - oy, vx - ox), quad);
}

// Both results stay 0 when the link has no owner edge or when ICHED2 makes no new piece, and
// callers test for that. Otherwise the old chain is walked once and each link stays on the second
// piece, moves to the first, or is taken out.
void CUTEDG(const int32_t& record, const int32_t& v, const int32_t& role, const bool& drop, int32_t& first,
            int32_t& second) {
    const Z2QFrame frame("CUTEDG");
    first = second = 0;
    const int32_t edge = z2q_link_owner(record + (role == 1 ? 3 : 4));
    if (edge == 0) {
        z2q_work_area().errorWord = kZ2QLinkCycle;
        return;
    }
    const int32_t start = z2q_edge_start(edge), finish = z2q_edge_finish(edge);
    const int32_t centre = edge_word(edge, EdgeField::centre);
    // Ends and centre were copied before ICHED2 changes the edge, so every parameter below is
    // measured on the uncut edge.
    const auto parameter = [&](int32_t vertex) { return z2q_edge_parameter(start, finish, centre, vertex); };
    const double tv = parameter(v);
    first = ICHED2(edge, v);
    if (first == 0) return;
    second = edge;
    int32_t previous = 0;
    int32_t link = edge_word(edge, EdgeField::linkHead);
    for (int32_t steps = z2q_link_walk_limit(); link > 0;) {
        if (!z2q_link_step(link, steps)) return;
        const int32_t j = record_of_link(link);
        // Read now because push_on overwrites the link's own next word when it moves.
        const int32_t after = z2q_next_link(link);
        int32_t& flags = intersection_word(j, IntersectionField::flags);
        // The record's own role for this edge: in a one-object operation an
        // edge may be edge 1 of one record and edge 2 of another.
        const int32_t role_j = link_is_first_edge(link) ? 1 : 2;
        const int32_t shift = shift_of(role_j);
        enum class Fate { keep, move, unlink } fate = Fate::keep;
        if ((flags & kDeleted) != 0) {
            fate = Fate::keep;
        } else if (j == record) {
            fate = drop ? Fate::unlink : Fate::keep;
        } else {
            if (tracing_phases()) {
                Z2QLine line;
                line << j << " IS ANOTHER INT POINT FOR " << edge;
                line.write();
            }
            const int32_t position = position_of(flags, role_j);
            if ((flags & kKindMask) == 0) {
                // A point at the old start goes with the first piece. One at the old finish
                // matches neither branch and stays with the second piece, which keeps that finish.
                if (position == 1) {
                    fate = Fate::move;
                } else if (position == 0) {
                    const double tj = parameter(intersection_word(j, IntersectionField::vertex1));
                    if (std::fabs(tj - tv) < kSame) {
                        // The point coincides with v, so the record adopts v itself instead of
                        // asking for another cut right beside it. It moves with the finish bit
                        // set, because v is where the first piece ends.
                        fate = Fate::move;
                        intersection_word(j, IntersectionField::vertex1) = v;
                        flags += 2 << shift;
                    } else {
                        fate = tv <= tj ? Fate::keep : Fate::move;
                    }
                }
            } else {
                int32_t v1 = intersection_word(j, IntersectionField::vertex1);
                int32_t v2 = intersection_word(j, IntersectionField::vertex2);
                // The record's vertices run along edge 1. On edge 2 of an anti-congruent overlap
                // they are swapped, so that v1 is the end nearer this edge's start.
                const bool reversed = (flags & 2) != 0 && role_j == 2;
                if (reversed) std::swap(v1, v2);
                const double t1 = parameter(v1) - tv, t2 = parameter(v2) - tv;
                if (tracing_phases()) {
                    Z2QLine line;
                    line << "PA,PB=" << t1 << t2;
                    line.write();
                }
                // With v at 0.5, an overlap from 0.6 to 0.9 stays; 0.5 to 0.9 stays and gains the
                // start bit; 0.1 to 0.5 moves and gains the finish bit; 0.1 to 0.3 just moves. If
                // both ends fall on v, no length is left and the record is deleted.
                if (t1 > kSame) {
                    fate = Fate::keep;
                } else if (t1 > -kSame) {
                    if (std::fabs(t2) > kSame) {
                        flags += 1 << shift;
                    } else {
                        flags |= kDeleted;
                    }
                } else if (t2 <= kSame) {
                    if (t2 > -kSame) flags += 2 << shift;
                    fate = Fate::move;
                } else {
                    if (tracing_phases()) z2q_write_line("INTTST STRADDLES ICHOPV");
                    // The part from v1 to v lies on the first piece; a and b name its ends in the
                    // record's own direction, along edge 1. The link of record j stays on the
                    // second piece.
                    const int32_t a = reversed ? v : v1, b = reversed ? v1 : v;
                    SPINT2(j, role_j, first, a, b);
                }
            }
        }
        if (fate == Fate::keep) {
            previous = link;
        } else {
            // previous is left alone here, since it now precedes the link held in after.
            slot(edge, previous) = after;
            if (fate == Fate::move) push_on(first, link);
        }
        link = after;
    }
    print_split(edge, first, second);
}

// For an edge from 0 to 10 with an overlap from 3 to 7, the cut at 3 leaves the record on 3 to 10,
// and the cut at 7 then yields 3 to 7 as the new piece that receives the record. An end already on
// the edge's own end needs no cut.
void CHCOL2(const int32_t& record) {
    const Z2QFrame frame("CHCOL2");
    const int32_t flags = intersection_word(record, IntersectionField::flags);
    const int32_t kind = flags & kKindMask;
    const int32_t p1 = position_of(flags, 1), p2 = position_of(flags, 2);
    int32_t e1 = z2q_link_owner(record + 3);
    int32_t e2 = z2q_link_owner(record + 4);
    if (e1 == 0 || e2 == 0) {
        z2q_work_area().errorWord = kZ2QLinkCycle;
        return;
    }
    const int32_t va = intersection_word(record, IntersectionField::vertex1);
    const int32_t vb = intersection_word(record, IntersectionField::vertex2);
    const auto chop = [&](int32_t role, int32_t& e, int32_t position, int32_t from, int32_t to) {
        int32_t first = 0, second = 0;
        if ((position & 1) == 0 && from != z2q_edge_start(e)) {
            CUTEDG(record, from, role, false, first, second);
            if (second == 0) return false;
            e = second;
        }
        if ((position & 2) == 0 && to != z2q_edge_finish(e)) {
            // Cut with drop and then pushed by hand: left to itself CUTEDG would keep the record
            // on the piece after this vertex, while the overlap is the piece before it.
            CUTEDG(record, to, role, true, first, second);
            if (first == 0) return false;
            e = first;
            push_on(e, record + (role == 1 ? 3 : 4));
        }
        return true;
    };
    if (!chop(1, e1, p1, va, vb)) return;
    const bool opposite = (kind & 2) != 0;
    if (!chop(2, e2, p2, opposite ? vb : va, opposite ? va : vb)) return;
    // Sets position 3 for both roles: the overlap now runs from start to finish on each edge.
    intersection_word(record, IntersectionField::flags) |= 0xF0;
}

// An edge met in its interior is cut at v; one met at an end is used as it is. If a cut fails, the
// record stays undeleted, though the other edge may already be cut.
void PRCIN2(const int32_t& record) {
    const Z2QFrame frame("PRCIN2");
    const int32_t v = intersection_word(record, IntersectionField::vertex1);
    const int32_t flags = intersection_word(record, IntersectionField::flags);
    const int32_t p1 = position_of(flags, 1), p2 = position_of(flags, 2);
    int32_t first[2] = {}, second[2] = {}, end[2] = {};
    bool at_finish[2] = {true, true};
    for (int32_t role = 1; role <= 2; ++role) {
        const std::size_t i = static_cast<std::size_t>(role - 1);
        const int32_t position = role == 1 ? p1 : p2;
        if (position == 0) {
            CUTEDG(record, v, role, true, first[i], second[i]);
            if (first[i] == 0) return;
            // The first piece finishes at v, which is why at_finish keeps its initial true.
            end[i] = first[i];
        } else {
            end[i] = z2q_link_owner(record + (role == 1 ? 3 : 4));
            if (end[i] == 0) {
                z2q_work_area().errorWord = kZ2QLinkCycle;
                return;
            }
            at_finish[i] = position == 2;
        }
    }
    // Two interior cuts leave four pieces around v and need the four-piece merge. Otherwise one
    // edge end at v on each side is enough to identify the two stars.
    if (p1 == 0 && p2 == 0) {
        MIDMG2(first[0], second[0], first[1], second[1]);
    } else {
        ENDMG2(end[0], at_finish[0], end[1], at_finish[1], v);
    }
    intersection_word(record, IntersectionField::flags) |= kDeleted;
}

}  // namespace krv
