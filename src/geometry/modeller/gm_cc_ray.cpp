#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_call_frame.h"
#include "geometry/modeller/gm_cc_messages.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_family_codes.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_value_helpers.h"

namespace {

// How far along direction from start the ray leaves box, or a negative
// value when it misses the box on some axis.
double exit_parameter(const D3_Limits& box, const D3_Point& start, const D3_Vector& direction) {
    double t = std::numeric_limits<double>::max();
    const D3_Point low = box.minCorner();
    const D3_Point high = box.maxCorner();
    for (int i = 0; i < 3; ++i) {
        const double p = start.component(i);
        const double d = direction[i];
        if (d != 0.0) {
            const double a = std::max((high.component(i) - p) / d, (low.component(i) - p) / d);
            // The whole box lies behind the start.
            if (a < 0.0) return -1.0;
            t = std::min(t, a);
        } else if (p > high.component(i) || p < low.component(i)) {
            // Parallel to the axis, beside the box's slab.
            return -1.0;
        }
    }
    return t;
}

}  // namespace

bool gm_QueryRay(int32_t item_id, const D3_Point& start, const D3_Vector& direction, D3_Point& hit,
                 std::array<double, 4>& plane, int32_t& label) {
    static GM_CallSite site{"GMQRAY/gm_QueryRay"};
    return gm_call(site, false, [&] {
        gm_journal_line("gmqray", gm_journal_name(item_id), "rvec(", start.x(), ",", start.y(), ",",
                        start.z(), "), rvec(", direction.x(), ",", direction.y(), ",", direction.z(),
                        "), rvec 3, rvec 4)");
        GM_3DItem* item = gm_check_3d_item(item_id, site.prefix);
        if (item == nullptr) return false;
        if (!item->isOfType(gm_family_user_facets)) {
            gm_refuse(2000, site.prefix, " - Invalid Facet Structure id");
            return false;
        }
        // A component that is not finite makes the far end unequal to itself,
        // which would pass for a hit.
        if (!gm_finite(start) || !gm_finite(direction) || direction.isZero()) return false;
        // The item keeps the structure; the search only fills its caches.
        auto* facets = const_cast<GM_FacetStructure*>(item->userFacets());
        if (facets == nullptr || facets->limits().isEmpty()) return false;
        double t = exit_parameter(facets->limits(), start, direction);
        if (t < 0.0) return false;
        t += 0.1 * std::max(t, 1.0);
        const D3_Point far_end = start + direction * t;
        if (!gm_finite(far_end)) return false;
        D3_Point end = far_end;
        D3_Plane crossed;
        int32_t crossed_label = 0;
        facets->nearestCrossing(start, end, crossed, crossed_label);
        if (end == far_end) return false;
        hit = end;
        plane = {crossed.normal().x(), crossed.normal().y(), crossed.normal().z(), crossed.d()};
        label = crossed_label;
        return true;
    });
}
