#pragma once
// A plane with an origin and two axes in it: the frame in whose co-ordinates
// the plane lines and arcs of the geometry objects are held. Plane
// co-ordinates are the components along the x and y axes from the origin.
// Implemented in mth_oriented_plane.cpp.
#include <array>
#include <iosfwd>

#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"

class mthOrientedPlane {
public:
    // The world frame.
    mthOrientedPlane() = default;
    // The x direction fixes the x axis; the y direction only chooses the side
    // of the normal. Not valid for a zero or a parallel pair of directions.
    mthOrientedPlane(const D3_Point& origin, const D3_Vector& x, const D3_Vector& y);
    // Rotated from the world frame by the angles in degrees about X, then Y,
    // then Z.
    mthOrientedPlane(const D3_Point& origin, double alpha, double beta, double gamma);

    void setOrigin(const D3_Point& origin) { origin_ = origin; }
    void setOrientation(double alpha, double beta, double gamma);

    const D3_Point& origin() const { return origin_; }
    const D3_Vector& xAxis() const { return xAxis_; }
    const D3_Vector& yAxis() const { return yAxis_; }
    const D3_Vector& normal() const { return normal_; }
    std::array<D3_Vector, 3> axes() const { return {xAxis_, yAxis_, normal_}; }
    bool isValid() const { return valid_; }

    // world = R p + origin, with the axes as the columns of R.
    D3_Transform transform() const;
    D3_Plane plane() const { return D3_Plane(normal_, origin_); }

    D2_Point to2D(const D3_Point& p) const {
        const D3_Vector v = p - origin_;
        return {xAxis_.dot(v), yAxis_.dot(v)};
    }
    D3_Point to3D(const D2_Point& q) const { return origin_ + xAxis_ * q.x() + yAxis_ * q.y(); }
    // The foot of the perpendicular from p on the plane.
    D3_Point project(const D3_Point& p) const { return to3D(to2D(p)); }
    // Strictly nearer the plane than 1e-6.
    bool contains(const D3_Point& p) const;

    void print(std::ostream& os) const;

private:
    D3_Point origin_;
    D3_Vector xAxis_ = D3_XAxis;
    D3_Vector yAxis_ = D3_YAxis;
    D3_Vector normal_ = D3_ZAxis;
    bool valid_ = true;
};

std::ostream& operator<<(std::ostream& os, const mthOrientedPlane& plane);
