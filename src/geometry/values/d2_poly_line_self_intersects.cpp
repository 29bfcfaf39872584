/*
 * Hands the line to polyLineSelfIntersects, which works out the answer.
 */
#include "geometry/values/d2_poly_line.h"
#include "geometry/values/poly_line_self_intersection.h"

bool D2_PolyLine::selfIntersects() const { return polyLineSelfIntersects(*this); }
