/*
 * Hands the solid-tree copy to a function that reads this item, and starts faceting from a
 * composite made for the request.
 */
#include "geometry/modeller/gm_aggregate_normalised.h"

#include "geometry/modeller/gm_comp_facets.h"
#include "geometry/modeller/gm_normalised_solid_copy.h"

GM_Item* GM_AggregateNormalised::copyForSolidTree() const { return gm_normalised_solid_copy(*this); }

std::unique_ptr<GM_FacetStructure> GM_AggregateNormalised::emptyFacets(const GM_FacetRequest& request) {
    return std::make_unique<GM_CompFacets>(request);
}
