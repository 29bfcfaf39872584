#include "geometry/modeller/gm_s_dish.h"

#include <cmath>

#include "geometry/modeller/gm_validation.h"

int32_t GM_SDish::validity() const {
    using namespace gm_validation;
    if (positive(radius()) && positive(height())) return 1;
    if (negative(radius())) return -87;
    if (negative(height())) return -88;
    return 7;
}
