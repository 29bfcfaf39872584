// The solid primitives' own geometry.

#include <limits>

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_null.h"
#include "geometry/modeller/gm_pyramid.h"

std::unique_ptr<GM_Facets> GM_SolidPrimitive::makeFacets(const GM_FacetRequest& request) {
    return std::make_unique<GM_Facets>(request);
}

// Sets low above high, the reverse of a real span, so a caller that widens its own range with min
// and max is left unchanged by the result. Both outs are written whatever the direction and
// centre; test low > high before using them as a span.
void GM_SolidPrimitive::extentAlong(const D3_Vector& /*direction*/, double /*centre*/, double& low, double& high) const {
    low = std::numeric_limits<double>::max();
    high = -std::numeric_limits<double>::max();
}

void GM_SolidPrimitive::expand(double /*distance*/, int32_t /*facet_allowance*/, double /*minimum_size*/) {}

std::unique_ptr<GM_FacetStructure> GM_Pyramid::calcFacets(const GM_FacetRequest& request) {
    return std::make_unique<GM_Facets>(request);
}

D3_Limits GM_Null::limits(const D3_Transform& /*transform*/) { return {}; }
