/*
 * Gives plane vectors their directions, angle tests, axis snapping, rotation and text form. The
 * parallel, antiparallel and perpendicular tests all start from the signed angle between two
 * vectors and compare its size with 0, pi or pi/2, so their tolerances are in radians. Rotation in
 * degrees converts and passes on to the radian form, whose static cache is shared by all vectors.
 */
#include <cmath>
#include <numbers>
#include <ostream>

#include "geometry/values/d2_point_vector.h"
#include "geometry/values/geometry_numbers.h"
#include "geometry/values/rotation_cache.h"

double D2_Vector::angle() const {
    if (x_ == 0.0 && y_ == 0.0) return 0.0;
    const double a = std::atan2(y_, x_);
    // atan2 gives negative angles below the x axis; a full turn is added to those, so (0, -1)
    // gives 3 pi/2 instead of -pi/2.
    return a < 0.0 ? a + 2.0 * std::numbers::pi : a;
}

double D2_Vector::angleTo(const D2_Vector& b) const {
    const double sine = cross(b);
    const double cosine = dot(b);
    // atan2 of (0, -0) would give pi.
    if (sine == 0.0 && cosine == 0.0) return 0.0;
    return std::atan2(sine, cosine);
}

bool D2_Vector::isParallel(const D2_Vector& b, double tolerance) const {
    // A zero vector has angle 0 to everything, so it counts as parallel to any vector for a
    // tolerance of 0 or more.
    return std::abs(angleTo(b)) <= tolerance;
}

bool D2_Vector::isAntiParallel(const D2_Vector& b, double tolerance) const {
    return std::abs(std::abs(angleTo(b)) - std::numbers::pi) <= tolerance;
}

bool D2_Vector::isPerpendicular(const D2_Vector& b, double tolerance) const {
    return std::abs(std::abs(angleTo(b)) - std::numbers::pi / 2.0) <= tolerance;
}

bool D2_Vector::isEqual(const D2_Vector& b, double length_tolerance, double angle_tolerance) const {
    return std::abs(length() - b.length()) <= length_tolerance && isParallel(b, angle_tolerance);
}

D2_Vector D2_Vector::nearestAxis() const {
    const double m = std::abs(y_);
    // Ties go to the x axis because it is tested first: (1, 1) and the zero vector both give
    // D2_XAxis.
    if (x_ >= m) return D2_XAxis;
    if (x_ <= -m) return D2_MinusXAxis;
    return y_ >= 0.0 ? D2_YAxis : D2_MinusYAxis;
}

void D2_Vector::rotate(double degrees) { rotateRadians(degrees * degrees_to_radians); }

void D2_Vector::rotateRadians(double radians) {
    static RotationCache cache;
    const RotationCache& turn = cache.of(radians, 1.0);
    set(x_ * turn.cosine() - y_ * turn.sine(), x_ * turn.sine() + y_ * turn.cosine());
}

std::ostream& operator<<(std::ostream& os, const D2_Vector& v) {
    return os << "D2_Vector[" << v.x() << ", " << v.y() << "] ";
}
