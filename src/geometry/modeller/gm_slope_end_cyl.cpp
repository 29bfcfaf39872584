#include "geometry/modeller/gm_slope_end_cyl.h"

#include <cmath>

#include "geometry/modeller/gm_validation.h"

int32_t GM_SlopeEndCyl::validity() const {
    using namespace gm_validation;
    const bool angles_ok = slopeAngle(xTopAngle()) && slopeAngle(yTopAngle()) && slopeAngle(xBaseAngle()) &&
                           slopeAngle(yBaseAngle());
    if (angles_ok && positive(radius()) && positive(height())) return 1;
    if (!angles_ok) return -85;
    if (negative(height())) return -88;
    if (negative(radius())) return -87;
    return 7;
}
