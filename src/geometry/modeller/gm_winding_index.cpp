#include "geometry/modeller/gm_winding_index.h"

#include <cmath>
#include <utility>

#include "geometry/modeller/gm_super_facet.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/edge_crossing.h"

GM_WindingIndex::GM_WindingIndex(const GM_SuperFacet& facet, int32_t i, int32_t j) {
    D3_Point from;
    D3_Point to;
    std::vector<std::pair<double, double>> heights;
    for (int32_t k = 0; k < facet.numberOfUses(); ++k) {
        facet.pointsOfUse(k, from, to);
        const D2_Point s(from.component(i), from.component(j));
        const D2_Point e(to.component(i), to.component(j));
        // A side counts for a point only when the point's height lies in
        // (lower, upper] of the side's two: a level side never counts. One
        // whose heights are not numbers may (its end's height is compared
        // alone), and the bands find it for every height.
        if (s.y() == e.y()) continue;
        sides_.push_back({s, e});
        heights.emplace_back(s.y(), e.y());
    }
    bands_.emplace(heights);
}

int32_t GM_WindingIndex::windingNumber(double a, double b) const {
    // No side spans a height that is not a number.
    if (std::isnan(b)) return 0;
    const D2_Point p(a, b);
    bands_->find(b, b, found_);
    int32_t winding = 0;
    for (const std::size_t k : found_) winding += edgeCrossingRight(p, sides_[k].from, sides_[k].to).count;
    return winding;
}
