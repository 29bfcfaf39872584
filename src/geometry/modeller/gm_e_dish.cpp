#include "geometry/modeller/gm_e_dish.h"

#include <cmath>

#include "geometry/modeller/gm_validation.h"

int32_t GM_EDish::validity() const {
    using namespace gm_validation;
    if (positive(baseRadius()) && positive(height()) && positive(knuckleRadius())) return 1;
    if (negative(knuckleRadius()) || negative(baseRadius())) return -87;
    if (negative(height())) return -88;
    return 7;
}
