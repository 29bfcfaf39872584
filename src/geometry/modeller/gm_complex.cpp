/*
 * Gives complex items an empty composite as the container for their facets.
 */
#include "geometry/modeller/gm_complex.h"

#include "geometry/modeller/gm_comp_facets.h"

std::unique_ptr<GM_FacetStructure> GM_Complex::newFacetContainer() const {
    return std::make_unique<GM_CompFacets>();
}
