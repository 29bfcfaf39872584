/*
 * Combines two facet structures into a third by classifying vertices, cutting edges and rebuilding
 * facets. Each tested vertex gets a status from its containment in the other operand, while the
 * intersection curve gives the points where edges are cut. Both are filed per edge in OperandWork
 * as starts and ends of kept pieces, which are then paired into result edges; the curve adds edges
 * of its own. Vertices must be in the result before the edges that index them, and the facets are
 * built last, from the edges. One work budget covers the curve and the containment tests, and
 * spending it empties the result.
 */
#include "geometry/modeller/gm_combine.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

#include "geometry/modeller/gm_axis_sort.h"
#include "geometry/modeller/gm_facet_box_index.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_index_list.h"
#include "geometry/modeller/gm_int_curve.h"
#include "geometry/modeller/gm_intersect.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_settings.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/modeller/gm_work_budget.h"
#include "geometry/planar/detailed_timing.h"

namespace {

using krv::planar::detailed_timing;

constexpr const char* kCombineSource = "GM_SetOp";
constexpr int32_t kSurfacesOnOneOperandLine = 538;
constexpr int32_t kUnevenPiecesLine = 206;
// Not among the operation's own reports: a coordinate that is not finite,
// or a result that is also an operand.
constexpr int32_t kUnusableOperandLine = 101;
// Nor is an operation refused for doing more work than the library allows.
constexpr int32_t kTooMuchWorkLine = 612;

// A vertex's status is its operand's base plus factor times its containment number, and 0 drops
// it. The two flags do not touch the status: one chooses which cut points are starts and the facet
// order along the curve, the other goes to the copying of b's surfaces.
struct Coefficients {
    int32_t base_a;
    int32_t base_b;
    int32_t factor;
    bool intersection;
    bool negate_flat_b;
};

// For the difference, a vertex of a has status 1 outside b and 1 - 1 = 0 inside it, while a vertex
// of b has 0 outside a and -1 inside, so it is kept with its edges reversed. A code other than 1,
// 2 or 3 selects vertices as the difference does, without the surface flag.
Coefficients coefficients_of(int32_t code) {
    switch (code) {
        case 1: return {1, 1, -1, false, false};
        case 2: return {0, 0, 1, true, false};
        case 3: return {1, 0, -1, false, true};
        default: return {1, 0, -1, false, false};
    }
}

// What one operand contributes: the status and the result's index of each
// vertex, and where the kept pieces of each edge start and end.
struct OperandWork {
    // Signed: the size is how many pieces the vertex bounds on each of its edges, and a negative
    // sign swaps starts with ends.
    std::vector<int32_t> status;
    // Means something only where the status is not 0; elsewhere the 0 is filler, not a reference
    // to the first vertex.
    std::vector<int32_t> new_index;
    std::vector<GM_IndexList> starts;
    std::vector<GM_IndexList> ends;

    explicit OperandWork(const GM_Facets& x)
        : status(static_cast<std::size_t>(x.numberOfVertices()), 0),
          new_index(static_cast<std::size_t>(x.numberOfVertices()), 0),
          starts(static_cast<std::size_t>(std::max(1, x.numberOfEdges()))),
          ends(static_cast<std::size_t>(std::max(1, x.numberOfEdges()))) {}
};

bool all_vertices_finite(const GM_Facets& x) {
    for (int32_t i = 0; i < x.numberOfVertices(); ++i) {
        const D3_Point& p = x.vertex(i);
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(p.z())) return false;
    }
    return true;
}

void self_check_facets(GM_Facets& x) {
    for (int32_t i = 0; i < x.numberOfFacets(); ++i) x.facet(i).check();
}

// Every edge the result gets names two of its own vertices: whatever an
// inconsistent operand left in the lists, nothing else is built.
void add_result_edge(GM_Facets& r, int32_t start, int32_t end, int32_t facet0, int32_t facet1, int32_t label,
                     GM_EdgeType type) {
    const int32_t n = r.numberOfVertices();
    if (start < 0 || start >= n || end < 0 || end >= n) return;
    r.addEdge(start, end, facet0, facet1, label, type);
}

