/*
 * Wraps a facet structure as a solid item, faulting one that is not simple and solid; solidPartOf
 * copies and normalises the solid part first.
 */
#include "geometry/modeller/gm_solid_user_facets.h"

#include "geometry/modeller/gm_messages.h"

namespace {
constexpr int32_t kNotSolidLine = 20;
}

GM_SolidUserFacets::GM_SolidUserFacets(std::unique_ptr<GM_FacetStructure> facets)
    : GM_UserFacetsKind(std::move(facets)) {
    // The test reads heldFacets() because facets was moved from above.
    if (!heldFacets().isSimple() || !heldFacets().isSolid()) gm_internal_fault(kClassName, kNotSolidLine);
}

GM_SolidUserFacets* GM_SolidUserFacets::solidPartOf(const GM_FacetStructure& facets) {
    std::unique_ptr<GM_Facets> solid = facets.solidCopy();
    solid->normalise(GM_Item::defaultNormalisationTolerance(), GM_Item::defaultTangentTolerance(), 2);
    return gm_make<GM_SolidUserFacets>(std::move(solid));
}
