#pragma once
// Where planes and lines meet, in space and in a plane. Space lines count as
// infinite whatever their kind. Each answers false when there is no single
// answer and leaves its output as far as it was written.
// Implemented in intersections.cpp.
#include <array>
#include <cmath>
#include <vector>

#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"
#include "language/objects/geometry/maths/line2.h"
#include "language/objects/geometry/maths/linear_solver.h"
#include "language/objects/geometry/maths/mth_3line.h"

bool intersectPlanes(const D3_Plane& p, const D3_Plane& q, mth3Line& out);
bool intersectPlanes(const D3_Plane& p, const D3_Plane& q, const D3_Plane& r, D3_Point& out);
// False for a line parallel to the plane within 1e-6. Inline, so that a
// caller's plane and line stay in registers.
inline bool intersectPlaneLine(const D3_Plane& plane, const mth3Line& line, D3_Point& out) {
    const D3_Vector& n = plane.normal();
    const double along = n.dot(line.direction());
    // Both tests in one branch: the product is harmless for a line that is
    // not valid, and answers nothing then.
    if (!line.isValid() | (std::fabs(along) <= 1e-6)) return false;
    out = line.start() - line.direction() * ((n.dot(line.start().asVector()) + plane.d()) / along);
    return true;
}
// Both lines infinite; false when they are parallel.
bool intersectLines2(const Line2& a, const Line2& b, D2_Point& out);
// The meeting point, or the nearest points of skew lines (this line's
// first); false for parallel lines. Inline, so that a caller's lines stay in
// registers.
inline bool intersectLines3(const mth3Line& a, const mth3Line& b, std::vector<D3_Point>& out) {
    out.clear();
    if (!a.isValid() || !b.isValid()) return false;
    const D3_Vector& da = a.direction();
    const D3_Vector& db = b.direction();
    if (std::fabs(1.0 - da.unit().dot(db.unit())) <= 1e-6) return false;
    const D3_Vector m = b.start() - a.start();
    const std::array<std::array<double, 2>, 2> system = {{{da.dot(da), -da.dot(db)}, {da.dot(db), -db.dot(db)}}};
    std::array<double, 2> tu{};
    int singular = 0;
    if (!solveLinear<2>(system, {m.dot(da), m.dot(db)}, tu, singular)) return false;
    const D3_Point p1 = a.start() + da * tu[0];
    const D3_Point p2 = b.start() + db * tu[1];
    if (p1.distance(p2) <= 1e-6) {
        out.push_back(midpoint(p1, p2));
    } else {
        out.push_back(p1);
        out.push_back(p2);
    }
    return true;
}
