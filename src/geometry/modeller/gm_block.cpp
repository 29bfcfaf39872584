#include "geometry/modeller/gm_block.h"

#include <cmath>

#include "geometry/modeller/gm_validation.h"

int32_t GM_Block::validity() const {
    using namespace gm_validation;
    const auto& p = parameters();
    if (positive(p[0]) && positive(p[1]) && positive(p[2])) return 1;
    if (negative(p[0]) || negative(p[1]) || negative(p[2])) return -89;
    return 7;
}
