/*
 * Both routines set ierr to 211 and touch none of their other outputs, so callers must test ierr
 * before reading a segment or point.
 */
#include "geometry/backend/plines/awaited_frames.h"

namespace krv {

namespace {
inline constexpr int32_t kAwaitedMissing = 211;
}


void GSGPLD(std::span<const int32_t, 2>, std::span<const int32_t, 2>, bool, SpineSegment&, int32_t& ierr) {
    ierr = kAwaitedMissing;
}

void GSGPOS(std::span<const int32_t, 2>, std::span<const int32_t, 2>, bool, float, float, std::span<float, 3>,
            std::span<float, 3>, std::span<float, 3>, int32_t& ierr) {
    ierr = kAwaitedMissing;
}

}  // namespace krv
