#include "geometry/modeller/gm_sphere.h"

#include <cmath>

#include "geometry/modeller/gm_validation.h"

int32_t GM_Sphere::validity() const {
    using namespace gm_validation;
    if (positive(radius())) return 1;
    if (negative(radius())) return -87;
    return 7;
}
