// Stand-ins until the set operations are built: combining copies this
// structure after an internal fault.
#include <cmath>
#include <ostream>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/values/geometry_numbers.h"

std::unique_ptr<GM_FacetStructure> GM_Facets::combineWith(GM_FacetStructure& /*other*/, int32_t /*operation*/,
                                                           int32_t mode) {
    if (!(mode == 1 && kind() < 3)) gm_internal_fault("GM_Facets", __LINE__);
    return copy();
}

// The solid primitives' own geometry.

#include <limits>

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_null.h"
#include "geometry/modeller/gm_pyramid.h"

std::unique_ptr<GM_Facets> GM_SolidPrimitive::makeFacets(const GM_FacetRequest& request) {
    return std::make_unique<GM_Facets>(request);
}

void GM_SolidPrimitive::extentAlong(const D3_Vector& /*direction*/, double /*centre*/, double& low, double& high) const {
    low = std::numeric_limits<double>::max();
    high = -std::numeric_limits<double>::max();
}

void GM_SolidPrimitive::expand(double /*distance*/, int32_t /*facet_allowance*/, double /*minimum_size*/) {}

std::unique_ptr<GM_FacetStructure> GM_Pyramid::calcFacets(const GM_FacetRequest& request) {
    return std::make_unique<GM_Facets>(request);
}

D3_Limits GM_Null::limits(const D3_Transform& /*transform*/) { return {}; }
