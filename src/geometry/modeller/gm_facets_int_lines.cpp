// The lines along which the facets of two structures cross, added to a third
// structure as Intersection edges.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_comp_facets.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_intervals.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/values/d3_limits_array.h"
#include "geometry/values/geometry_numbers.h"

namespace {

// Below these the planes count as parallel, or the line as too nearly in
// the second plane to be placed on it.
constexpr double kParallel = 1e-6;
constexpr double kGrazing = 2e-6;
constexpr int kPlacingSteps = 20;

// Whether the line through w along the unit l passes through the sphere
// about the box.
bool line_meets_sphere_of(const D3_Point& w, const D3_Vector& l, const D3_Limits& box) {
    const D3_Vector to_centre = box.centre() - w;
    const D3_Vector across = to_centre - l * to_centre.dot(l);
    const D3_Vector diagonal = box.size();
    return across.dot(across) < 0.25 * diagonal.dot(diagonal);
}

// A point of both planes: from the foot of pa's normal, moved across the
// line within pa until it stops coming nearer to pb.
D3_Point point_on_both(const D3_Plane& pa, const D3_Plane& pb, const D3_Vector& u, double v) {
    D3_Point w = (pa.normal() * -pa.d()).asPoint();
    double last = std::numeric_limits<double>::infinity();
    for (int step = 0; step < kPlacingSteps; ++step) {
        const double distance = pb.distance(w);
        if (distance == 0.0 || !(std::abs(distance) < last)) break;
        last = std::abs(distance);
        w = w - u * (distance / v);
    }
    return w;
}

}  // namespace

void GM_Facets::addIntLines(const GM_Facets& a, GM_Facets& b, double tolerance) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::addIntLines", timing_switches().detailed_timing_on);
    GM_FacetRequest request;
    request.setWantsSurfaces(hasSurfaces());
    GM_Facets lines(request);
    D3_LimitsArray b_facets;
    b.getFacetLimitsArray(b_facets);
    const D3_Limits& b_limits = b.limits();
    std::vector<int32_t> candidates;
    for (int32_t i = 0; i < a.numberOfFacets(); ++i) {
        const GM_SuperFacet& fa = a.facet(i);
        if (!fa.limits().overlaps(b_limits)) continue;
        candidates.clear();
        for (D3_LimitsArrayIterator it(b_facets, fa.limits()); it.more(); it.next()) candidates.push_back(it.index());
        // Index order, so that the lines come out in the same order whatever
        // the cells.
        std::sort(candidates.begin(), candidates.end());
        const D3_Plane& pa = fa.plane();
        for (int32_t j : candidates) {
            const GM_SuperFacet& fb = b.facet(j);
            const D3_Plane& pb = fb.plane();
            D3_Vector l = pa.normal().cross(pb.normal());
            if (within_tolerance(l.length(), kParallel)) continue;
            l = l.unit();
            const D3_Vector u = pa.normal().cross(l);
            const double v = u.dot(pb.normal());
            if (std::abs(v) < kGrazing) continue;
            const D3_Point w = point_on_both(pa, pb, u, v);
            if (!line_meets_sphere_of(w, l, fa.limits()) || !line_meets_sphere_of(w, l, fb.limits())) continue;
            const std::vector<double> on_a = fa.lineIntervals(w, l, tolerance);
            if (on_a.empty()) continue;
            const std::vector<double> on_b = fb.lineIntervals(w, l, tolerance);
            if (on_b.empty()) continue;
            const std::vector<double> common = GM_Intervals::combine(on_a, on_b, 2, tolerance);
            const int32_t label = std::max(a.realLabel(i), b.realLabel(j));
            for (std::size_t k = 0; k + 1 < common.size(); k += 2) {
                const int32_t start = lines.addVertex(w + l * common[k]);
                const int32_t end = lines.addVertex(w + l * common[k + 1]);
                lines.addEdge(start, end, label, gm_edge_intersection);
            }
        }
    }
    lines.setNormalisationStage(0);
    append(lines);
}

void GM_Facets::addIntersectionLines(GM_FacetStructure& a, GM_FacetStructure& b, double tolerance) {
    if (a.isEmpty() || b.isEmpty() || !a.limits().overlaps(b.limits())) return;
    auto* simple_a = dynamic_cast<GM_Facets*>(&a);
    auto* simple_b = dynamic_cast<GM_Facets*>(&b);
    if (simple_a != nullptr && simple_b != nullptr) {
        addIntLines(*simple_a, *simple_b, tolerance);
        return;
    }
    // Take the composite apart; of two composites, the one whose box is the
    // larger, keeping the smaller whole as the filter.
    const bool apart_a = simple_b != nullptr ||
                         (simple_a == nullptr && b.limits().maxSize() < a.limits().maxSize());
    GM_FacetStructure& whole = apart_a ? b : a;
    const auto& composite = dynamic_cast<const GM_CompFacets&>(apart_a ? a : b);
    for (int32_t i = 0; i < composite.numberOfSubstructures(); ++i) {
        GM_FacetStructure& part = composite.substructure(i);
        if (!part.limits().overlaps(whole.limits())) continue;
        if (apart_a) {
            addIntersectionLines(part, whole, tolerance);
        } else {
            addIntersectionLines(whole, part, tolerance);
        }
    }
}
