/*
 * Prints head and tail with nothing between, and answers empty limits and facets whatever the
 * transform or request.
 */
#include "geometry/modeller/gm_null.h"

#include <ostream>

void GM_Null::printOn(std::ostream& os) const {
    printHead(os, kClassName);
    os << "\n";
    printTail(os);
}

D3_Limits GM_Null::limits(const D3_Transform& /*transform*/) { return {}; }

std::unique_ptr<GM_Facets> GM_Null::makeFacets(const GM_FacetRequest& /*request*/) {
    return std::make_unique<GM_Facets>();
}
