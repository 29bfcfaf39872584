/*
 * Finds where edges meet and stores the results as intersection records, cutting nothing.
 * z2q_intersect_objects picks candidate pairs by x range. INTS2 must load edge 1 into the shared
 * pair registers before INT2D loads edge 2, chooses a span routine by which of the two are arcs,
 * and hands up to two points with their codes to TOTUPM. LINEND and store_record read the same
 * registers, so a code has meaning only while its pair is loaded.
 */
#include "geometry/planar/setops/z2q_edge_intersection.h"

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <utility>

#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_trace.h"

namespace krv {

int32_t z2q_edge_start(int32_t edge) { return side_word(side2_of(edge), SideField::vertex); }
int32_t z2q_edge_finish(int32_t edge) { return side_word(side1_of(edge), SideField::vertex); }

namespace {

void load_ends(int32_t edge, EdgeSpan& span) {
    const int32_t start = z2q_edge_start(edge), finish = z2q_edge_finish(edge);
    span.startX = vertex_x(start);
    span.startY = vertex_y(start);
    span.finishX = vertex_x(finish);
    span.finishY = vertex_y(finish);
}

// The ends must be loaded first, because the radius is measured from the span's start; the finish
// is not consulted.
void load_circle(int32_t centre, EdgeSpan& span) {
    span.centreX = vertex_x(centre);
    span.centreY = vertex_y(centre);
    span.radius = DISTPP({span.startX, span.startY}, {span.centreX, span.centreY});
}

Z2QPoint start_of(const EdgeSpan& s) { return {s.startX, s.startY}; }
Z2QPoint finish_of(const EdgeSpan& s) { return {s.finishX, s.finishY}; }
Z2QCircle circle_of(const EdgeSpan& s) { return {s.radius, {s.centreX, s.centreY}}; }

// Appends a record for the vertex and code and pushes it on both edges' chains; 0 when refused.
int32_t store_record(int32_t vertex, IntersectionCode code) {
    Z2QWorkArea& w = z2q_work_area();
    if (std::abs(w.trace.general) >= 2) {
        Z2QLine line;
        line << "INT POINT BETWEEN" << w.pair.edgeOne << w.pair.edgeTwo;
        line.write();
    }
    // Nothing is linked until the append has succeeded, so a refused record leaves both chains as
    // they were.
    const int32_t record = z2q_append(Z2QTable::intersections, 1);
    if (record == 0) return 0;
    intersection_word(record, IntersectionField::vertex1) = vertex;
    intersection_word(record, IntersectionField::vertex2) = 0;
    intersection_word(record, IntersectionField::flags) = code;
    int32_t& head1 = edge_word(w.pair.edgeOne, EdgeField::linkHead);
    intersection_word(record, IntersectionField::next1) = head1;
    // A link points into the record, at + 3 for edge 1's chain and + 4 for edge 2's, so a walk can
    // tell the edge's role from the link alone.
    head1 = record + 3;
    int32_t& head2 = edge_word(w.pair.edgeTwo, EdgeField::linkHead);
    intersection_word(record, IntersectionField::next2) = head2;
    head2 = record + 4;
    return record;
}

// A point that is no end of either edge gets a vertex of its own.
bool store_point(const Z2QPoint& p, IntersectionCode code) {
    int32_t vertex = LINEND(code);
    if (vertex == 0) vertex = z2q_new_vertex(p.x, p.y);
    return vertex != 0 && store_record(vertex, code) != 0;
}

// The first code ends up naming the overlap end the exchange bits prefer, and
// holds the stored code.
void store_overlap(IntersectionCode& first, IntersectionCode& second, int32_t exchange_when) {
    // The exchange bits mark where the overlap begins along edge 1, so the stored vertices run in
    // edge 1's direction. With edge 1 from 0 to 10 and a congruent edge 2 from 3 to 7, a second
    // code naming edge 2's start (3) is swapped to the front, giving vertices at 3 and 7.
    if ((second & exchange_when) != 0) std::swap(first, second);
    // Looked up before the codes are joined: the joined code names ends of both points, and LINEND
    // stops at the first bit it recognises.
    const int32_t vertex1 = LINEND(first);
    first |= second;
    const int32_t record = store_record(vertex1, first);
    if (record != 0) intersection_word(record, IntersectionField::vertex2) = LINEND(second);
}

// Drops the shared end of two edges that follow each other in a chain.
void drop_shared_end(int32_t both_bits, Z2QPoint& p1, const Z2QPoint& p2, int32_t& n, IntersectionCode& k1,
                     const IntersectionCode& k2) {
    // A single point is taken to be the shared vertex. Of two points, the first is replaced by the
    // second if its code names the shared end on both edges; otherwise the second is the one
    // dropped.
    if (n == 1) {
        n = 0;
        return;
    }
    if ((k1 & both_bits) == both_bits) {
        k1 = k2;
        p1 = p2;
    }
    n = 1;
}

}  // namespace

// The order of the tests decides which vertex wins: where ends of both edges meet, edge 1's vertex
// is returned. The two vertices stay separate here, and the record's end bits show that they
// coincide.
int32_t LINEND(const IntersectionCode& k) {
    const Z2QFrame frame("LINEND");
    const Z2QPairRegisters& r = z2q_work_area().pair;
    if ((k & kStartOfEdge1) != 0) return z2q_edge_start(r.edgeOne);
    if ((k & kFinishOfEdge1) != 0) return z2q_edge_finish(r.edgeOne);
    if ((k & kStartOfEdge2) != 0) return z2q_edge_start(r.edgeTwo);
    if ((k & kFinishOfEdge2) != 0) return z2q_edge_finish(r.edgeTwo);
    return 0;
}

void INTS2(const int32_t& edge) {
    const Z2QFrame frame("INTS2 ");
    Z2QPairRegisters& r = z2q_work_area().pair;
    r.edgeOne = edge;
    r.edgeOneCentre = edge_word(edge, EdgeField::centre);
    load_ends(edge, r.spanOne);
    if (r.edgeOneCentre != 0) load_circle(r.edgeOneCentre, r.spanOne);
}

// Relies on the last INTS2 call for edge 1, so one load serves a whole run of second edges. Edges
// that merely follow each other in a chain meet at their shared vertex, and that meeting is
// filtered out before storing.
void INT2D(const int32_t& edge) {
    const Z2QFrame frame("INT2D ");
    Z2QWorkArea& w = z2q_work_area();
    Z2QPairRegisters& r = w.pair;
    r.edgeTwo = edge;
    load_ends(edge, r.spanTwo);
    const Z2QPoint a = start_of(r.spanOne), b = finish_of(r.spanOne);
    const Z2QPoint c = start_of(r.spanTwo), d = finish_of(r.spanTwo);
    // Only the ends go into the box test, which suffices for arcs that lie within one quadrant.
    // Testing before load_circle spares rejected pairs the radius.
    if (!LAPBOX(a, b, c, d, w.linearTolerance)) return;
    const int32_t centre2 = edge_word(edge, EdgeField::centre);
    if (centre2 != 0) load_circle(centre2, r.spanTwo);
    Z2QPoint p1, p2;
    int32_t n = 0;
    IntersectionCode k1 = 0, k2 = 0;
    if (r.edgeOneCentre == 0 && centre2 == 0) {
        PINTSS(a, b, c, d, p1, n, k1, k2);
    } else if (r.edgeOneCentre == 0) {
        PINTSA(a, b, c, d, circle_of(r.spanTwo), p1, p2, n, k1, k2);
    } else if (centre2 == 0) {
        PINTAS(a, b, circle_of(r.spanOne), c, d, p1, p2, n, k1, k2);
    } else {
        PINTAA(a, b, circle_of(r.spanOne), c, d, circle_of(r.spanTwo), p1, p2, n, k1, k2);
    }
    if (n >= 1) {
        // Remembered because dropping one end of an overlap leaves a lone point whose code still
        // carries the overlap kind. Stored like that, the cutting phase would look for a second
        // vertex where the record holds 0.
        const bool filtered = z2q_edge_finish(r.edgeOne) == z2q_edge_start(edge) ||
                              z2q_edge_start(r.edgeOne) == z2q_edge_finish(edge);
        // Both tests can apply to one pair: two arcs that close a loop share both ends, so n goes
        // from 2 to 1 to 0 and nothing is stored.
        if (z2q_edge_finish(r.edgeOne) == z2q_edge_start(edge))
            drop_shared_end(kFinishOfEdge1 | kStartOfEdge2, p1, p2, n, k1, k2);
        if (n >= 1 && z2q_edge_start(r.edgeOne) == z2q_edge_finish(edge))
            drop_shared_end(kStartOfEdge1 | kFinishOfEdge2, p1, p2, n, k1, k2);
        // An overlap cut down to one point is stored as the simple point it now is.
        if (filtered && n == 1) k1 &= ~kKindMask;
    }
    if (n >= 1) TOTUPM(p1, p2, n, k1, k2);
}

// An overlap becomes one record with two vertices, while two simple points become two records. The
// exchange bits differ by kind because an anti-congruent edge 2 runs backwards: its finish, not
// its start, can begin the overlap along edge 1.
void TOTUPM(Z2QPoint& p1, Z2QPoint& p2, int32_t& n, IntersectionCode& k1, IntersectionCode& k2) {
    const Z2QFrame frame("TOTUPM");
    const int32_t kind = k1 & kKindMask;
    if (n == 2 && kind == kAntiCongruent) {
        store_overlap(k1, k2, kStartOfEdge1 | kFinishOfEdge2);
        return;
    }
    if (n == 2 && kind == kCongruent) {
        store_overlap(k1, k2, kStartOfEdge1 | kStartOfEdge2);
        return;
    }
    // If the first point is refused, the second is not tried.
    if (!store_point(p1, k1)) return;
    if (n == 2) store_point(p2, k2);
}

}  // namespace krv

