#pragma once
// The few vector questions the route search, bends, placement and the end
// constraints share: the six signed axes in a fixed cycle, the axis nearest
// a direction, ordering by length.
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

}  // namespace krv
