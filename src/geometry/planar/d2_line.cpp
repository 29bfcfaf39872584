/*
 * Gives a line its extent on top of the start, end and parameter arithmetic of PlaneLineOps. The
 * type code decides which parameters belong to the line, and the line_extent functions interpret
 * it for both containment and nearest points.
 */
#include "geometry/planar/d2_line.h"

#include <ostream>

#include "geometry/planar/d2_fline.h"
#include "geometry/planar/line_extent.h"

// The vector points from start to end for each type: with semiWithEnd, point (5, 0) and vector (2,
// 0) give start (3, 0) and end (5, 0).
D2_Line::D2_Line(const D2_Point& point, const D2_Vector& vector, int type)
    : PlaneLineOps(type == semiWithEnd ? point - vector : point, type == semiWithEnd ? point : point + vector),
      type_(type) {}

D2_Line::D2_Line(const D2_FLine& line, int type) : PlaneLineOps(line.start(), line.end()), type_(type) {}

bool D2_Line::containsParameter(double t) const { return line_extent_contains(type_, t); }

D2_Point D2_Line::closestPoint(const D2_Point& p) const {
    const double t = parameter(p);
    // DBL_MAX marks a degenerate line, which has no usable parameter for pointAt.
    if (t == DBL_MAX) return start();
    switch (line_extent_nearest(type_, t)) {
        case LineExtentPlace::start:
            return start();
        case LineExtentPlace::end:
            return end();
        case LineExtentPlace::within:
            break;
    }
    return pointAt(t);
}

void D2_Line::reverse() {
    exchangeEnds();
    // Swapping the ends alone would turn the ray round, so the code swaps too; infinite and finite
    // read the same either way.
    if (type_ == semiWithStart) {
        type_ = semiWithEnd;
    } else if (type_ == semiWithEnd) {
        type_ = semiWithStart;
    }
}

void D2_Line::print(std::ostream& os) const {
    static constexpr const char* kTypeNames[] = {"infinite", "semiWithStart", "semiWithEnd", "finite"};
    // setType takes any int, so the range is tested before indexing; an unknown type prints a
    // blank.
    os << "D2_Line [   line type: " << (type_ >= infinite && type_ <= finite ? kTypeNames[type_] : " ")
       << "\n          start point: (" << start().x() << "," << start().y() << ")\n            end point: ("
       << end().x() << "," << end().y() << ") ]";
}

std::ostream& operator<<(std::ostream& os, const D2_Line& line) {
    line.print(os);
    return os;
}
