#pragma once
// A plane with the transform that carries the XY plane at the origin onto it
// (the origin to the plane's foot point, +Z to its normal) and the inverse,
// which carries points of the plane into the XY plane.
#include <iosfwd>

#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_transform.h"

class D3_PlaneTransform {
public:
    // Copies the plane and computes both transforms (see compute).
    explicit D3_PlaneTransform(const D3_Plane& plane);

    // Builds both transforms from the plane; false when the plane has no
    // normal (both then stay as they were) or the inverse cannot be made.
    bool compute();

    const D3_Plane& plane() const { return plane_; }
    const D3_Transform& toPlane() const { return to_plane_; }
    const D3_Transform& fromPlane() const { return from_plane_; }

    // "D3_PlaneTransform[", then the plane, toPlane and fromPlane, each on a
    // line of its own, and "]" on the last.
    void print(std::ostream& os) const;

private:
    D3_Plane plane_;
    D3_Transform to_plane_;
    D3_Transform from_plane_;
};

std::ostream& operator<<(std::ostream& os, const D3_PlaneTransform& t);
