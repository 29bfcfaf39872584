#include "geometry/modeller/gm_block.h"

#include <cmath>

#include "geometry/modeller/gm_validation.h"
#include "geometry/values/geometry_numbers.h"

int32_t GM_Block::validity() const {
    using namespace gm_validation;
    const auto& p = parameters();
    if (positive(p[0]) && positive(p[1]) && positive(p[2])) return 1;
    if (negative(p[0]) || negative(p[1]) || negative(p[2])) return -89;
    return 7;
}

void GM_Block::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    const double half = (std::abs(direction.x()) * xLength() + std::abs(direction.y()) * yLength() +
                         std::abs(direction.z()) * zLength()) /
                        2.0;
    low = centre - half;
    high = centre + half;
}

void GM_Block::expand(double distance, int32_t /*facet_allowance*/, double minimum_size) {
    for (std::size_t i = 0; i < 3; ++i) setParameter(i, max_of(parameter(i) + 2.0 * distance, minimum_size));
}
