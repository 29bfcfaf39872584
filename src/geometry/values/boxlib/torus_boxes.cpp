#include <cmath>

#include "geometry/values/boxlib/boxlib_arith.h"
#include "geometry/values/mathlib_arith.h"
#include "runtime/trace/value_tracers.h"

namespace krv {

namespace {

// Below this a world axis has no component across local Z.
constexpr float kAlongLocalZ = 0.001F;
// Extremes nearer than this to an end section are left to that section.
constexpr float kAngleMargin = 0.5F;  // degrees

void add_extra_section(Tram t, float angle, float r1, float r2, float height, Box6 box, int32_t& first) {
    if (trace_flag<kBoxAndClashValuesFlag>() >= 3) MTRREL("Angle ", angle, true);
    MBXSEC(t, angle, r1, r2, height, box, first);
}

}  // namespace

void MBXSEC(Tram t, float angle, float r1, float r2, float height, Box6 box, int32_t& first) {
    const boxlib::DetailTrace trace("boxlib/MBXSEC");
    const float radians = angle / mathlib::kDegreesPerRadian;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float h = height / 2.0F;
    MBXPOI(t, c * r1, s * r1, h, box, first);
    MBXPOI(t, c * r1, s * r1, -h, box, first);
    MBXPOI(t, c * r2, s * r2, h, box, first);
    MBXPOI(t, c * r2, s * r2, -h, box, first);
}

void MBXTOR(Tram t, float r1, float r2, float& angle, float height, Box6 box) {
    const boxlib::BoxTrace trace("boxlib/MBXTOR");
    angle = std::abs(angle);
    const float sweep = angle;
    int32_t first = boxlib::kReplaceBox;
    MBXSEC(t, 0.0F, r1, r2, height, box, first);
    MBXSEC(t, sweep, r1, r2, height, box, first);
    for (int i = 0; i < 3; ++i) {
        const mathlib::Vec3 w = boxlib::world_axis_in_local(t, i);
        if (std::abs(w[0]) < kAlongLocalZ && std::abs(w[1]) < kAlongLocalZ) continue;
        // The section where the torus reaches furthest along the axis, and
        // the opposite one, 180 degrees on: both extremes of the axis.
        float theta = std::atan2(w[1], w[0]) * mathlib::kDegreesPerRadian;
        if (theta < 0.0F) theta += 360.0F;
        if (theta > 180.0F) theta -= 180.0F;
        if (theta > kAngleMargin && sweep > theta + kAngleMargin)
            add_extra_section(t, theta, r1, r2, height, box, first);
        if (sweep > theta + 180.0F + kAngleMargin) add_extra_section(t, theta + 180.0F, r1, r2, height, box, first);
    }
}

}  // namespace krv
