#include "geometry/modeller/gm_cylinder.h"

#include <cmath>

#include "geometry/modeller/gm_validation.h"
#include "geometry/values/geometry_numbers.h"

int32_t GM_Cylinder::validity() const {
    using namespace gm_validation;
    if (positive(radius()) && positive(height())) return 1;
    if (negative(radius())) return -87;
    if (negative(height())) return -88;
    return 7;
}

void GM_Cylinder::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    const double across = std::sqrt(direction.x() * direction.x() + direction.y() * direction.y());
    const double half = across * radius() + std::abs(direction.z()) * height() / 2.0;
    low = centre - half;
    high = centre + half;
}

void GM_Cylinder::expand(double distance, int32_t facet_allowance, double minimum_size) {
    const double allowance = facet_allowance > 0 ? facetTolerance() : 0.0;
    setParameter(0, max_of(radius() + distance + allowance, minimum_size));
    setParameter(1, max_of(height() + 2.0 * distance, minimum_size));
}
