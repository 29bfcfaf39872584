#pragma once
// An infinite plane: the points p with normal . p + d = 0. The normal is made
// a unit vector whenever it is set, so that normal . p + d is the signed
// distance of p, positive on the side the normal points to. The default plane
// has a zero normal: every point lies in it and no line cuts it.
#include <iosfwd>

#include "geometry/values/d3_point_vector.h"

class D3_Plane {
public:
    D3_Plane() = default;
    // The plane through point across normal.
    D3_Plane(const D3_Vector& normal, const D3_Point& point) { set(normal, point); }

    void set(const D3_Vector& normal, const D3_Point& point) {
        normal_ = normal.unit();
        d_ = -normal_.dot(point.asVector());
    }
    void set(const D3_Vector& normal, double d) {
        normal_ = normal.unit();
        d_ = d;
    }

    const D3_Vector& normal() const { return normal_; }
    double d() const { return d_; }

    double distance(const D3_Point& p) const { return normal_.dot(p.asVector()) + d_; }

    // Where the line through p along direction meets the plane; false, with
    // result untouched, when the line is parallel to the plane (or lies in it).
    bool intersect(const D3_Point& p, const D3_Vector& direction, D3_Point& result) const;

    // "D3_Plane[", the normal's print form, " ", d and "]".
    void print(std::ostream& os) const;

private:
    D3_Vector normal_;
    double d_ = 0.0;
};

std::ostream& operator<<(std::ostream& os, const D3_Plane& plane);
