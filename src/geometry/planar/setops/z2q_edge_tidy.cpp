/*
 * Cleans up the edges that remain after selection. TYEDS2 goes edge by edge: it puts a lone live
 * side in the side 1 position and repairs arcs whose ends are not equally far from the centre.
 * CONED2 goes loop by loop and, through join_next, merges neighbouring sides that EXTL2D or EXTA2D
 * finds on one line or circle. Both send doubtful arcs through straighten_or_refit, which either
 * clears the centre or lets ADJC2D place a new one. Edges, sides and loops are changed in place in
 * the shared work area, and removal means setting the deleted flag.
 */
#include "geometry/planar/setops/z2q_edge_tidy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "geometry/planar/setops/z2q_chain_editing.h"
#include "geometry/planar/setops/z2q_inner_sort.h"
#include "geometry/planar/setops/z2q_loop_walks.h"
#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_primitives.h"
#include "geometry/planar/setops/z2q_printouts.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {
namespace {

// Above level 2 the concatenation dumps the loops before every step.
bool tracing_steps() { return std::abs(z2q_work_area().trace.general) > 2; }

bool side_live(int32_t side) { return (side_word(side, SideField::flags) & kDeleted) == 0; }

struct Point2 {
    double x = 0.0, y = 0.0;
};
Point2 at(int32_t vertex) { return {vertex_x(vertex), vertex_y(vertex)}; }
// A side's start is its twin's vertex, its end its own.
Point2 side_start(int32_t side) { return at(side_word(twin_of(side), SideField::vertex)); }
Point2 side_end(int32_t side) { return at(side_word(side, SideField::vertex)); }

// A centre of 0 is what marks an edge as straight, so the ends need no change.
void make_straight(int32_t edge) {
    edge_word(edge, EdgeField::centre) = 0;
    if (z2q_tracing_tables()) z2q_write_line("Arc replaced with straight");
}

// The arc from p0 to p1 about its centre: straight when its chord's middle
// lies on the circle, else refitted.
void straighten_or_refit(int32_t edge, const Point2& p0, const Point2& p1) {
    const Point2 c = at(edge_word(edge, EdgeField::centre));
    const double r1 = std::hypot(p1.x - c.x, p1.y - c.y);
    // The difference from the radius is the arc's bulge over its chord. A chord of 2 on a radius
    // of 100 has its middle about 99.995 from the centre, a bulge of 0.005, so a tolerance of 0.01
    // makes it straight.
    const double middle = std::hypot((p0.x + p1.x) / 2.0 - c.x, (p0.y + p1.y) / 2.0 - c.y);
    if (std::fabs(middle - r1) < z2q_work_area().linearTolerance) {
        make_straight(edge);
    } else {
        ADJC2D(p0.x, p0.y, p1.x, p1.y, c.x, c.y, edge);
    }
}

// Both sides of the edge survived the selection: the chain through side 2
// goes, loop records included.
void drop_second_chain(int32_t edge) {
    Z2QWorkArea& w = z2q_work_area();
    if (w.trace.general > 0) {
        Z2QLine line;
        line << "Edge " << edge << "has both sides undeleted";
        line.write();
        Z2QLine error;
        error << "Error performing the " << "IDEBUG" << "th set operation";
        error.write();
    }
    w.errorWord = kZ2QBadLink;
    const int32_t second = side2_of(edge);
    int32_t side = second;
    for (int32_t steps = 0; steps <= w.lastEdge; ++steps) {
        // A link of 0 or less stands for a loop record, whose number is the negated link. The loop
        // is marked deleted and the walk goes on at its first side; the hop limit ends a run of
        // loops that lead only to each other.
        for (int32_t hops = z2q_side_walk_limit(); side <= 0 && hops > 0; --hops) {
            loop_word(-side, LoopField::flags) |= kDeleted;
            side = loop_word(-side, LoopField::firstSide);
        }
        if (side <= 0 || !z2q_is_side(side)) return;
        side_word(side, SideField::flags) |= kDeleted;
        side = side_word(side, SideField::next);
        if (side == second) return;
    }
}

// Joins S with the side after it in loop as long as they continue each
// other; false when the loop is finished.
bool join_next(int32_t loop, int32_t& s) {
    // Each pass either merges the next side into s, which stays put and is tried against its new
    // neighbour, or steps on to that neighbour. The pass that wraps round to the loop's first side
    // is the last one.
    for (int32_t steps = z2q_side_walk_limit(); steps > 0; --steps) {
        if (tracing_steps()) {
            z2q_write_line("================ CONED2");
            DUMP2D(loop);
        }
        int32_t n = side_word(s, SideField::next);
        const bool wrapped = n <= 0;
        if (wrapped) n = loop_word(loop, LoopField::firstSide);
        // The side follows itself, so it is the only one left and encloses nothing; it goes
        // together with its loop. This happens, for example, when the second of two sides has just
        // been merged into the first.
        if (n == s) {
            side_word(s, SideField::flags) |= kDeleted;
            loop_word(loop, LoopField::flags) |= kDeleted;
            if (z2q_tracing_tables()) {
                Z2QLine line;
                line << "Deleting empty loop" << loop;
                line.write();
            }
            return false;
        }
        const int32_t e = edge_of_side(s);
        const int32_t e2 = edge_of_side(n);
        const int32_t c = edge_word(e, EdgeField::centre);
        const int32_t c2 = edge_word(e2, EdgeField::centre);
        const Point2 p0 = side_start(s);
        const Point2 p1 = side_end(s);
        const Point2 p2 = side_end(n);
        bool joined = false;
        // The tests try s's own shape first, then the shape of n. The side passed along is the one
        // that would give up its shape, so its middle must lie on the other's line or circle. A
        // nearly flat arc can thus be absorbed by a straight neighbour, and whenever n's shape
        // wins, edge e takes over its centre, or 0.
        if (c == 0) {
            EXTL2D(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, n, joined);
        } else {
            const Point2 centre = at(c);
            EXTA2D(p0.x, p0.y, p1.x, p1.y, centre.x, centre.y, p2.x, p2.y, n, joined);
            if (!joined && c2 == 0) {
                EXTL2D(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, s, joined);
                if (joined) edge_word(e, EdgeField::centre) = 0;
            }
        }
        if (!joined && c2 != 0) {
            const Point2 centre2 = at(c2);
            EXTA2D(p0.x, p0.y, p1.x, p1.y, centre2.x, centre2.y, p2.x, p2.y, s, joined);
            if (joined) edge_word(e, EdgeField::centre) = c2;
        }
        if (!joined) {
            if (wrapped) return false;
            s = n;
            continue;
        }
        if (z2q_tracing_tables()) {
            Z2QLine line;
            line << "Concatenating edges" << e << e2;
            line.write();
        }
        // Moving this one vertex lengthens the side: its start is the twin's vertex and stays the
        // same.
        side_word(s, SideField::vertex) = side_word(n, SideField::vertex);
        // The radius to the new end may differ slightly from that to the start, so the joined arc
        // is checked again over its full chord.
        if (edge_word(e, EdgeField::centre) != 0) straighten_or_refit(e, p0, p2);
        side_word(side1_of(e2), SideField::flags) |= kDeleted;
        side_word(side2_of(e2), SideField::flags) |= kDeleted;
        const int32_t m = side_word(n, SideField::next);
        // Here n was the loop's first side, so the loop must now begin at the side after it. That
        // is a real side, since s itself is still in the chain. The way round is complete, so the
        // walk ends.
        if (wrapped) {
            loop_word(loop, LoopField::firstSide) = m;
            side_word(m, SideField::previous) = -loop;
            return false;
        }
        side_word(s, SideField::next) = m;
        // With n gone from the end of the chain, the loop's last side has to be s.
        if (m <= 0) {
            loop_word(loop, LoopField::lastSide) = s;
        } else {
            side_word(m, SideField::previous) = s;
        }
    }
    // The chain runs on longer than the table allows.
    z2q_work_area().errorWord = kZ2QBadLink;
    return false;
}

}  // namespace

