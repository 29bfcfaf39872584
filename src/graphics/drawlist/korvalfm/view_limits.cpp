/*
 * One static record holds the default limits; QLIM copies the six numbers out even when the flag
 * is false, so callers must test it first.
 */
#include "graphics/drawlist/korvalfm/view_limits.h"

#include <algorithm>

namespace krv {

LimitDefaults& LIMDEF() {
    static LimitDefaults defaults;
    return defaults;
}

void PUTLIM(bool set, std::span<const float, 6> limits) {
    LIMDEF().set = set;
    std::copy(limits.begin(), limits.end(), LIMDEF().limits.begin());
}

void QLIM(bool& set, std::span<float, 6> limits) {
    set = LIMDEF().set;
    std::copy(LIMDEF().limits.begin(), LIMDEF().limits.end(), limits.begin());
}

}  // namespace krv
