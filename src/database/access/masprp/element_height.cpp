// The height of the current element's geometry, from the box of its facets.
#include <array>
#include <cmath>

#include "database/access/masprp/element_geometry_checks.h"
#include "database/access/masprp/mass_build_scopes.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/modeller/gm_forms_composite.h"
#include "geometry/modeller/gm_forms_item_queries.h"
#include "geometry/modeller/gm_forms_trees.h"

namespace krv {
namespace {

constexpr int32_t kStraightCurve = 39;
// Just below the largest float. An extent this large, or one that overflowed to infinity, marks a
// box that nothing was added to.
constexpr float kEmptyBoxHeight = 3.402823e38F;
constexpr std::array<float, 12> kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

}  // namespace

void GEOHGT(float& height, int32_t& failed) {
    height = 0.0F;
    // Failure is assumed from the start, so the exits below need not report it; just a usable
    // extent resets it.
    failed = 1;
    // These are undone in reverse order, so the error word is put back last, after the callback
    // and tolerances.
    const MassKernelKeeper keep;
    const MassTolerances tolerances(kFacetTolerance);
    const MassBuildScope scope(0, 0);
    int32_t item = 0;
    std::array<float, 12> transform = kIdentity;
    const int32_t code = GTGEOM(item, transform);
    if (code == -1 || item == 0) return;
    if (GMQTYP(item) != kStraightCurve) {
        const int32_t facets = GMCFST(item);
        std::array<float, 3> low{};
        std::array<float, 3> high{};
        // The identity is passed, not the transform from GTGEOM, so the height is along the item's
        // own third axis.
        GMQLIM(facets, kIdentity, low, high);
        const float extent = std::fabs(high[2] - low[2]);
        if (extent < kEmptyBoxHeight) {
            height = extent;
            failed = 0;
        }
        if (facets != 0) GMRTRE(facets);
    }
    GMRTRE(item);
}

}  // namespace krv
