/*
 * Bounds ellipses and elliptic arcs one world axis at a time. The centre takes the whole TRAM but
 * u and v only its rotation; the curve's co-ordinate is then centre + a cos s + b sin s, which
 * swings sqrt(a^2 + b^2) to either side. A whole ellipse uses that swing directly, an arc only on
 * a side where it passes the extreme.
 */
#include <algorithm>
#include <cmath>

#include "geometry/values/boxlib/boxlib_arith.h"

namespace krv {

using boxlib::map_direction;
using boxlib::map_point;
using mathlib::load;
using mathlib::Vec3;

void MBXELL(Tram t, Local3 c, Local3 u, Local3 v, Box6 box, int32_t& first) {
    const boxlib::DetailTrace trace("boxlib/MBXELL");
    const Vec3 centre = map_point(t, load(c));
    const Vec3 a = map_direction(t, load(u));
    const Vec3 b = map_direction(t, load(v));
    const bool replace = (first & 1) != 0;
    for (std::size_t i = 0; i < 3; ++i) {
        // u and v need not be perpendicular: a = 3 and b = 4 give a reach of 5.
        const float extent = std::sqrt(a[i] * a[i] + b[i] * b[i]);
        const float low = centre[i] - extent;
        const float high = centre[i] + extent;
        box[i] = replace ? low : std::min(box[i], low);
        box[i + 3] = replace ? high : std::max(box[i + 3], high);
    }
    first = 0;
}

void MBXARC(Tram t, Local3 c, Local3 u, Local3 v, float angle, float cosa, float sina, Box6 box) {
    const boxlib::BoxTrace trace("boxlib/MBXARC");
    constexpr float kSmallSweep = 0.0001F;
    constexpr float kFullSweep = 6.2830853F;
    const Vec3 centre = map_point(t, load(c));
    const Vec3 a = map_direction(t, load(u));
    const Vec3 b = map_direction(t, load(v));
    // On a tiny sweep rounding can misorder the ends, and the wrong slope would then widen the box
    // to the whole ellipse, so the ends alone count.
    const bool small = std::abs(angle) < kSmallSweep;
    const bool full = std::abs(angle) > kFullSweep;
    const float sense = angle >= 0.0F ? 1.0F : -1.0F;
    for (std::size_t i = 0; i < 3; ++i) {
        const float start = centre[i] + a[i];
        const float end = centre[i] + a[i] * cosa + b[i] * sina;
        // How each end's value changes on leaving it into the arc.
        const float start_slope = sense * b[i];
        const float end_slope = sense * (a[i] * sina - b[i] * cosa);
        const bool start_lower = start <= end;
        const float extent = std::sqrt(a[i] * a[i] + b[i] * b[i]);
        // For a = 0, b = 1 and 120 degrees the ends are 0 and 0.866 and the slopes 1 and 0.5: the
        // low stays 0, but the upper end still rises into the arc, so the high becomes 1.
        const float min_slope = start_lower ? start_slope : end_slope;
        const float max_slope = start_lower ? end_slope : start_slope;
        // An end that the arc leaves downwards is not its lowest point.
        const bool past_min = full || (!small && min_slope < 0.0F);
        const bool past_max = full || (!small && max_slope > 0.0F);
        box[i] = past_min ? centre[i] - extent : std::min(start, end);
        box[i + 3] = past_max ? centre[i] + extent : (start_lower ? end : start);
    }
}

}  // namespace krv
