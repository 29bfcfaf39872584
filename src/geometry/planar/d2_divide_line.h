#pragma once
// An oriented line dividing the plane: the points p with
// normal . p + distance = 0. A section keeps the side where that value is at
// most 0.
#include <iosfwd>

#include "geometry/values/d2_point_vector.h"

class D2_DivideLine {
public:
    // Through point, normal along vector (zero for a zero vector).
    D2_DivideLine(const D2_Vector& vector, const D2_Point& point);
    // Normal along vector, at the given distance.
    D2_DivideLine(const D2_Vector& vector, double distance);

    const D2_Vector& normal() const { return normal_; }
    double distance() const { return distance_; }

    double value(const D2_Point& p) const { return normal_.x() * p.x() + normal_.y() * p.y() + distance_; }
    // +1 beyond tolerance on the normal's side, -1 beyond it on the other, else 0.
    int side(const D2_Point& p, double tolerance) const;

    // "D2_DivideLine[" normal " " distance "]".
    void print(std::ostream& os) const;

private:
    D2_Vector normal_;
    double distance_ = 0.0;
};

std::ostream& operator<<(std::ostream& os, const D2_DivideLine& line);
