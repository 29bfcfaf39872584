#include "geometry/modeller/gm_combination_is_non_empty.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/modeller/gm_edge.h"
#include "geometry/modeller/gm_facet_predicates.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_intersect.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/planar/detailed_timing.h"
#include "geometry/values/d3_limits_array.h"

namespace {

using krv::planar::detailed_timing;

// What the set operation keeps of a vertex of one operand with containment
// number c in the other: base + factor c, kept when not 0.
struct Keeping {
    int32_t base;
    int32_t factor;
};

bool there_are_retained_vertices(const GM_Facets& x, const GM_Facets& y, bool x_first, Keeping keeping,
                                 D3_Point& witness) {
    const auto scope = detailed_timing<"thereAreRetainedVertices">();
    const D3_Limits& y_box = y.limits();
    for (int32_t i = 0; i < x.numberOfVertices(); ++i) {
        const D3_Point& v = x.vertex(i);
        int32_t containment = 0;
        if (y_box.contains(v)) containment = x_first ? clashVtSo3D(v, y) : clashSoVt3D(y, v);
        if (keeping.base + keeping.factor * containment != 0) {
            witness = v;
            return true;
        }
    }
    return false;
}

// The facets of a structure whose boxes meet a box, in index order: found
// through a cell tree over their boxes once the structure has many facets,
// else by trying each. The tree finds exactly the boxes that overlap the
// query, touching ones included, as long as every box is a proper finite
// box, so any other box sends the search back to trying each.
class FacetsMeeting {
public:
    explicit FacetsMeeting(const GM_Facets& facets) : facets_(facets) {}

    template <class Visit>
    bool any(const D3_Limits& box, Visit&& visit) {
        if (!tried_) buildTree();
        if (!tree_) {
            for (int32_t k = 0; k < facets_.numberOfFacets(); ++k) {
                if (facets_.facet(k).limits().overlaps(box) && visit(k)) return true;
            }
            return false;
        }
        found_.clear();
        for (D3_LimitsArrayIterator it(boxes_, box); it.more(); it.next()) found_.push_back(it.index());
        std::sort(found_.begin(), found_.end());
        for (const int32_t k : found_) {
            if (visit(k)) return true;
        }
        return false;
    }

private:
    static constexpr int32_t kFewFacets = 32;

    void buildTree() {
        tried_ = true;
        if (facets_.numberOfFacets() <= kFewFacets) return;
        boxes_.reserve(facets_.numberOfFacets());
        for (int32_t k = 0; k < facets_.numberOfFacets(); ++k) {
            const D3_Limits& b = facets_.facet(k).limits();
            for (int axis = 0; axis < 3; ++axis) {
                const double low = b.minCorner().component(axis);
                const double high = b.maxCorner().component(axis);
                if (!std::isfinite(low) || !std::isfinite(high) || !(low <= high)) return;
            }
            boxes_.add(b);
        }
        boxes_.formCells();
        tree_ = true;
    }

    const GM_Facets& facets_;
    bool tried_ = false;
    bool tree_ = false;
    D3_LimitsArray boxes_;
    std::vector<int32_t> found_;
};

bool there_are_int_curve_vertices(const GM_Facets& x, const GM_Facets& y, bool x_first, D3_Point& witness) {
    const auto scope = detailed_timing<"thereAreIntCurveVertices">();
    const D3_Limits& y_box = y.limits();
    FacetsMeeting meeting(y);
    for (int32_t i = 0; i < x.numberOfEdges(); ++i) {
        const GM_Edge& edge = x.edge(i);
        const D3_Point& start = x.vertex(edge.start);
        const D3_Point& end = x.vertex(edge.end);
        if (gm_segment_outside(start, end, y_box)) continue;
        const D3_Limits edge_box(start, end);
        const bool crossed = meeting.any(edge_box, [&](int32_t k) {
            const GM_SuperFacet& facet = y.facet(k);
            double cx = 0.0;
            double cy = 0.0;
            double cz = 0.0;
            const int32_t count =
                x_first ? clashEdFc3D(start, end, facet, cx, cy, cz) : clashFcEd3D(facet, start, end, cx, cy, cz);
            if (count == 0) return false;
            witness = D3_Point(cx, cy, cz);
            return true;
        });
        if (crossed) return true;
    }
    return false;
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
        return there_are_retained_vertices(a, b, true, keep_a, witness) ||
               there_are_retained_vertices(b, a, false, keep_b, witness) ||
               there_are_int_curve_vertices(a, b, true, witness) ||
               there_are_int_curve_vertices(b, a, false, witness);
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
