#pragma once
// The vertical-ray tests on which every decision of the polygon-set
// operations rests. Winding numbers, crossing counts and crossing points all
// come from these few comparisons, so two sets always agree on which side of
// each other a point lies, with no tolerance. Header-only: they run in the
// innermost loops of the booleans.
#include "geometry/values/d2_point_vector.h"

namespace krv::planar {

// The point where a linear quantity g passes zero between l (g = gl <= 0) and
// u (g = gu > 0), computed from the end nearer the zero.
inline D2_Point interpolate_zero(const D2_Point& l, double gl, const D2_Point& u, double gu) {
    const double dx = l.x() - u.x();
    const double dy = l.y() - u.y();
    const double span = gu - gl;
    if (-gl > gu) {
        return {u.x() + dx * gu / span, u.y() + dy * gu / span};
    }
    return {l.x() + dx * gl / span, l.y() + dy * gl / span};
}

// Height at x of the side between u (gu > 0) and l (gl <= 0), where g is the
// signed offset in x from the vertical through x.
inline double height_between(const D2_Point& l, double gl, const D2_Point& u, double gu) {
    const double dy = l.y() - u.y();
    const double span = gu - gl;
    return -gl > gu ? u.y() + dy * gu / span : l.y() + dy * gl / span;
}

// Upward test of p against the side a -> b: s = [a.x > p.x] - [b.x > p.x].
// When s is not 0, y receives the side's height at p.x. The side crosses the
// upward ray from p when s != 0 and y > p.y, counting s.
inline int upward_test(const D2_Point& p, const D2_Point& a, const D2_Point& b, double& y) {
    const bool a_right = a.x() > p.x();
    const bool b_right = b.x() > p.x();
    const int s = static_cast<int>(a_right) - static_cast<int>(b_right);
    if (s > 0) {
        y = height_between(b, b.x() - p.x(), a, a.x() - p.x());
    } else if (s < 0) {
        y = height_between(a, a.x() - p.x(), b, b.x() - p.x());
    }
    return s;
}

// Downward test of p against a -> b: s = [p.x > a.x] - [p.x > b.x], the
// other half-open rule. The side crosses the downward ray when s != 0 and
// y < p.y, counting s.
inline int downward_test(const D2_Point& p, const D2_Point& a, const D2_Point& b, double& y) {
    const bool a_left = p.x() > a.x();
    const bool b_left = p.x() > b.x();
    const int s = static_cast<int>(a_left) - static_cast<int>(b_left);
    if (s > 0) {
        y = height_between(b, p.x() - b.x(), a, p.x() - a.x());
    } else if (s < 0) {
        y = height_between(a, p.x() - a.x(), b, p.x() - b.x());
    }
    return s;
}

// The contribution of the side a -> b to the winding number of p, by the
// upward ray.
inline int upward_count(const D2_Point& p, const D2_Point& a, const D2_Point& b) {
    double y = 0.0;
    const int s = upward_test(p, a, b, y);
    return s != 0 && y - p.y() > 0.0 ? s : 0;
}

// The same by the downward ray.
inline int downward_count(const D2_Point& p, const D2_Point& a, const D2_Point& b) {
    double y = 0.0;
    const int s = downward_test(p, a, b, y);
    return s != 0 && p.y() - y > 0.0 ? s : 0;
}

// How side q1 -> q2 crosses side p1 -> p2: +1 when it passes from the right of
// p to its left, -1 the other way, 0 when they do not cross. For a crossing,
// at receives the point on p where the height of q minus that of p passes 0.
inline int segment_crossing(const D2_Point& p1, const D2_Point& p2, const D2_Point& q1, const D2_Point& q2,
                            D2_Point& at) {
    // Every gap is the height of q minus that of p at one x, and every point
    // recorded lies on p. Both records start on p1 so that nothing unset is
    // read when non-finite input leaves one of them unrecorded.
    D2_Point low = p1;
    double low_gap = 0.0;
    D2_Point up = p1;
    double up_gap = 0.0;
    int count = 0;
    auto note = [&](const D2_Point& point, double gap, int s) {
        if (gap <= 0.0) {
            low = point;
            low_gap = gap;
        } else {
            count += s;
            up = point;
            up_gap = gap;
        }
    };
    double y = 0.0;
    if (const int s = upward_test(p1, q1, q2, y); s != 0) {
        note(p1, y - p1.y(), s);
    }
    if (const int s = upward_test(p2, q1, q2, y); s != 0) {
        note(p2, y - p2.y(), -s);
    }
    if (const int s = downward_test(q1, p1, p2, y); s != 0) {
        note(D2_Point(q1.x(), y), q1.y() - y, -s);
    }
    if (const int s = downward_test(q2, p1, p2, y); s != 0) {
        note(D2_Point(q2.x(), y), q2.y() - y, s);
    }
    if (count != 0) {
        at = interpolate_zero(low, low_gap, up, up_gap);
    }
    return count;
}

}  // namespace krv::planar