// Edges with both sides deleted are passed over. If both sides are live, the work area gets an
// error and the chain through side 2 is deleted, after which the edge is treated like the others.
void TYEDS2(const int32_t& first_edge) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("TYEDS2", &w.errorWord);
    for (int32_t edge = std::max(first_edge, 1); z2q_is_edge(edge); edge += kEdgeSize) {
        const int32_t one = side1_of(edge);
        const int32_t two = side2_of(edge);
        const bool one_live = side_live(one);
        const bool two_live = side_live(two);
        if (!one_live && !two_live) continue;
        // Vertex and flags change places, which reverses the edge so that its live side is side 1;
        // CHASI2 is then called for the move from two to one. The ends are read only after this,
        // in the new direction.
        if (two_live && !one_live) {
            std::swap(side_word(one, SideField::vertex), side_word(two, SideField::vertex));
            std::swap(side_word(one, SideField::flags), side_word(two, SideField::flags));
            CHASI2(two, one);
        } else if (two_live) {
            drop_second_chain(edge);
        }
        const int32_t centre = edge_word(edge, EdgeField::centre);
        if (centre == 0) continue;
        const Point2 c = at(centre);
        const Point2 start = side_start(one);
        const Point2 end = side_end(one);
        const double r0 = std::hypot(start.x - c.x, start.y - c.y);
        const double r1 = std::hypot(end.x - c.x, end.y - c.y);
        // Radii may differ by less than a tenth of the tolerance. With a tolerance of 0.01, a
        // mismatch of 0.0009 is left alone, while 0.002 gives 0.02 and leads to a repair.
        if (10.0 * std::fabs(r0 - r1) < w.linearTolerance) continue;
        straighten_or_refit(edge, start, end);
    }
}

