/*
 * Finds the circle through three points in space, or takes one given by centre and plane. Both
 * constructors check their input before storing anything, so a refused arc keeps its default
 * fields.
 */
#include "language/objects/geometry/maths/mth_3arc.h"

#include <cmath>
#include <ostream>

#include "geometry/values/d3_plane.h"

mth3Arc::mth3Arc(const D3_Point& start, const D3_Point& end, const D3_Point& onArc) {
    const double b = onArc.distance(end);
    const double c = start.distance(onArc);
    const double a = end.distance(start);
    // Strict inequalities refuse points in a line and repeated points; the negated form refuses
    // NaN as well.
    if (!(b + c > a && a + b > c && c + a > b)) return;
    // This is four times the triangle's area, so sides 3, 4 and 5 give 24 and a radius of 60 / 24
    // = 2.5.
    const double area = std::sqrt((a + b + c) * (b + c - a) * (a + b - c) * (c + a - b));
    const double radius = a * b * c / area;
    const D3_Vector chord = end - start;
    const D3_Vector across = chord.cross(onArc - start).cross(chord).unit();
    // An acute angle at onArc puts the centre on its side of the chord, an obtuse one on the far
    // side.
    const double sense = b * b + c * c - a * a > 0.0 ? 1.0 : -1.0;
    D3_Point centre = midpoint(start, end);
    const double half = a / 2.0;
    if (std::fabs(radius - half) > 1e-6) {
        if (half >= radius) return;
        centre += across * (std::sqrt(radius * radius - half * half) * sense);
    }
    start_ = start;
    end_ = end;
    centre_ = centre;
    radius_ = radius;
    mid_ = centre + across * radius;
    valid_ = true;
}

mth3Arc::mth3Arc(const D3_Point& centre, const D3_Point& start, const D3_Plane& plane) {
    if (std::fabs(plane.distance(centre)) > 1e-6 || std::fabs(plane.distance(start)) > 1e-6) return;
    const D3_Vector v = start - centre;
    const double radius = v.length();
    if (radius == 0.0) return;
    start_ = end_ = start;
    centre_ = centre;
    radius_ = radius;
    // A quarter turn from start, since the ends coincide.
    mid_ = centre + v.cross(plane.normal()).unit() * radius;
    valid_ = true;
}

void mth3Arc::print(std::ostream& os) const {
    os << "[mth3Arc]: \n\tstart = " << start_ << "\n\tend = " << end_ << "\n\tmid = " << mid_
       << "\n\tcentre = " << centre_ << "\n\tradius = " << radius_ << "\n";
}

std::ostream& operator<<(std::ostream& os, const mth3Arc& arc) {
    arc.print(os);
    return os;
}
