#pragma once
// An item's own faceting as the plain structure it builds.
#include <memory>

#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_item.h"

namespace gm_testing {

// None when the item builds another kind of structure.
inline std::unique_ptr<GM_Facets> plain_facets_of(GM_Item& item, const GM_FacetRequest& request = {}) {
    std::unique_ptr<GM_FacetStructure> made = item.calcFacets(request);
    auto* simple = dynamic_cast<GM_Facets*>(made.get());
    if (simple == nullptr) return nullptr;
    made.release();
    return std::unique_ptr<GM_Facets>(simple);
}

}  // namespace gm_testing
