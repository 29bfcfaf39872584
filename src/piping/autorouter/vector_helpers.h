#pragma once
// The few vector questions the route search, bends, placement and the end
// constraints share: the six signed axes in a fixed cycle, the axis nearest
// a direction, ordering by length, parallels and the part off a plane.
// Implemented in vector_helpers.cpp.
#include <span>

#include "geometry/values/d3_point_vector.h"

namespace krv {

// +X, -X, +Y, -Y, +Z, -Z and round again; anything not exactly an axis gives +X.
D3_Vector nextAxis(const D3_Vector& axis);
// The signed axis with the largest dot product; a tie goes to the earlier
// axis of the cycle, the zero vector to +X.
D3_Vector dominantAxis(const D3_Vector& direction);
bool isAxisAligned(const D3_Vector& direction);
bool isShorter(const D3_Vector& a, const D3_Vector& b);
bool isSameLength(const D3_Vector& a, const D3_Vector& b);
void sortByLength(std::span<D3_Vector> vectors);
// Same or opposite within the router's vector tolerance.
bool isParallel(const D3_Vector& u, const D3_Vector& v);
// The part of d along the unit axis, as a unit vector; the fallback when d
// has none.
D3_Vector offPlaneDirection(const D3_Vector& d, const D3_Vector& axis, const D3_Vector& fallback);

}  // namespace krv
