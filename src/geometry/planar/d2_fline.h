#pragma once
// A planar segment: always the finite piece between its two points.
#include <iosfwd>

#include "geometry/planar/plane_line_ops.h"
#include "geometry/values/d2_limits.h"

class D2_FLine : public PlaneLineOps<D2_FLine> {
public:
    // (0, 0) to (0, 0).
    D2_FLine() = default;
    D2_FLine(const D2_Point& start, const D2_Point& end) : PlaneLineOps(start, end) {}
    D2_FLine(double x1, double y1, double x2, double y2) : PlaneLineOps(D2_Point(x1, y1), D2_Point(x2, y2)) {}

    // A segment of exactly the tolerance's length counts as having length.
    bool hasLength(double tolerance) const { return length() >= tolerance; }
    // The box spanned by the ends.
    D2_Limits limits() const { return D2_Limits(start(), end()); }
    // The nearest point of the segment; start when degenerate.
    D2_Point closestPoint(const D2_Point& p) const;
    D2_Point closestPoint() const { return closestPoint(D2_Point()); }
    // A crossing counts strictly between the ends.
    bool containsCrossing(double t) const { return t > 0.0 && t < 1.0; }

    void reverse() { exchangeEnds(); }

    bool operator==(const D2_FLine&) const = default;

    // "D2_FLine [", "  start: " point, "    end: " point, "]", one a line.
    void print(std::ostream& os) const;
};

std::ostream& operator<<(std::ostream& os, const D2_FLine& line);
