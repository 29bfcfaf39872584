/*
 * Intersects planes by way of the lines they share, and lines in a plane by a closed formula.
 */
#include "language/objects/geometry/maths/intersections.h"

#include <cmath>

#include "language/objects/geometry/maths/linear_solver.h"

bool intersectPlanes(const D3_Plane& p, const D3_Plane& q, mth3Line& out) {
    out = mth3Line(p, q, mth3Line::Infinite);
    return out.isValid();
}

bool intersectPlanes(const D3_Plane& p, const D3_Plane& q, const D3_Plane& r, D3_Point& out) {
    mth3Line first;
    mth3Line second;
    if (!intersectPlanes(p, q, first) || !intersectPlanes(q, r, second)) return false;
    // Both lines lie in q, so unless parallel they meet in one point, the point common to all
    // three planes.
    std::vector<D3_Point> points;
    if (!intersectLines3(first, second, points)) return false;
    out = points.front();
    return true;
}

bool intersectLines2(const Line2& a, const Line2& b, D2_Point& out) {
    const D2_Vector u1 = a.unitDirection();
    const D2_Vector u2 = b.unitDirection();
    const double s = u1.cross(u2);
    if (std::fabs(s) <= 1e-6) return false;
    const double c = u1.dot(u2);
    const D2_Vector g = b.start() - a.start();
    const double s2 = s * s;
    // The parameters of the lines' nearest points, with s and c the sine and cosine between them.
    // For a from (0, 0) along x and b from (3, -2) along y, t1 = 3 and t2 = 2, and both reach (3,
    // 0); the midpoint evens out rounding.
    const double t1 = (g.dot(u1) - g.dot(u2) * c) / s2;
    const double t2 = (g.dot(u1) * c - g.dot(u2)) / s2;
    out = midpoint(a.start() + u1 * t1, b.start() + u2 * t2);
    return true;
}

