// ---- Angle checks --------------------------------------------------------------------
// The consistency checks are not built: every angle passes, with no limits.
#include "checks/angle_checks.h"

namespace krv {

void CHKANG(int32_t /*type*/, std::span<const int32_t, 2> /*specification*/, float /*angle*/, int32_t& result,
            float& minimum, float& maximum) {
    result = 0;
    minimum = 0.0F;
    maximum = 0.0F;
}

}  // namespace krv
