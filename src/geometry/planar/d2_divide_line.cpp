/*
 * Reduces either form to a unit normal and an offset, so that value is a signed distance and side
 * can compare it with a tolerance in length.
 */
#include "geometry/planar/d2_divide_line.h"

#include <ostream>

D2_DivideLine::D2_DivideLine(const D2_Vector& vector, const D2_Point& point)
    : normal_(vector.unit()), distance_(-(normal_.x() * point.x() + normal_.y() * point.y())) {}

D2_DivideLine::D2_DivideLine(const D2_Vector& vector, double distance) : normal_(vector.unit()), distance_(distance) {}

int D2_DivideLine::side(const D2_Point& p, double tolerance) const {
    const double v = value(p);
    if (v > tolerance) return 1;
    if (v < -tolerance) return -1;
    return 0;
}

void D2_DivideLine::print(std::ostream& os) const { os << "D2_DivideLine[" << normal_ << " " << distance_ << "]"; }

std::ostream& operator<<(std::ostream& os, const D2_DivideLine& line) {
    line.print(os);
    return os;
}
