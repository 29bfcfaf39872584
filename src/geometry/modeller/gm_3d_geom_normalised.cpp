/*
 * Builds a new GM_Facets from the request; the caller owns it.
 */
#include "geometry/modeller/gm_3d_geom_normalised.h"

std::unique_ptr<GM_FacetStructure> GM_3DGeomNormalised::emptyFacets(const GM_FacetRequest& request) {
    return std::make_unique<GM_Facets>(request);
}
