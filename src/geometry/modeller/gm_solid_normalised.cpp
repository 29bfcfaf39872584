/*
 * Makes the empty facet structure for a normalised solid.
 */
#include "geometry/modeller/gm_solid_normalised.h"

std::unique_ptr<GM_FacetStructure> GM_SolidNormalised::emptyFacets(const GM_FacetRequest& request) {
    return std::make_unique<GM_Facets>(request);
}
