// Face output's hiding: each front face loses the parts of its region over
// which a facet of the hiding structure lies nearer the viewer. Where the
// two planes cross over the face, only the part of the hiding facet on the
// near side of their crossing line counts, and the cut side it leaves in
// the region carries the larger of the two facets' labels: that side is the
// visible edge where the two faces meet.
#include <algorithm>
#include <cmath>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_face_record.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_picture_output.h"
#include "geometry/modeller/gm_settings.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/planar/d2_divide_line.h"

namespace {

constexpr const char* kObscureFacesSource = "GM_Facets";
constexpr int32_t kFaceTurnedAwayLine = 3850;
constexpr int32_t kParallelDepthPlanesLine = 3911;
constexpr int kUnion = 1;
constexpr int kDifference = 3;

bool finite_xy(const D3_Limits& box) {
    return std::isfinite(box.minX()) && std::isfinite(box.maxX()) && std::isfinite(box.minY()) &&
           std::isfinite(box.maxY());
}

// The part of the hiding facet's region in front of the face, added to the
// hiding region. f(x, y) = a x + b y + c is the face's depth less the
// hiding facet's, negative where the hiding facet is nearer.
void add_part_in_front(D2_PolySet& hidden, const GM_SuperFacet& hider, double a, double b, double c, bool everywhere,
                       int32_t label, double resolution) {
    D2_PolySet region;
    hider.buildRegion(region, true);
    if (!everywhere) {
        const double length = std::hypot(a, b);
        if (!(length > 0.0)) {
            gm_internal_fault(kObscureFacesSource, kParallelDepthPlanesLine);
            return;
        }
        const D2_DivideLine crossing(D2_Vector(a / length, b / length), c / length);
        region.section(crossing, resolution, label);
        if (region.isEmpty()) return;
        for (int side = 0; side < region.numberOfSides(); ++side) {
            if (std::abs(crossing.value(region.sideStart(side))) <= resolution &&
                std::abs(crossing.value(region.sideEnd(side))) <= resolution) {
                region.setSideLabel(side, label);
            }
        }
    }
    hidden.booleanPrecise(region, kUnion);
}

}  // namespace

void GM_Facets::obscureFaces(GM_Facets& hiding, double tolerance) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::obscureFaces", timing_switches().detailed_timing_on);
    const double resolution = gm_settings().resolution_tolerance;
    const std::vector<D3_Limits>& boxes = hiding.facetBoxes();
    const D3_Limits& whole = hiding.limits();
    for (const auto& face : faces_) {
        if (face->region.isEmpty()) continue;
        const GM_SuperFacet& own = facet(face->facet);
        const D3_Limits& box = own.limits();
        if (!gm_may_be_hidden_by(box, whole)) continue;
        D2_PolySet hidden;
        for (std::size_t k = boxes.size(); k-- > 0;) {
            const D3_Limits& hider_box = boxes[k];
            if (!(box.minZ() < hider_box.maxZ())) break;
            const int32_t h = hiding.sortedFacets()[k];
            const GM_SuperFacet& hider = hiding.facet(h);
            if (&hider == &own) continue;
            if (!(hider.plane().normal().z() > gm_facing_viewer_z) || !gm_may_be_hidden_by(box, hider_box)) continue;
            if (!finite_xy(hider_box)) continue;
            const D3_Plane& p1 = own.plane();
            const D3_Plane& p2 = hider.plane();
            if (!(p1.normal().z() > 0.0)) {
                gm_internal_fault(kObscureFacesSource, kFaceTurnedAwayLine);
                continue;
            }
            const D3_Vector& n1 = p1.normal();
            const D3_Vector& n2 = p2.normal();
            const double a = n2.x() / n2.z() - n1.x() / n1.z();
            const double b = n2.y() / n2.z() - n1.y() / n1.z();
            const double c = p2.d() / n2.z() - p1.d() / n1.z();
            // The extremes of f over the two boxes' common part lie at its
            // corners.
            const double x0 = std::max(box.minX(), hider_box.minX());
            const double x1 = std::min(box.maxX(), hider_box.maxX());
            const double y0 = std::max(box.minY(), hider_box.minY());
            const double y1 = std::min(box.maxY(), hider_box.maxY());
            const double low = c + (a > 0.0 ? a * x0 : a * x1) + (b > 0.0 ? b * y0 : b * y1);
            const double high = c + (a > 0.0 ? a * x1 : a * x0) + (b > 0.0 ? b * y1 : b * y0);
            if (!(low < -tolerance)) continue;
            const int32_t label = std::max(realLabel(face->facet), hiding.realLabel(h));
            add_part_in_front(hidden, hider, a, b, c, high < -tolerance, label, resolution);
        }
        hidden.normalise(resolution);
        if (!hidden.isEmpty()) face->region.boolean(hidden, kDifference, resolution);
    }
}
