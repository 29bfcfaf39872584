/*
 * Implements the point operations that need a distance or a rotation. Each rotation overload gets
 * its sine and cosine from its own static cache and hands them to turn_about, so degree and radian
 * angles never share a cache.
 */
#include <cmath>
#include <ostream>

#include "geometry/values/d2_point_vector.h"
#include "geometry/values/geometry_numbers.h"
#include "geometry/values/rotation_cache.h"

namespace {

// Turns p about centre by the cached angle.
void turn_about(D2_Point& p, const D2_Point& centre, const RotationCache& turn) {
    // Both offsets are taken before p is overwritten, because each new coordinate needs both. A
    // quarter turn of (1, 0) about the origin gives (0, 1), apart from rounding.
    const double dx = p.x() - centre.x();
    const double dy = p.y() - centre.y();
    p.set(centre.x() + dx * turn.cosine() - dy * turn.sine(), centre.y() + dx * turn.sine() + dy * turn.cosine());
}

}  // namespace

bool D2_Point::closeTo(const D2_Point& q, double tolerance) const { return distance(q) <= std::abs(tolerance); }

D2_Point D2_Point::nearerOf(const D2_Point& q, const D2_Point& r) const {
    return distance(r) < distance(q) ? r : q;
}

void D2_Point::rotate(double degrees) {
    static RotationCache cache;
    turn_about(*this, D2_Point(), cache.of(degrees, degrees_to_radians));
}

void D2_Point::rotate(double degrees, const D2_Point& centre) {
    static RotationCache cache;
    turn_about(*this, centre, cache.of(degrees, degrees_to_radians));
}

void D2_Point::rotateRadians(double radians) { rotateRadians(radians, D2_Point()); }

void D2_Point::rotateRadians(double radians, const D2_Point& centre) {
    static RotationCache cache;
    // The angle is in radians already, hence the factor 1.0.
    turn_about(*this, centre, cache.of(radians, 1.0));
}

std::ostream& operator<<(std::ostream& os, const D2_Point& p) {
    return os << "D2_Point[" << p.x() << ", " << p.y() << "]";
}
