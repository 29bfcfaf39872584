#pragma once
// Where planes and lines meet, in space and in a plane. Space lines count as
// infinite whatever their kind. Each answers false when there is no single
// answer and leaves its output as far as it was written.
// Implemented in intersections.cpp.
#include <vector>

#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"
#include "language/objects/geometry/maths/line2.h"
#include "language/objects/geometry/maths/mth_3line.h"

bool intersectPlanes(const D3_Plane& p, const D3_Plane& q, mth3Line& out);
bool intersectPlanes(const D3_Plane& p, const D3_Plane& q, const D3_Plane& r, D3_Point& out);
// False for a line parallel to the plane within 1e-6.
bool intersectPlaneLine(const D3_Plane& plane, const mth3Line& line, D3_Point& out);
// Both lines infinite; false when they are parallel.
bool intersectLines2(const Line2& a, const Line2& b, D2_Point& out);
// The meeting point, or the nearest points of skew lines (this line's
// first); false for parallel lines.
bool intersectLines3(const mth3Line& a, const mth3Line& b, std::vector<D3_Point>& out);
