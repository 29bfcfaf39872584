/*
 * Turns three points into a local frame, radius and sweep for an arc, with the first point at
 * angle zero, and returns false when they give no usable circle.
 */
#include <cmath>

#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_vectors.h"
#include "graphics/drawlist/replib/local_frames.h"

namespace krv {
namespace {

constexpr float kCollinearRadius = 0.0001F;

}  // namespace

bool arc_through(std::span<const float, 3> first, std::span<const float, 3> middle, std::span<const float, 3> last,
                 ArcFrame& arc) {
    std::array<float, 3> centre{};
    float radius = 0.0F;
    float quarter_tangent = 0.0F;
    CIR3PT(first, middle, last, centre, radius, quarter_tangent);
    // Written as a negated test so that a radius that is not a number is refused too.
    if (!(std::fabs(radius) > kCollinearRadius)) return false;
    std::array<float, 3> x{};
    std::array<float, 3> towards_middle{};
    std::array<float, 3> z{};
    std::array<float, 3> y{};
    int32_t error = 0;
    VSUB3(x, first, centre);
    VNORM(x, error);
    VSUB3(towards_middle, middle, centre);
    VCROSS(z, x, towards_middle);
    VNORM(z, error);
    VCROSS(y, z, x);
    arc.frame = frame_of(x, y, z, centre);
    arc.radius = radius;
    // The tangent belongs to a quarter of the sweep: a value of 1 gives 4 times 45 degrees, half a
    // turn.
    arc.sweep = 4.0F * std::atan(std::fabs(quarter_tangent));
    return true;
}

}  // namespace krv
