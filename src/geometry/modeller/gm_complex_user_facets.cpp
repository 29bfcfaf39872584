/*
 * Checks at construction that the held facets can be split, and takes the solid-tree copy from
 * their solid part.
 */
#include "geometry/modeller/gm_complex_user_facets.h"

#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_solid_user_facets.h"

namespace {
constexpr int32_t kNotComplexFormLine = 23;
}

GM_ComplexUserFacets::GM_ComplexUserFacets(std::unique_ptr<GM_FacetStructure> facets)
    : GM_UserFacetsKind(std::move(facets)) {
    // The test goes through heldFacets() because the parameter has already been moved from.
    if (!heldFacets().isSplittable()) gm_internal_fault(kClassName, kNotComplexFormLine);
}

GM_Item* GM_ComplexUserFacets::copyForSolidTree() const { return GM_SolidUserFacets::solidPartOf(heldFacets()); }
