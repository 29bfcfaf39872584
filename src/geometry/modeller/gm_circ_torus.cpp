#include "geometry/modeller/gm_circ_torus.h"

#include <cmath>

#include "geometry/modeller/gm_validation.h"

int32_t GM_CircTorus::validity() const {
    using namespace gm_validation;
    const bool angles_finite = std::isfinite(startAngle()) && std::isfinite(finishAngle());
    const double across = outerRadius() - innerRadius();
    if (angles_finite && positive(across) && !negative(innerRadius())) return 1;
    if (!angles_finite) return -85;
    if (negative(innerRadius())) return -87;
    if (negative(across)) return -89;
    return 7;
}
