// Where two facet structures meet or come close: the box of their common
// volume, and the box of the places where their boundaries come within a
// clearance.
#include <memory>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_combination_is_non_empty.h"
#include "geometry/modeller/gm_combine.h"
#include "geometry/modeller/gm_facet_predicates.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/modeller/gm_value_helpers.h"
#include "geometry/values/d3_limits_array.h"

namespace {

// The search of one structure's boundary against another's, the other's
// parts found through its limits arrays.
class SurfaceSearch {
public:
    // Fetches the limits arrays of the other structure once, so each later lookup is a box query.
    // The search keeps references to both structures and uses array positions as vertex, edge and
    // facet indices, so both must outlive it and the other must not change before run() ends.
    SurfaceSearch(const GM_Facets& self, GM_Facets& other, double clearance, bool first_point_only)
        : self_(self), other_(other), clearance_(clearance), firstPointOnly_(first_point_only) {
        other.getVertexLimitsArray(vertexBoxes_);
        other.getEdgeLimitsArray(edgeBoxes_);
        other.getFacetLimitsArray(facetBoxes_);
    }

    // The passes return true only in first-point mode. Otherwise each one runs to its end and all
    // of them widen the same box.
    D3_Limits run(const D3_Limits& reach) {
        if (verticesNear(reach) || edgesNear(reach)) return found_;
        facetsNear(reach);
        return found_;
    }

private:
    // True once the search may stop.
    bool add(const D3_Point& p) {
        found_.add(p);
        return firstPointOnly_;
    }

    // Tests each vertex of self against the other's vertices, edges and facets. A vertex outside
    // reach is skipped: with the other spanning x 0 to 10 and clearance 0.5, one at x = 11 is too
    // far from everything.
    bool verticesNear(const D3_Limits& reach) {
        for (int32_t i = 0; i < self_.numberOfVertices(); ++i) {
            const D3_Point& v = self_.vertex(i);
            if (!reach.contains(v)) continue;
            // The grown box is only a filter. With clearance 0.5 its corners lie about 0.87 from
            // v, so each candidate still needs the exact distance test.
            const D3_Limits near = gm_grown(D3_Limits(v, v), clearance_);
            for (D3_LimitsArrayIterator it(vertexBoxes_, near); it.more(); it.next()) {
                const D3_Point& w = other_.vertex(it.index());
                if (gm_near_point(v, w, clearance_)) {
                    // Both ends of a vertex pair go into the box, so even in first-point mode the
                    // result can span two points.
                    found_.add(w);
                    if (add(v)) return true;
                }
            }
            for (D3_LimitsArrayIterator it(edgeBoxes_, near); it.more(); it.next()) {
                const GM_Edge& f = other_.edge(it.index());
                // The distance test must stay on the left of &&, because add() changes found_ and
                // may run only on a hit.
                if (gm_near_segment(v, f.startPoint(), f.endPoint(), clearance_) && add(v)) return true;
            }
            for (D3_LimitsArrayIterator it(facetBoxes_, near); it.more(); it.next()) {
                if (other_.facet(it.index()).isPointOnFacet(v, clearance_) && add(v)) return true;
            }
        }
        return false;
    }

    bool edgesNear(const D3_Limits& reach) {
        for (int32_t i = 0; i < self_.numberOfEdges(); ++i) {
            const GM_Edge& e = self_.edge(i);
            const D3_Limits box = e.limits();
            // reach already includes the clearance, so the edge's own box is compared ungrown. The
            // other's stored boxes do not include it, hence the grown box for the lookups below.
            if (!box.overlaps(reach)) continue;
            const D3_Point& a = e.startPoint();
            const D3_Point& b = e.endPoint();
            const D3_Limits near = gm_grown(box, clearance_);
            for (D3_LimitsArrayIterator it(vertexBoxes_, near); it.more(); it.next()) {
                const D3_Point& w = other_.vertex(it.index());
                if (gm_near_segment(w, a, b, clearance_) && add(w)) return true;
            }
            for (D3_LimitsArrayIterator it(edgeBoxes_, near); it.more(); it.next()) {
                const GM_Edge& f = other_.edge(it.index());
                D3_Point meeting;
                // meeting is read only after the test has succeeded.
                if (gm_segments_close(a, b, f.startPoint(), f.endPoint(), clearance_, meeting) && add(meeting)) {
                    return true;
                }
            }
        }
        return false;
    }

