/*
 * Supplies the solid-tree copy of a normalised complex item and the empty facets that stand in
 * without its member.
 */
#include "geometry/modeller/gm_complex_normalised.h"

#include "geometry/modeller/gm_normalised_solid_copy.h"

GM_Item* GM_ComplexNormalised::copyForSolidTree() const { return gm_normalised_solid_copy(*this); }

std::unique_ptr<GM_FacetStructure> GM_ComplexNormalised::emptyFacets(const GM_FacetRequest& request) {
    return std::make_unique<GM_Facets>(request);
}