// False, part done, once the budget is spent.
bool add_retained_vertices(GM_Facets& x, GM_Facets& y, bool x_first, int32_t base, int32_t factor, GM_Facets& r,
                           OperandWork& work, GM_WorkBudget& budget) {
    const auto scope = detailed_timing<"addRetainedVertices">();
    const D3_Limits y_limits = y.limits();
    const bool noting = gm_settings().debug_level > 1;
    GM_FacetBoxIndex y_facets(y, &budget);
    for (int32_t i = 0; i < x.numberOfVertices(); ++i) {
        const D3_Point& p = x.vertex(i);
        int32_t containment = 0;
        // A vertex outside the other operand's box cannot lie inside the operand, so it keeps
        // containment 0 and costs no test.
        if (y_limits.contains(p)) {
            containment = x_first ? clashVtSo3D(p, y, y_facets) : clashSoVt3D(y, p, y_facets);
            // Asked before the number is used, since a test cut short by the budget gives no
            // containment to rely on.
            if (budget.spent()) return false;
        }
        if (containment != 0 && containment != 1 && noting)
            gm_listing_stream() << "SET OP note: " << "vertex containment number not 0 or 1: " << (x_first ? "A " : "B ")
                                << i << " " << containment << "\n";
        // Numbers other than 0 and 1 are carried through: in a union, containment 2 gives 1 - 2 =
        // -1, a kept vertex with its role reversed.
        const int32_t status = base + factor * containment;
        work.status[static_cast<std::size_t>(i)] = status;
        if (status != 0) work.new_index[static_cast<std::size_t>(i)] = r.addVertex(p);
    }
    return true;
}

// Gives each curve point a result vertex, noted in curve_index for the curve's own edges, and
// files it under the edge that was cut. Edge A is asked first, so a point is filed for one operand
// at most.
void add_int_curve_vertices(const GM_IntCurve& curve, bool intersection, std::vector<int32_t>& curve_index,
                            GM_Facets& r, OperandWork& a_work, OperandWork& b_work) {
    const auto scope = detailed_timing<"addIntCurveVertices">();
    for (int32_t i = 0; i < curve.count(); ++i) {
        const GM_IntPoint& point = curve.point(i);
        const int32_t v = r.addVertex(point.position);
        curve_index[static_cast<std::size_t>(i)] = v;
        OperandWork* work = nullptr;
        int32_t edge = -1;
        if (point.edgeA != -1) {
            work = &a_work;
            edge = point.edgeA;
        } else if (point.edgeB != -1) {
            work = &b_work;
            edge = point.edgeB;
        }
        // A point without a usable edge still has its vertex by now, so the curve can run through
        // it.
        if (work == nullptr || edge < 0 || static_cast<std::size_t>(edge) >= work->starts.size()) continue;
        // Union and difference keep a piece from where its edge leaves the
        // other operand to where it enters it; intersection the reverse.
        if (intersection == point.leaving)
            work->ends[static_cast<std::size_t>(edge)].add(v);
        else
            work->starts[static_cast<std::size_t>(edge)].add(v);
    }
}

void entries_of(const GM_IndexList& list, std::vector<int32_t>& out) {
    if (list.count() == 1) {
        out.assign(1, list.single());
        return;
    }
    if (list.count() == 0) {
        out.clear();
        return;
    }
    list.copyOut(out);
}

// Pairs the starts and ends of one edge's kept pieces: a start and an end at
// the same vertex cancel, and the rest pair in order along the edge.
void add_edge_pieces(GM_Facets& r, std::vector<int32_t>& s, std::vector<int32_t>& e, const GM_Edge& edge,
                     int32_t facet0, int32_t facet1) {
    // The first count entries of both lists are the ones still unpaired; a cancelled pair is
    // swapped behind them. With s = {4, 7} and e = {7, 9}, the 7s cancel and leave one piece from
    // 4 to 9. Going down through s means that the entry swapped into place i has already been
    // looked at. Both lists must have the same length on entry.
    std::size_t count = s.size();
    for (std::size_t i = s.size(); i-- > 0;) {
        for (std::size_t j = count; j-- > 0;) {
            if (e[j] == s[i]) {
                --count;
                std::swap(s[i], s[count]);
                std::swap(e[j], e[count]);
                break;
            }
        }
    }
    s.resize(count);
    e.resize(count);
    if (count == 0) return;
    if (count > 1) {
        const int32_t n = r.numberOfVertices();
        // An index outside the result reads as a default point, so sorting stays within the
        // vertices; add_result_edge then drops the piece.
        const auto vertex_of = [&r, n](int32_t v) -> D3_Point { return v >= 0 && v < n ? r.vertex(v) : D3_Point(); };
        // Both lists must be sorted along the same axis for entry k of one to belong to entry k of
        // the other. In a union, an edge from 0 to 10 that runs inside the other operand from 3 to
        // 8 has starts {0, 8} and ends {3, 10}, giving the pieces 0 to 3 and 8 to 10.
        const int axis = gm_pairing_axis(s, e, vertex_of);
        gm_sort_along_axis(s, axis, vertex_of);
        gm_sort_along_axis(e, axis, vertex_of);
    }
    for (std::size_t k = 0; k < count; ++k) add_result_edge(r, s[k], e[k], facet0, facet1, edge.label, edge.type);
}

