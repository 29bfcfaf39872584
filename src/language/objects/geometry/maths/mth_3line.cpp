/*
 * Builds space lines from two points or two planes and drops perpendiculars onto them. The kind is
 * stored even when construction fails.
 */
#include "language/objects/geometry/maths/mth_3line.h"

#include <ostream>

#include "geometry/values/d3_plane.h"

mth3Line::mth3Line(const D3_Point& start, const D3_Point& end, int kind) : kind_(kind) {
    if (start.closeTo(end, 0.0001)) return;
    start_ = start;
    end_ = end;
    direction_ = end - start;
    valid_ = true;
}

mth3Line::mth3Line(const D3_Plane& a, const D3_Plane& b, int kind) : kind_(kind) {
    if (kind != Infinite) return;
    const D3_Vector& na = a.normal();
    const D3_Vector& nb = b.normal();
    const D3_Vector direction = na.cross(nb);
    if (direction.length() < 0.0001) return;
    // From the foot of the world origin on the first plane, across the line
    // within that plane, to the point of the line nearest the origin.
    const D3_Point p = (na * -a.d()).asPoint();
    const D3_Vector across = na.cross(direction);
    // Solves for the step along across that reaches the second plane. The divisor equals minus the
    // squared length of direction, so the check above keeps it from 0. Planes z = 2 and x = 3 give
    // p = (0,0,2), across = (-1,0,0), g = -3 and the start (3,0,2).
    const double g = (-b.d() - nb.dot(p.asVector())) / nb.dot(across);
    start_ = p + across * g;
    end_ = start_ + direction;
    direction_ = direction;
    valid_ = true;
}

D3_Point mth3Line::nearestPoint(const D3_Point& p) const {
    const D3_Vector v = p - start_;
    // Perpendicular to the line, towards or away from p; the sign cancels because w is used twice.
    const D3_Vector w = direction_.cross(direction_.cross(v)).unit();
    return p - w * v.dot(w);
}

void mth3Line::print(std::ostream& os) const {
    os << "mth3Line[ start: " << start_ << "\n"
       << "           end: " << end_ << "\n"
       << "     direction: " << direction_ << "\n"
       << "]";
}

std::ostream& operator<<(std::ostream& os, const mth3Line& line) {
    line.print(os);
    return os;
}
