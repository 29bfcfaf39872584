#include "geometry/modeller/gm_combination_is_non_empty.h"

#include "geometry/modeller/gm_edge.h"
#include "geometry/modeller/gm_facet_box_index.h"
#include "geometry/modeller/gm_facet_predicates.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_intersect.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/modeller/gm_work_budget.h"
#include "geometry/planar/detailed_timing.h"

namespace {

using krv::planar::detailed_timing;

constexpr const char* kClashTestSource = "GM_SetOp";
// The test is refused, as the set operation is, once it has done more work
// than the library allows; it then answers that the combination may hold
// something.
constexpr int32_t kClashTestRefusedLine = 613;

// What the set operation keeps of a vertex of one operand with containment
// number c in the other: base + factor c, kept when not 0.
struct Keeping {
    int32_t base;
    int32_t factor;
};

enum class Search { kNothing, kFound, kRefused };

// The facets of both operands, found by their boxes, and the work the
// test may still do.
struct OperandFacets {
    GM_WorkBudget budget;
    GM_FacetBoxIndex a;
    GM_FacetBoxIndex b;

    OperandFacets(const GM_Facets& first, const GM_Facets& second) : a(first, &budget), b(second, &budget) {}
    GM_FacetBoxIndex& of(bool first) { return first ? a : b; }
    bool spent() const { return budget.spent(); }
};

Search retained_vertex(const GM_Facets& x, const GM_Facets& y, bool x_first, Keeping keeping, OperandFacets& facets,
                       D3_Point& witness) {
    const auto scope = detailed_timing<"thereAreRetainedVertices">();
    const D3_Limits& y_box = y.limits();
    GM_FacetBoxIndex& y_facets = facets.of(!x_first);
    for (int32_t i = 0; i < x.numberOfVertices(); ++i) {
        const D3_Point& v = x.vertex(i);
        int32_t containment = 0;
        if (y_box.contains(v)) {
            containment = x_first ? clashVtSo3D(v, y, y_facets) : clashSoVt3D(y, v, y_facets);
            if (facets.spent()) return Search::kRefused;
        }
        if (keeping.base + keeping.factor * containment != 0) {
            witness = v;
            return Search::kFound;
        }
    }
    return Search::kNothing;
}

Search int_curve_vertex(const GM_Facets& x, const GM_Facets& y, bool x_first, OperandFacets& facets,
                        D3_Point& witness) {
    const auto scope = detailed_timing<"thereAreIntCurveVertices">();
    const D3_Limits& y_box = y.limits();
    GM_FacetBoxIndex& y_facets = facets.of(!x_first);
    for (int32_t i = 0; i < x.numberOfEdges(); ++i) {
        const GM_Edge& edge = x.edge(i);
        const D3_Point& start = x.vertex(edge.start);
        const D3_Point& end = x.vertex(edge.end);
        if (gm_segment_outside(start, end, y_box)) continue;
        const D3_Limits edge_box(start, end);
        const bool crossed = y_facets.any(edge_box, [&](int32_t k) {
            const GM_SuperFacet& facet = y.facet(k);
            if (!facet.limits().overlaps(edge_box)) return false;
            double cx = 0.0;
            double cy = 0.0;
            double cz = 0.0;
            const int32_t count =
                x_first ? clashEdFc3D(start, end, facet, cx, cy, cz) : clashFcEd3D(facet, start, end, cx, cy, cz);
            if (count == 0) return false;
            witness = D3_Point(cx, cy, cz);
            return true;
        });
        if (crossed) return Search::kFound;
        if (facets.spent()) return Search::kRefused;
    }
    return Search::kNothing;
}

}  // namespace

bool gm_combinationIsNonEmpty(int32_t operation, const GM_Facets& a, const GM_Facets& b, D3_Point& witness) {
    const auto scope = detailed_timing<"gm_combinationIsNonEmpty">();
    // As the set operation keeps vertices: the intersection keeps what lies
    // inside the other operand, union and difference what lies outside it,
    // and the difference also what of b lies inside a.
    Keeping keep_a{0, 1};
    Keeping keep_b{0, 1};
    if (operation != 2) {
        keep_a = {1, -1};
        keep_b = {operation == 1 ? 1 : 0, -1};
    }
    if (a.limits().overlaps(b.limits())) {
        OperandFacets facets(a, b);
        Search found = retained_vertex(a, b, true, keep_a, facets, witness);
        if (found == Search::kNothing) found = retained_vertex(b, a, false, keep_b, facets, witness);
        if (found == Search::kNothing) found = int_curve_vertex(a, b, true, facets, witness);
        if (found == Search::kNothing) found = int_curve_vertex(b, a, false, facets, witness);
        // A refused test has not shown the combination empty: it answers
        // as a clash would, where the operands' boxes meet, so that no
        // caller takes it for a clear one.
        if (found == Search::kRefused) {
            gm_internal_fault(kClashTestSource, kClashTestRefusedLine);
            witness = a.limits().intersection(b.limits()).centre();
        }
        return found != Search::kNothing;
    }
    if (keep_a.base == 1 && a.numberOfVertices() > 0) {
        witness = a.vertex(0);
        return true;
    }
    if (keep_b.base == 1 && b.numberOfVertices() > 0) {
        witness = b.vertex(0);
        return true;
    }
    return false;
}
