#include "geometry/backend/plines/awaited_frames.h"

namespace krv {

void PLCUTB(std::span<const int32_t, 2>, std::span<float, 3>, std::span<float, 3>, int32_t& status) {
    status = kPlineDataMissing;
}

void GSGPLD(std::span<const int32_t, 2>, std::span<const int32_t, 2>, bool, SpineSegment&, int32_t& ierr) {
    ierr = kPlineDataMissing;
}

void GSGPOS(std::span<const int32_t, 2>, std::span<const int32_t, 2>, bool, float, float, std::span<float, 3>,
            std::span<float, 3>, std::span<float, 3>, int32_t& ierr) {
    ierr = kPlineDataMissing;
}

}  // namespace krv