// Needs the cut points already filed in the lists; the edge's own end vertices join them here, and
// the pairs become result edges.
void add_retained_edges(const GM_Facets& x, OperandWork& work, int32_t facet_offset, GM_Facets& r) {
    const auto scope = detailed_timing<"addRetainedEdges">();
    std::vector<int32_t> s;
    std::vector<int32_t> e;
    const auto add_times = [](GM_IndexList& list, int32_t v, int32_t times) {
        for (int32_t k = 0; k < times; ++k) list.add(v);
    };
    for (int32_t i = 0; i < x.numberOfEdges(); ++i) {
        const GM_Edge& edge = x.edge(i);
        GM_IndexList& starts = work.starts[static_cast<std::size_t>(i)];
        GM_IndexList& ends = work.ends[static_cast<std::size_t>(i)];
        const int32_t start_status = work.status[static_cast<std::size_t>(edge.start)];
        const int32_t end_status = work.status[static_cast<std::size_t>(edge.end)];
        const int32_t start_index = work.new_index[static_cast<std::size_t>(edge.start)];
        const int32_t end_index = work.new_index[static_cast<std::size_t>(edge.end)];
        // A positive status keeps the edge's direction and a negative one turns it round. For an
        // edge of b wholly inside a in a difference, both statuses are -1: its start goes to the
        // ends and its end to the starts, so the piece runs backwards while facet0 and facet1 keep
        // their places.
        if (start_status > 0) add_times(starts, start_index, start_status);
        if (start_status < 0) add_times(ends, start_index, -start_status);
        if (end_status > 0) add_times(ends, end_index, end_status);
        if (end_status < 0) add_times(starts, end_index, -end_status);

        // An operand that is not closed can leave more starts than ends (or
        // the reverse): only as many pieces as both lists hold are built.
        const int32_t n_starts = starts.count();
        const int32_t n_ends = ends.count();
        if (n_starts != n_ends) gm_internal_fault(kCombineSource, kUnevenPiecesLine);
        // The facets of b follow those of a in the result: with 5 facets in a, facet 2 of b
        // becomes 7. The -1 for no facet must stay as it is, or the offset would turn it into a
        // real index.
        const int32_t facet0 = edge.facet0 == -1 ? -1 : edge.facet0 + facet_offset;
        const int32_t facet1 = edge.facet1 == -1 ? -1 : edge.facet1 + facet_offset;
        // One start and one end need neither copying nor sorting; if they are the same vertex they
        // cancel, as in add_edge_pieces.
        if (n_starts == 1 && n_ends == 1) {
            const int32_t from = starts.single();
            const int32_t to = ends.single();
            if (from != to) add_result_edge(r, from, to, facet0, facet1, edge.label, edge.type);
        } else if (n_starts > 0 && n_ends > 0) {
            entries_of(starts, s);
            entries_of(ends, e);
            const std::size_t n = std::min(s.size(), e.size());
            s.resize(n);
            e.resize(n);
            add_edge_pieces(r, s, e, edge, facet0, facet1);
        }
        starts.clear();
        ends.clear();
    }
}

void add_int_curve_edges(const GM_IntCurve& curve, const std::vector<int32_t>& curve_index, bool b_side_first,
                         int32_t facets_of_a, GM_Facets& r) {
    const auto scope = detailed_timing<"addIntCurveEdges">();
    for (int32_t i = 0; i < curve.count(); ++i) {
        const GM_IntPoint& point = curve.point(i);
        const int32_t j = point.next;
        // The end of an open chain has no successor and so begins no edge.
        if (j == -1) continue;
        const int32_t fa = point.secondFacetA;
        const int32_t fb = facets_of_a + point.secondFacetB;
        const int32_t from = curve_index[static_cast<std::size_t>(i)];
        const int32_t to = curve_index[static_cast<std::size_t>(j)];
        if (from == to) continue;
        // An intersection keeps the opposite side of each facet along the curve from the other
        // operations, so the two facets change places.
        if (b_side_first)
            add_result_edge(r, from, to, fb, fa, 0, gm_edge_set_op);
        else
            add_result_edge(r, from, to, fa, fb, 0, gm_edge_set_op);
    }
}

