#pragma once
// Points carried into the routing frame element's co-ordinates, where all
// the router's geometry is computed.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/values/mathlib_transforms.h"
#include "piping/router/pip/router_settings.h"

namespace krv {

// The transform from the element's co-ordinates into the frame's; false,
// no database error left, when the element or the frame cannot be reached.
inline bool into_routing_frame(std::span<const int32_t, 2> element, std::span<float, 12> transform) {
    int32_t status = 0;
    CSTRAM(transform, PIPCOM().frame_element, element, status);
    db_clear_error();
    return status == 0;
}

inline std::array<float, 3> mapped_point(std::span<const float, 12> transform, const std::array<float, 3>& point) {
    std::array<float, 3> result{};
    TRAVEC(result, transform, point);
    return result;
}

// A direction turned by the transform's rotation alone.
inline std::array<float, 3> turned_direction(std::span<const float, 12> transform, const std::array<float, 3>& direction) {
    std::array<float, 12> rotation{};
    std::copy(transform.begin(), transform.begin() + 9, rotation.begin());
    return mapped_point(rotation, direction);
}

}  // namespace krv