    // Covers the other's vertices against self's facets, the reverse of the facet loop in
    // verticesNear. As the last pass it has no later one to stop, so it returns nothing.
    void facetsNear(const D3_Limits& reach) {
        for (int32_t i = 0; i < self_.numberOfFacets(); ++i) {
            const GM_SuperFacet& f = self_.facet(i);
            if (!f.limits().overlaps(reach)) continue;
            for (D3_LimitsArrayIterator it(vertexBoxes_, gm_grown(f.limits(), clearance_)); it.more(); it.next()) {
                const D3_Point& w = other_.vertex(it.index());
                if (f.isPointOnFacet(w, clearance_) && add(w)) return;
            }
        }
    }

    const GM_Facets& self_;
    GM_Facets& other_;
    double clearance_;
    bool firstPointOnly_;
    D3_LimitsArray vertexBoxes_;
    D3_LimitsArray edgeBoxes_;
    D3_LimitsArray facetBoxes_;
    D3_Limits found_;
};

}  // namespace

D3_Limits GM_Facets::clashRegionWith(GM_FacetStructure& other, bool first_point_only) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::clashRegionWith", timing_switches().detailed_timing_on);
    auto* simple = dynamic_cast<GM_Facets*>(&other);
    // Another kind of structure answers with the roles swapped. Its override must not hand the
    // call back, or the two would recurse without end.
    if (simple == nullptr) return other.clashRegionWith(*this, first_point_only);
    if (isEmpty() || simple->isEmpty()) return {};
    if (first_point_only) {
        D3_Point witness;
        if (gm_combinationIsNonEmpty(2, *this, *simple, witness)) return D3_Limits(witness, witness);
        return {};
    }
    // The set operation wants a solid first; two non-solids have no volume.
    // An intersection refused for its work may have volume anywhere the two
    // boxes meet: that is the region, not none.
    GM_Facets common;
    // Stays true when neither side is a solid, so the untouched common yields the empty result and
    // not the overlap of the two boxes.
    bool done = true;
    if (simple->kind() == 3) {
        done = gm_combine(2, *this, *simple, common);
    } else if (kind() == 3) {
        done = gm_combine(2, *simple, *this, common);
    }
    if (!done) return limits().intersection(simple->limits());
    return common.limits();
}

D3_Limits GM_Facets::closeTo(GM_FacetStructure& other, double clearance, bool first_point_only) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::closeTo", timing_switches().detailed_timing_on);
    auto* simple = dynamic_cast<GM_Facets*>(&other);
    if (simple == nullptr) return other.closeTo(*this, clearance, first_point_only);
    D3_Limits result;
    if (limits().overlaps(simple->limits())) result = clashRegionWith(*simple, first_point_only);
    // The boundary search is a fallback, used only when no common volume was found and the
    // clearance is positive. With a gap of 0.3 and a clearance of 0.5 the plain boxes miss each
    // other but the grown one overlaps, so only this step can find the place.
    if (clearance > 0.0 && result.isEmpty() && limits().overlaps(gm_grown(simple->limits(), clearance))) {
        result = surfaceCloseTo(*simple, clearance, first_point_only);
    }
    return result;
}

D3_Limits GM_Facets::surfaceCloseTo(GM_Facets& other, double clearance, bool first_point_only) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::surfaceCloseTo", timing_switches().detailed_timing_on);
    const D3_Limits reach = gm_grown(other.limits(), clearance);
    // Leaves before the limits arrays are fetched when there is nothing to search.
    if (reach.isEmpty() || isEmpty()) return {};
    SurfaceSearch search(*this, other, clearance, first_point_only);
    return search.run(reach);
}
