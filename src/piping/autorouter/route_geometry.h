#pragma once
// The router's tolerances on vectors and numbers, shared by the constraints,
// the sub-route search and the placement: components below 0.001 count as
// zero in a vector, numbers below 0.00001 on their own.
// Implemented in route_geometry.cpp.
#include "geometry/values/d3_point_vector.h"

namespace krv {

bool rr_isZeroVector(const D3_Vector& v);
bool rr_vectorsEqual(const D3_Vector& a, const D3_Vector& b);
bool rr_pointsEqual(const D3_Point& p, const D3_Point& q);
bool rr_isZero(double x);
double rr_min(double a, double b);
double rr_max(double a, double b);
double rr_min5(double a, double b, double c, double d, double e);
double rr_max5(double a, double b, double c, double d, double e);
// The axis-aligned part of v's strictly dominant component; the zero vector,
// after a debug line, when no component dominates.
D3_Vector rr_getOrthogonalVector(const D3_Vector& v);
// v with each component's sign turned where it opposes the reference's.
D3_Vector rr_alignSigns(const D3_Vector& v, const D3_Vector& reference);

}  // namespace krv