namespace krv {

bool z2q_live_edge(int32_t edge) {
    return (side_word(side1_of(edge), SideField::flags) & kDeleted) == 0 ||
           (side_word(side2_of(edge), SideField::flags) & kDeleted) == 0;
}

namespace {

struct XRange {
    double low = 0.0, high = 0.0;
    int32_t edge = 0;
};

// An edge's x range is its ends' (arcs lie within one quadrant).
XRange x_range(int32_t edge) {
    const double x1 = vertex_x(z2q_edge_start(edge)), x2 = vertex_x(z2q_edge_finish(edge));
    return {std::min(x1, x2), std::max(x1, x2), edge};
}

}  // namespace

// Sorting by low x replaces the full inner loop with a short scan. The ranges are taken once up
// front, which holds because this phase adds records and vertices but moves no edge.
void z2q_intersect_objects(int32_t first_a, int32_t first_b) {
    const Z2QWorkArea& w = z2q_work_area();
    std::vector<XRange> top;
    for (int32_t e = first_b; e <= w.lastEdge; e += kEdgeSize)
        if (z2q_live_edge(e)) top.push_back(x_range(e));
    std::sort(top.begin(), top.end(), [](const XRange& a, const XRange& b) { return a.low < b.low; });
    // Bounds how far left of edge 1 a partner can begin and still reach it. With a widest range of
    // 5 and edge 1 spanning 20 to 22, the scan starts at low = 15, less the margin, and stops once
    // low passes 22 plus the margin.
    double widest = 0.0;
    for (const XRange& r : top) widest = std::max(widest, r.high - r.low);
    std::vector<int32_t> partners;
    for (int32_t a = first_a; a < first_b && a <= w.lastEdge; a += kEdgeSize) {
        if (!z2q_live_edge(a)) continue;
        INTS2(a);
        // Within the tolerance of INT2D's box test, with margin: a superset of
        // the edges whose boxes it accepts.
        const XRange ra = x_range(a);
        const double t = 2.0 * w.linearTolerance;
        partners.clear();
        auto it = std::lower_bound(top.begin(), top.end(), ra.low - widest - t,
                                   [](const XRange& r, double x) { return r.low < x; });
        for (; it != top.end() && it->low <= ra.high + t; ++it)
            if (it->high >= ra.low - t) partners.push_back(it->edge);
        // The scan yields partners by x; sorting by edge number restores the order on which record
        // numbers and chain order depend.
        std::sort(partners.begin(), partners.end());
        for (const int32_t b : partners) INT2D(b);
    }
}

}  // namespace krv
