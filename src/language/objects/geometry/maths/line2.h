#pragma once
// A straight line in a plane, in the plane's co-ordinates: a start, an end,
// the direction end - start (worked out on first use) and a kind (segment,
// ray or infinite line) that decides what contains accepts.
// Implemented in line2.cpp.
#include <cstdint>
#include <iosfwd>

#include "geometry/values/d2_point_vector.h"
#include "language/objects/geometry/maths/mth_angle.h"

class mth3Line;
class mthOrientedPlane;

class Line2 {
public:
    Line2() = default;
    // Valid when the ends are more than 1e-6 apart.
    Line2(const D2_Point& start, const D2_Point& end, int kind);
    Line2(const D2_Point& start, const D2_Vector& direction, int kind);
    // Not valid for a length of 1e-6 or less.
    Line2(const D2_Point& start, const mthAngle& angle, double length, int kind);
    Line2(const D2_Point& start, const mthAngle& angle, int kind) : Line2(start, angle, 1.0, kind) {}
    // From the line's start, turned by the rotation from its direction; a
    // segment of length 1.
    Line2(const Line2& line, const mthAngle& rotation);
    // The space line in the plane's co-ordinates; unless noCheck, not valid
    // when either end lies off the plane.
    Line2(const mth3Line& line, const mthOrientedPlane& plane, bool noCheck);

    const D2_Point& start() const { return start_; }
    const D2_Point& end() const { return end_; }
    int kind() const { return kind_; }
    bool isValid() const { return valid_; }

    D2_Vector direction() const;
    // (0, 0) for a line of no length.
    D2_Vector unitDirection() const;
    mthAngle angle() const;

    // Within 1e-6 of the carrier and inside the extent of the kind; a line
    // whose ends coincide contains nothing.
    bool contains(const D2_Point& p) const { return contains(p, kind_); }
    bool contains(const D2_Point& p, int kind) const;
    // The foot on the infinite line.
    D2_Point nearestPoint(const D2_Point& p) const;
    // Positive on the right of the direction of travel.
    double signedDistance(const D2_Point& p) const;
    // 0 right, 1 left, 2 on the line within the tolerance.
    int side(const D2_Point& p, double tolerance) const;
    // How far the other line lies to the left; 0 unless the lines are parallel.
    double parallelDistance(const Line2& other) const;

    void print(std::ostream& os) const;

private:
    void setEnds(const D2_Point& start, const D2_Point& end, int kind);

    D2_Point start_;
    D2_Point end_;
    mutable D2_Vector direction_;
    int32_t kind_ = 0;
    bool valid_ = false;
};

std::ostream& operator<<(std::ostream& os, const Line2& line);
