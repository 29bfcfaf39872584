/*
 * Reports an internal fault for a structure that is solid or not simple, asking heldFacets()
 * because `facets` is already moved from.
 */
#include "geometry/modeller/gm_3d_geom_user_facets.h"

#include "geometry/modeller/gm_messages.h"

namespace {
constexpr int32_t kSolidLine = 20;
}

GM_3DGeomUserFacets::GM_3DGeomUserFacets(std::unique_ptr<GM_FacetStructure> facets)
    : GM_UserFacetsKind(std::move(facets)) {
    if (!heldFacets().isSimple() || !heldFacets().isNonSolid()) gm_internal_fault(kClassName, kSolidLine);
}
