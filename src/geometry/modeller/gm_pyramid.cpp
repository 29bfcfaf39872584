#include "geometry/modeller/gm_pyramid.h"

#include <cmath>

#include "geometry/modeller/gm_validation.h"

int32_t GM_Pyramid::validity() const {
    using namespace gm_validation;
    const double sides[4] = {xBottom(), xTop(), yBottom(), yTop()};
    const bool none_negative = !negative(sides[0]) && !negative(sides[1]) && !negative(sides[2]) && !negative(sides[3]);
    const bool spans_x = positive(sides[0]) || positive(sides[1]);
    const bool spans_y = positive(sides[2]) || positive(sides[3]);
    const bool shifts_finite = std::isfinite(xShift()) && std::isfinite(yShift());
    if (positive(height()) && none_negative && spans_x && spans_y && shifts_finite) return 1;
    if (negative(height())) return -88;
    if (!none_negative || !shifts_finite) return -86;
    return 7;
}
