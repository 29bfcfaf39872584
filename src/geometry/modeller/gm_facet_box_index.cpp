#include "geometry/modeller/gm_facet_box_index.h"

#include <cmath>

#include "geometry/modeller/gm_settings.h"

namespace {

// A box the trees find exactly when it meets a query: finite, and not
// inverted on any axis.
bool placeable(const D3_Limits& box) {
    for (int axis = 0; axis < 3; ++axis) {
        const double low = box.minCorner().component(axis);
        const double high = box.maxCorner().component(axis);
        if (!std::isfinite(low) || !std::isfinite(high) || !(low <= high)) return false;
    }
    return true;
}

}  // namespace

bool GM_FacetBoxIndex::scanning() {
    if (!decided_) {
        // A test that ends within its first few queries, as a clash of
        // solids well into each other does, ends sooner trying every facet
        // than forming the trees first.
        if (scannedQueries_ < kScannedQueries) {
            ++scannedQueries_;
            return true;
        }
        decided_ = true;
        scan_ = facets_.numberOfFacets() <= kFewFacets || !gm_settings().facet_box_index;
        if (!scan_) {
            for (int32_t k = 0; k < facets_.numberOfFacets(); ++k) {
                if (!placeable(facets_.facet(k).limits())) unplaced_.push_back(k);
            }
        }
    }
    return scan_;
}
