#pragma once
// The three rotation angles (degrees, about X, then Y, then Z) that turn the
// world frame into a given frame: the inverse of
// mthOrientedPlane::setOrientation. Implemented in orientation_angles.cpp.
#include <vector>

#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"

// The rows of axes are the frame's X, Y and Z axes; false unless they are
// orthonormal within 0.01. Appends alpha, beta and gamma.
bool orientationAngles(const D3_Matrix& axes, std::vector<double>& out);
// A frame whose Z axis is the direction, its X axis across world X (or world
// Y when the direction runs along X).
bool orientationOfDirection(const D3_Vector& z, std::vector<double>& out);
// False unless the directions are at right angles within 1e-6.
bool orientationOfAxes(const D3_Vector& z, const D3_Vector& x, std::vector<double>& out);