void CONED2(const int32_t& first_loop) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("CONED2", &w.errorWord);
    for (int32_t loop = std::max(first_loop, 1); z2q_is_loop(loop); loop += kLoopSize) {
        if (!z2q_loop_live(loop)) continue;
        // A record without sides has nothing to join.
        int32_t side = loop_word(loop, LoopField::firstSide);
        if (side <= 0 || !z2q_is_side(side)) continue;
        join_next(loop, side);
    }
}

// Projects the old centre onto the chord's perpendicular bisector, where both ends are equally far
// away, and then pushes it outwards if needed. For the chord (0,0) to (4,2) and centre (3,-1), the
// projection is (3,-1) itself; x must reach 4, so s = 2 and the centre becomes (4,-3), at distance
// 5 from both ends.
void ADJC2D(const double& x0, const double& y0, const double& x1, const double& y1, const double& cx,
            const double& cy, const int32_t& edge) {
    const Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("ADJC2D");
    const double tol = w.linearTolerance;
    const double nx = y1 - y0;
    const double ny = x0 - x1;
    // An arc within one quadrant changes in both x and y, so a chord parallel to an axis cannot
    // carry one.
    if (std::fabs(nx) < tol || std::fabs(ny) < tol) {
        make_straight(edge);
        return;
    }
    const double mx = (x0 + x1) / 2.0;
    const double my = (y0 + y1) / 2.0;
    const double wn = nx * (cx - mx) + ny * (cy - my);
    const double n2 = nx * nx + ny * ny;
    const double dx = nx * wn / n2;
    const double dy = ny * wn / n2;
    if (std::fabs(dx) < tol || std::fabs(dy) < tol) {
        make_straight(edge);
        return;
    }
    // The centre stays beyond the chord's box, moved along the bisector.
    double s = 1.0;
    const double xlimit = dx > 0.0 ? std::max(x0, x1) : std::min(x0, x1);
    // A centre short of the box's edge would make the arc run past a quadrant. The y step below
    // starts from this s and can only raise it, so the x condition still holds afterwards.
    if ((dx > 0.0 && mx + dx < xlimit) || (dx <= 0.0 && mx + dx > xlimit)) s = (xlimit - mx) / dx;
    const double ylimit = dy > 0.0 ? std::max(y0, y1) : std::min(y0, y1);
    if ((dy > 0.0 && my + s * dy < ylimit) || (dy <= 0.0 && my + s * dy > ylimit)) s = (ylimit - my) / dy;
    const double nxc = mx + s * dx;
    const double nyc = my + s * dy;
    // The new centre gets its own vertex and the old one keeps its coordinates. If no vertex can
    // be made, the edge keeps its old centre.
    const int32_t centre = z2q_new_vertex(nxc, nyc);
    if (centre == 0) return;
    edge_word(edge, EdgeField::centre) = centre;
    if (z2q_tracing_tables()) {
        Z2QLine line;
        line << "Centre moved from " << cx << cy << " to " << nxc << nyc;
        line.write();
    }
    if (z2q_asserting()) ASCR2D(x0, y0, x1, y1, nxc, nyc, "ADJC2D", "Post Adjustment");
}

