/*
 * Compares points by distance, drops z for the 2D form and prints.
 */
#include <cmath>
#include <ostream>

#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d3_point_vector.h"

D2_Point D3_Point::xy() const { return {c_[0], c_[1]}; }

bool D3_Point::isNear(const D3_Point& q, double tolerance) const { return distance(q) <= std::abs(tolerance); }

bool D3_Point::closeTo(const D3_Point& q, double tolerance) const {
    const D3_Vector d = q - *this;
    // The axis tests turn most distant points away before any multiplication.
    for (int i = 0; i < 3; ++i) {
        // Negated so that a NaN difference fails. A negative tolerance also has to fail here,
        // since its square below would be positive.
        if (!(std::abs(d[i]) < tolerance)) return false;
    }
    return d.dot(d) < tolerance * tolerance;
}

std::ostream& operator<<(std::ostream& os, const D3_Point& p) {
    return os << "D3_Point[" << p.x() << ", " << p.y() << ", " << p.z() << "]";
}
