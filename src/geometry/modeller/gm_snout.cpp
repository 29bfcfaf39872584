#include "geometry/modeller/gm_snout.h"

#include <cmath>

#include "geometry/modeller/gm_validation.h"

int32_t GM_Snout::validity() const {
    using namespace gm_validation;
    const bool shifts_finite = std::isfinite(xShift()) && std::isfinite(yShift());
    const bool radii_ok = !negative(bottomRadius()) && !negative(topRadius()) &&
                          (positive(bottomRadius()) || positive(topRadius()));
    if (positive(height()) && radii_ok && shifts_finite) return 1;
    if (negative(height())) return -88;
    if (negative(bottomRadius()) || negative(topRadius()) || !shifts_finite) return -87;
    return 7;
}