// Asks whether the middle point lies on the line from the first to the last, within the tolerance.
void EXTL2D(const double& x0, const double& y0, const double& x1, const double& y1, const double& x2,
            const double& y2, const int32_t& side, bool& result) {
    const Z2QFrame frame("EXTL2D");
    if (z2q_asserting()) ASNL2D(x0, y0, x2, y2, "EXTL2D", "Line");
    const double tol = z2q_work_area().linearTolerance;
    result = false;
    if (LINDIS(x1, y1, x0, y0, x2, y2) >= tol) return;
    double mx = 0.0, my = 0.0, dx = 0.0, dy = 0.0;
    // Points at the ends cannot reveal an arc's bulge, so the middle of the given side must be
    // close to the line too.
    GETMI2(side, mx, my, dx, dy, true);
    result = LINDIS(mx, my, x0, y0, x2, y2) < tol;
}

// The circle is fixed by the given centre and the joint (x1, y1). Both the far end and the middle
// of the given side must lie on it within the tolerance.
void EXTA2D(const double& x0, const double& y0, const double& x1, const double& y1, const double& cx,
            const double& cy, const double& x2, const double& y2, const int32_t& side, bool& result) {
    const Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("EXTA2D");
    if (z2q_asserting()) ASCR2D(x0, y0, x1, y1, cx, cy, "EXTA2D", "Circle");
    result = false;
    const double d2x = x2 - cx, d2y = y2 - cy, d0x = x0 - cx, d0y = y0 - cy;
    const int32_t ends = 0;
    const int32_t begins = 1;
    // Start and end must fall in one quadrant, so that the joined arc still fits in one. The two
    // comparisons cover both directions in which the arc may run.
    const bool one_quadrant =
        JQUAD(d2x, d2y, ends) == JQUAD(d0x, d0y, begins) || JQUAD(d2x, d2y, begins) == JQUAD(d0x, d0y, ends);
    // A squared length, so the factor 4 allows twice the length whose square is squaredTolerance.
    // A piece that short may be joined even across a quadrant border.
    const double gap = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    if (!one_quadrant && gap > 4.0 * w.squaredTolerance) return;
    double r2 = 0.0;
    RADSQ(x1, y1, cx, cy, r2);
    if (CIRDIS(x2, y2, cx, cy, r2) >= w.linearTolerance) return;
    double mx = 0.0, my = 0.0, dx = 0.0, dy = 0.0;
    GETMI2(side, mx, my, dx, dy, true);
    result = CIRDIS(mx, my, cx, cy, r2) < w.linearTolerance;
}

}  // namespace krv
