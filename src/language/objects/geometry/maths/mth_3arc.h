#pragma once
// An arc in space fixed by its ends and a point on it, with the centre, the
// radius and the arc's middle point worked out at construction.
// Implemented in mth_3arc.cpp.
#include <iosfwd>

#include "geometry/values/d3_point_vector.h"

class D3_Plane;

class mth3Arc {
public:
    mth3Arc() = default;
    // Not valid for three points in a line.
    mth3Arc(const D3_Point& start, const D3_Point& end, const D3_Point& onArc);
    // The full circle about the centre through start, in the plane.
    mth3Arc(const D3_Point& centre, const D3_Point& start, const D3_Plane& plane);

    const D3_Point& start() const { return start_; }
    const D3_Point& end() const { return end_; }
    const D3_Point& centre() const { return centre_; }
    const D3_Point& mid() const { return mid_; }
    double radius() const { return radius_; }
    bool isValid() const { return valid_; }

    void print(std::ostream& os) const;

private:
    D3_Point start_;
    D3_Point end_;
    D3_Point centre_;
    D3_Point mid_;
    double radius_ = 0.0;
    bool valid_ = false;
};

std::ostream& operator<<(std::ostream& os, const mth3Arc& arc);
