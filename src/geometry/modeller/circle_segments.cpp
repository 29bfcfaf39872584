#include "geometry/modeller/circle_segments.h"

#include <cmath>

#include "geometry/values/geometry_numbers.h"

int32_t gm_circleSegments(double r, double t) {
    constexpr double kWidestStep = 45.0;  // degrees
    if (!(r > 0.0)) return 1;
    double v = 1.0 - std::abs(t / r);
    if (!(v > 0.0)) v = 0.0;
    // The angle of a chord whose midpoint lies t inside the circle.
    double step = 2.0 * std::acos(v) * radians_to_degrees;
    if (!(step > 0.0) || step > kWidestStep) step = kWidestStep;
    // The smallest step acos can give keeps this well inside 32 bits.
    const auto n = static_cast<int32_t>(std::ceil(360.0 / step));
    return (n + 3) / 4 * 4;
}

int32_t gm_arcSegments(double r, double t, double& start, double& finish, bool& full_circle) {
    constexpr double kFullTurn = 360.0;
    constexpr double kSameAngle = 1e-6;
    const int32_t n = gm_circleSegments(r, t);
    if (!std::isfinite(start) || !std::isfinite(finish)) {
        // Turning such an angle into range would never end.
        full_circle = true;
        start = 0.0;
        finish = kFullTurn;
        return n;
    }
    // The finish comes into (start, start + 360] in one step: turning it
    // a whole turn at a time would take forever for a huge angle, which one
    // turn no longer changes. Each angle is reduced before the difference is
    // taken, so that far-apart angles cannot overflow it.
    double turned = std::fmod(std::fmod(finish, kFullTurn) - std::fmod(start, kFullTurn), kFullTurn);
    if (!(turned > 0.0)) turned += kFullTurn;
    finish = start + turned;
    const double sweep = finish - start;
    if (std::abs(sweep) <= kSameAngle || std::abs(sweep - kFullTurn) <= kSameAngle) {
        full_circle = true;
        start = 0.0;
        finish = kFullTurn;
        return n;
    }
    full_circle = false;
    const double segments = std::ceil(sweep / (kFullTurn / n));
    return segments < 2.0 ? 2 : static_cast<int32_t>(segments);
}
