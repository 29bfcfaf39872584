#pragma once
// A planar line of one of four extents: infinite, from start onwards through
// end, from infinity up to end through start, or finite between the two.
#include <iosfwd>

#include "geometry/planar/plane_line_ops.h"

class D2_FLine;

class D2_Line : public PlaneLineOps<D2_Line> {
public:
    // Extent codes, shared with the space line.
    static constexpr int infinite = 0;
    static constexpr int semiWithStart = 1;
    static constexpr int semiWithEnd = 2;
    static constexpr int finite = 3;

    D2_Line() = default;
    // For semiWithEnd the point is the end and start = point - vector;
    // otherwise start = point and end = point + vector.
    D2_Line(const D2_Point& point, const D2_Vector& vector, int type);
    D2_Line(double x1, double y1, double x2, double y2, int type)
        : PlaneLineOps(D2_Point(x1, y1), D2_Point(x2, y2)), type_(type) {}
    D2_Line(const D2_FLine& line, int type);

    int type() const { return type_; }
    void setType(int type) { type_ = type; }
    bool isInfinite() const { return type_ == infinite; }
    bool isSemiWithStart() const { return type_ == semiWithStart; }
    bool isSemiWithEnd() const { return type_ == semiWithEnd; }
    bool isFinite() const { return type_ == finite; }
    bool isSemi() const { return isSemiWithStart() || isSemiWithEnd(); }

    // Longer than the tolerance.
    bool hasLength(double tolerance) const { return length() > tolerance; }
    // Whether parameter t lies within the extent; false for an unknown type.
    bool containsParameter(double t) const;
    bool containsCrossing(double t) const { return containsParameter(t); }
    // The nearest point within the extent; start when degenerate.
    D2_Point closestPoint(const D2_Point& p) const;
    D2_Point closestPoint() const { return closestPoint(D2_Point()); }

    // Exchanges the ends; a half-infinite line keeps its ray.
    void reverse();

    bool operator==(const D2_Line&) const = default;

    // "D2_Line [   line type: " name, then the start and end points.
    void print(std::ostream& os) const;

private:
    int type_ = infinite;
};

std::ostream& operator<<(std::ostream& os, const D2_Line& line);
