#include "geometry/modeller/gm_rect_torus.h"

#include <cmath>

#include "geometry/modeller/gm_validation.h"

int32_t GM_RectTorus::validity() const {
    using namespace gm_validation;
    const bool angles_finite = std::isfinite(startAngle()) && std::isfinite(finishAngle());
    const double across = outerRadius() - innerRadius();
    if (angles_finite && !negative(innerRadius()) && positive(across) && positive(height())) return 1;
    if (!angles_finite) return -85;
    if (negative(innerRadius())) return -87;
    if (negative(across)) return -89;
    if (negative(height())) return -88;
    return 7;
}