// Every facet is added, even one that will keep no edge, so that operand facet i sits at i plus
// its operand's offset, as the edges assume.
void add_retained_facets(GM_Facets& x, int32_t label_offset, GM_Facets& r) {
    const auto scope = detailed_timing<"addRetainedFacets">();
    for (int32_t i = 0; i < x.numberOfFacets(); ++i) r.addFacet(x.facet(i).label() + label_offset);
}

}  // namespace

// Answers false only when the work budget is spent. Unusable operands raise an internal fault and
// answer true, with r left empty, or untouched if it is itself an operand.
bool gm_combine(int32_t code, GM_Facets& a, GM_Facets& b, GM_Facets& r) {
    const auto scope = detailed_timing<"gm_combine">();
    // The result is emptied first: it cannot also be an operand.
    if (&r == &a || &r == &b) {
        gm_internal_fault(kCombineSource, kUnusableOperandLine);
        return true;
    }
    const bool checking = gm_settings().debug_level > 1;
    if (checking) {
        self_check_facets(a);
        self_check_facets(b);
    }
    r = GM_Facets();
    r.setKind(a.kind());
    // Where the boxes meet, b adds its own vertices, facets and edges only if a is of kind 3;
    // otherwise it serves just to cut a.
    const bool a_is_solid = a.kind() == 3;
    // Exact comparisons would classify a NaN or an infinity as anything.
    if (!all_vertices_finite(a) || !all_vertices_finite(b)) {
        gm_internal_fault(kCombineSource, kUnusableOperandLine);
        return true;
    }
    const Coefficients c = coefficients_of(code);

    int32_t surface_offset = 0;
    // If only one operand has surfaces, the fault is reported and the work goes on without them,
    // with the label offset left at 0.
    if (a.hasSurfaces() != b.hasSurfaces()) {
        gm_internal_fault(kCombineSource, kSurfacesOnOneOperandLine);
    } else if (a.hasSurfaces()) {
        r.keepSurfaces();
        surface_offset = a.numberOfSurfaces();
    }

    // With the boxes apart every containment is 0, so the bases alone decide: union appends both
    // operands, difference only a, and intersection leaves r empty.
    if (!a.limits().overlaps(b.limits())) {
        if (c.base_a == 1) r.append(a);
        if (c.base_b == 1) r.append(b);
        return true;
    }
    if (r.hasSurfaces()) {
        // The surfaces of a go first, because the labels of b's facets are shifted by the number
        // of a's surfaces.
        r.copySurfaces(a, false);
        r.copySurfaces(b, c.negate_flat_b);
    }

    GM_WorkBudget budget;
    GM_IntCurve curve;
    curve.create(a, b, budget);

    const int32_t facets_of_a = a.numberOfFacets();
    OperandWork a_work(a);
    OperandWork b_work(b);
    std::vector<int32_t> curve_index(static_cast<std::size_t>(curve.count()), 0);

    if (budget.spent() || !add_retained_vertices(a, b, true, c.base_a, c.factor, r, a_work, budget) ||
        (a_is_solid && !add_retained_vertices(b, a, false, c.base_b, c.factor, r, b_work, budget))) {
        // Refused as a structure too large to normalise is: an empty result.
        gm_internal_fault(kCombineSource, kTooMuchWorkLine);
        // Read before the assignment below, which resets r along with this property.
        const bool surfaces = r.hasSurfaces();
        r = GM_Facets();
        r.setKind(a.kind());
        if (surfaces) r.keepSurfaces();
        a.clearFacetCaches();
        b.clearFacetCaches();
        return false;
    }
    add_int_curve_vertices(curve, c.intersection, curve_index, r, a_work, b_work);
    // The facets only take labels; adding them before the edges lets every
    // edge name facets that already exist.
    add_retained_facets(a, 0, r);
    if (a_is_solid) add_retained_facets(b, surface_offset, r);
    add_retained_edges(a, a_work, 0, r);
    if (a_is_solid) add_retained_edges(b, b_work, facets_of_a, r);
    add_int_curve_edges(curve, curve_index, c.intersection, facets_of_a, r);
    curve.clear();

    // Vertex and facet indices noted during the build are not used after this point, so the
    // squeezing below may renumber them.
    r.buildFacets();
    r.resetStage();
    r.squeezeEdges();
    r.squeezeVertices();
    r.squeezeFacets();
    if (r.hasSurfaces()) r.squeezeSurfaces();
    a.clearFacetCaches();
    b.clearFacetCaches();
    r.clearFacetCaches();
    if (checking) self_check_facets(r);
    return true;
}
