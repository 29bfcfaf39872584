/*
 * Cuts a plane with a line and prints the plane.
 */
#include "geometry/values/d3_plane.h"

#include <ostream>

bool D3_Plane::intersect(const D3_Point& p, const D3_Vector& direction, D3_Point& result) const {
    const double along = normal_.dot(direction);
    if (along == 0.0) return false;
    // Moving p by t * direction changes its signed distance by t * along, hence this t.
    result = p + direction * (-distance(p) / along);
    return true;
}

void D3_Plane::print(std::ostream& os) const { os << "D3_Plane[" << normal_ << " " << d_ << "]"; }

std::ostream& operator<<(std::ostream& os, const D3_Plane& plane) {
    plane.print(os);
    return os;
}
