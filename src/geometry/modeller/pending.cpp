// Stand-in of the modelling library's facet rules until the library is
// built: the rule is the library's own, as span faceting depends on it.
#include <cmath>

#include "geometry/modeller/circle_segments.h"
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
