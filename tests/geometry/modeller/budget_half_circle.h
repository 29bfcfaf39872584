#pragma once
// The largest half circle on its chord whose outline stays within the facet
// budget at a given tolerance: its whole circle takes twice the budget's
// segments less a few, for the count's rounding up and the chord's points.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "geometry/modeller/gm_faceting_guard.h"

namespace gm_testing {

inline int64_t budget_half_circle_chord(double tolerance) {
    constexpr int64_t kRoom = 8;
    const double half_step = std::numbers::pi / (2.0 * static_cast<double>(gm_facet_budget - kRoom));
    return static_cast<int64_t>(2.0 * tolerance / (1.0 - std::cos(half_step)));
}

}  // namespace gm_testing
