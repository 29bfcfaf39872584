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
    // Angles so large that a turn no longer changes them, and angles far
    // apart, are brought near in one step; the turns below then run at most
    // once or twice, as they do for ordinary angles.
    constexpr double kHugeAngle = 1e9;
    if (std::abs(start) > kHugeAngle) start = std::fmod(start, kFullTurn);
    if (std::abs(finish) > kHugeAngle) finish = std::fmod(finish, kFullTurn);
    if (std::abs(finish - start) > 2.0 * kFullTurn) finish = start + std::fmod(finish - start, kFullTurn);
    while (!(finish > start)) finish += kFullTurn;
    while (finish > start + kFullTurn) finish -= kFullTurn;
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
