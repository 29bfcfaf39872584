/*
 * Finds the nearest point by limiting p's parameter along the line to the segment, and prints the
 * ends.
 */
#include "geometry/planar/d2_fline.h"

#include <ostream>

D2_Point D2_FLine::closestPoint(const D2_Point& p) const {
    const double t = parameter(p);
    // DBL_MAX must be caught before the t > 1.0 test, which would return the end.
    if (t == DBL_MAX || t < 0.0) return start();
    if (t > 1.0) return end();
    return pointAt(t);
}

void D2_FLine::print(std::ostream& os) const {
    os << "D2_FLine [\n  start: " << start() << "\n    end: " << end() << "\n]";
}

std::ostream& operator<<(std::ostream& os, const D2_FLine& line) {
    line.print(os);
    return os;
}
