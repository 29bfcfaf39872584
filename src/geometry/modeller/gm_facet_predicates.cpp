/*
 * Decides closeness, betweenness and box rejection from dot products and coordinate comparisons,
 * with no square root taken. gm_segments_close finishes with gm_near_point; the others stand
 * alone, and no state is kept between calls.
 */
#include "geometry/modeller/gm_facet_predicates.h"

#include <cmath>

bool gm_near_point(const D3_Point& p, const D3_Point& q, double t) {
    const D3_Vector d = p - q;
    return d.dot(d) <= t * t;
}

bool gm_near_segment(const D3_Point& p, const D3_Point& a, const D3_Point& b, double t) {
    const D3_Vector u = b - a;
    const D3_Vector w = p - a;
    const double uw = u.dot(w);
    const double uu = u.dot(u);
    // Both sides of the distance test are multiplied by uu to avoid a division. With A (0,0,0), B
    // (10,0,0), P (3,0.1,0) and t 0.2, uw is 30, uu is 100, and 4 >= 901 - 900 holds. A
    // zero-length segment gives uw = uu = 0 and answers false.
    return uw > 0.0 && uw < uu && uu * t * t >= uu * w.dot(w) - uw * uw;
}

bool gm_strictly_between(const D3_Point& p, const D3_Point& a, const D3_Point& b) {
    // True for an obtuse angle at P, which may still lie well off the line.
    return (a - p).dot(b - p) < 0.0;
}

bool gm_segments_close(const D3_Point& a, const D3_Point& b, const D3_Point& c, const D3_Point& d, double t,
                       D3_Point& meeting) {
    const D3_Vector d1 = b - a;
    const D3_Vector d2 = d - c;
    const D3_Vector r = a - c;
    const double aa = d1.dot(d1);
    const double ee = d2.dot(d2);
    const double bb = d1.dot(d2);
    const double cc = d1.dot(r);
    const double ff = d2.dot(r);
    const double denominator = aa * ee - bb * bb;
    // Zero for parallel lines or a zero-length segment; the negated form refuses a NaN too.
    if (!(denominator > 0.0)) return false;
    const double s = (bb * ff - cc * ee) / denominator;
    const double u = (aa * ff - bb * cc) / denominator;
    if (!(s > 0.0 && s < 1.0 && u > 0.0 && u < 1.0)) return false;
    const D3_Point on_first = a + d1 * s;
    const D3_Point on_second = c + d2 * u;
    if (!gm_near_point(on_first, on_second, t)) return false;
    meeting = on_first;
    return true;
}

bool gm_segment_outside(const D3_Point& a, const D3_Point& b, const D3_Limits& box) {
    for (int axis = 0; axis < 3; ++axis) {
        const double low = box.minCorner().component(axis);
        const double high = box.maxCorner().component(axis);
        if (a.component(axis) < low && b.component(axis) < low) return true;
        if (a.component(axis) > high && b.component(axis) > high) return true;
    }
    // Not proof of contact: a slanting segment can still pass a corner.
    return false;
}

bool gm_within_box(const D3_Point& p, const D3_Point& centre, double t) {
    return std::abs(p.x() - centre.x()) <= t && std::abs(p.y() - centre.y()) <= t &&
           std::abs(p.z() - centre.z()) <= t;
}
