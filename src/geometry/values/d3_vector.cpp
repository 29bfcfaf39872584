/*
 * Measures angles between vectors, splits vectors into parts and picks dominant axes. The
 * tolerance tests all rest on angle, which itself uses cross, dot and length; length falls back to
 * scaledLength when the sum of squares leaves the normal range.
 */
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>

#include "geometry/values/d3_point_vector.h"

double D3_Vector::scaledLength(double x, double y, double z) {
    if (x == 0.0 && y == 0.0 && z == 0.0) return 0.0;
    // The two-argument form also gives infinity for an infinite component.
    return std::hypot(std::hypot(x, y), z);
}

double D3_Vector::angle(const D3_Vector& b) const {
    const double sine = cross(b).length();
    const double cosine = dot(b);
    // atan2 of (0, -0) would give pi for a zero vector with negative zeros.
    if (sine == 0.0 && cosine == 0.0) return 0.0;
    // Sine and cosine both carry the factor |a| |b|, which cancels in atan2, so neither vector
    // need be a unit vector.
    return std::atan2(sine, cosine);
}

bool D3_Vector::isParallel(const D3_Vector& b, double tolerance) const {
    return std::abs(angle(b)) <= tolerance;
}

bool D3_Vector::isAntiParallel(const D3_Vector& b, double tolerance) const {
    return std::abs(angle(b) - std::numbers::pi) <= tolerance;
}

bool D3_Vector::isPerpendicular(const D3_Vector& b, double tolerance) const {
    return std::abs(angle(b) - std::numbers::pi / 2.0) <= tolerance;
}

bool D3_Vector::isEqual(const D3_Vector& b, double length_tolerance, double angle_tolerance) const {
    return std::abs(length() - b.length()) <= length_tolerance && isParallel(b, angle_tolerance);
}

D3_Vector D3_Vector::projectOnto(const D3_Vector& q) const {
    const double qq = q.dot(q);
    // Negated so that a NaN also gives the zero vector instead of reaching the division.
    if (!(qq > 0.0)) return {};
    return q * (dot(q) / qq);
}

D3_Vector D3_Vector::perpendicularPart(const D3_Vector& q) const { return *this - projectOnto(q); }

D3_Vector D3_Vector::nearestAxis() const {
    const double x = c_[0];
    const double y = c_[1];
    const double z = c_[2];
    const double m = max_of(std::abs(y), std::abs(z));
    // The zero vector ends here too, as 0 >= 0, and answers +X.
    if (x >= m) return D3_XAxis;
    if (x <= -m) return D3_MinusXAxis;
    if (y >= std::abs(z)) return D3_YAxis;
    if (y <= -std::abs(z)) return D3_MinusYAxis;
    return z >= 0.0 ? D3_ZAxis : D3_MinusZAxis;
}

void D3_Vector::projectionAxes(int& i, int& j) const {
    // A tie between X and Y goes to Y, unlike in nearestAxis, and Z wins only when strictly
    // larger. For (2, -2, 1), k is 1, then 4, which gives i = 0 and j = 2: X x Z = -Y.
    int k = std::abs(c_[1]) >= std::abs(c_[0]) ? 1 : 0;
    if (std::abs(c_[k]) < std::abs(c_[2])) k = 2;
    if (c_[k] < 0.0) k += 3;
    // Indexed by the dominant signed axis: +X, +Y, +Z, -X, -Y, -Z.
    static constexpr int kFirst[6] = {1, 2, 0, 2, 0, 1};
    static constexpr int kSecond[6] = {2, 0, 1, 1, 2, 0};
    i = kFirst[k];
    j = kSecond[k];
}

std::ostream& operator<<(std::ostream& os, const D3_Vector& v) {
    return os << "D3_Vector[" << v.x() << ", " << v.y() << ", " << v.z() << "] ";
}
