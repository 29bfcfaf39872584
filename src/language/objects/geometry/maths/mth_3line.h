#pragma once
// A straight line in space: a start, an end and the direction end - start
// (not normalised). The kind (segment, ray or infinite line) is carried for
// the plane lines made from it; the space line itself is always taken as
// infinite. A construction that cannot succeed leaves the line not valid.
// Implemented in mth_3line.cpp.
#include <cstdint>
#include <iosfwd>

#include "geometry/values/d3_point_vector.h"

class D3_Plane;

class mth3Line {
public:
    enum Kind { Segment = 0, Ray = 1, Infinite = 2 };

    mth3Line() = default;
    // Not valid when the ends lie within 0.0001 of each other.
    mth3Line(const D3_Point& start, const D3_Point& end, int kind);
    // Not valid for the zero direction. Inline: the intersections make their
    // lines by the million.
    mth3Line(const D3_Point& start, const D3_Vector& direction, int kind) : kind_(kind) {
        if (direction.isZero()) return;
        start_ = start;
        end_ = start + direction;
        direction_ = direction;
        valid_ = true;
    }
    // The line where the planes meet; only the infinite kind is accepted, and
    // planes closer to parallel than a sine of 0.0001 give no line.
    mth3Line(const D3_Plane& a, const D3_Plane& b, int kind);

    const D3_Point& start() const { return start_; }
    const D3_Point& end() const { return end_; }
    const D3_Vector& direction() const { return direction_; }
    int kind() const { return kind_; }
    bool isValid() const { return valid_; }

    // The foot of the perpendicular from p on the infinite line.
    D3_Point nearestPoint(const D3_Point& p) const;

    void print(std::ostream& os) const;

private:
    D3_Point start_;
    D3_Point end_;
    D3_Vector direction_;
    int32_t kind_ = Segment;
    bool valid_ = false;
};

std::ostream& operator<<(std::ostream& os, const mth3Line& line);
