/*
 * Turns the corner a-b-c into an arc given by two end points and a bulge, the tangent of a quarter
 * of the arc's angle, negative for clockwise; corners that cannot be rounded come back sharp.
 */
#include <algorithm>
#include <cmath>

#include "geometry/backend/builders/profile_shapes.h"

namespace krv {

namespace {

inline constexpr double kSmallRadius = 1e-6;
inline constexpr double kSmallSquare = 1e-6;
inline constexpr double kTurnBack = 0.001;
inline constexpr double kSmallChord = 1e-6;

}  // namespace

OVX_RoundedCorner ovx_round_corner(const D2_Point& a, const D2_Point& b, const D2_Point& c, double r) {
    OVX_RoundedCorner sharp{b, b, 0.0};
    const D2_Vector to_a(b, a);
    const D2_Vector to_c(b, c);
    const double la2 = to_a.x() * to_a.x() + to_a.y() * to_a.y();
    const double lc2 = to_c.x() * to_c.x() + to_c.y() * to_c.y();
    if (!(std::fabs(r) > kSmallRadius && la2 > kSmallSquare && lc2 > kSmallSquare)) return sharp;
    const double la = std::sqrt(la2);
    const double lc = std::sqrt(lc2);
    const D2_Vector u(to_a.x() / la, to_a.y() / la);
    const D2_Vector s(to_c.x() / lc, to_c.y() / lc);
    const double cosine = u.x() * s.x() + u.y() * s.y();
    // The legs nearly fold back on each other; the division below would run towards zero.
    if (std::fabs(1.0 - cosine) <= kTurnBack) return sharp;
    // A positive radius gives a tangent fillet, a negative one an arc centred on b. A right angle
    // with r 10 gives t 10, chord 14.142, q 1.4142 and m 0.4142.
    const double t = r > kSmallRadius ? r * std::sqrt((1.0 + cosine) / (1.0 - cosine)) : std::fabs(r);
    const D2_Point t1(b.x() + t * u.x(), b.y() + t * u.y());
    const D2_Point t2(b.x() + t * s.x(), b.y() + t * s.y());
    const double f = std::hypot(t1.x() - t2.x(), t1.y() - t2.y());
    if (f < kSmallChord) return sharp;
    const double q = 2.0 * std::fabs(r) / f;
    // Rounding can leave q a hair below 1 for a half-circle fillet; the
    // bulge is then 1, not NaN.
    const double m = q - std::sqrt(std::max(q * q - 1.0, 0.0));
    const bool right_turn = u.x() * s.y() - u.y() * s.x() > 0.0;
    double bulge = 0.0;
    if (r > 0.0) {
        bulge = right_turn ? -m : m;
    } else {
        // Clockwise about b, a right turn takes the long way: 270 degrees, bulge -2.414.
        bulge = right_turn ? -1.0 / m : -m;
    }
    return {t1, t2, bulge};
}

}  // namespace krv
