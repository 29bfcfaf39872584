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
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_cylinder.h"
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

bool GM_Facets::normalise(double /*tolerance*/, double /*angle*/, int32_t /*level*/) { return false; }

int32_t gm_circleSegments(double r, double t) {
    constexpr double kWidestStep = 45.0;  // degrees
    if (!(r > 0.0)) return 1;
    double v = 1.0 - std::abs(t / r);
    if (!(v > 0.0)) v = 0.0;
    // The angle of a chord whose midpoint lies t inside the circle.
    double step = 2.0 * std::acos(v) * radians_to_degrees;
    if (!(step > 0.0) || step > kWidestStep) step = kWidestStep;
    // The smallest step acos can give keeps this well inside 32 bits.
    const auto n = static_cast<int32_t>(std::ceil(360.0 / step));
    return (n + 3) / 4 * 4;
}

std::unique_ptr<GM_FacetStructure> GM_Block::calcFacets(const GM_FacetRequest& request) {
    return std::make_unique<GM_Facets>(request);
}

std::unique_ptr<GM_FacetStructure> GM_Cylinder::calcFacets(const GM_FacetRequest& request) {
    return std::make_unique<GM_Facets>(request);
}

std::unique_ptr<GM_FacetStructure> GM_Pyramid::calcFacets(const GM_FacetRequest& request) {
    return std::make_unique<GM_Facets>(request);
}

D3_Limits GM_Null::limits(const D3_Transform& /*transform*/) { return {}; }
