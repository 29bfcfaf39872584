/*
 * Starts an aggregate's facets as a composite with no parts yet.
 */
#include "geometry/modeller/gm_aggregate.h"

#include "geometry/modeller/gm_comp_facets.h"

std::unique_ptr<GM_FacetStructure> GM_Aggregate::newFacetContainer() const {
    return std::make_unique<GM_CompFacets>();
}
