/*
 * Computes lengths, distances, moved ends, parallels, overlaps and unions of lines given by their
 * two end points. Most of the functions build on the unit direction from start to end, so the ends
 * must be distinct, and many treat the line as running on past them. Overlap and union first
 * express the second line as parameters along the first and then compare plain numbers. Nothing is
 * kept between calls. A function that returns false may or may not have raised an error, so
 * callers need to know which case they have.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/maths/intersections.h"
#include "language/objects/geometry/maths/orientation_angles.h"
#include "language/objects/geometry/objects/geometry_algorithms.h"

namespace krv {
namespace {

// One absolute tolerance serves both lengths and the sines that come from crossing unit vectors.
// It does not scale with the size of the geometry.
bool within(double value) { return std::fabs(value) <= 1e-6; }

// The second line's ends projected on the first, with their parameters
// along it (0 at S1, 1 at E1); false when the lines are not parallel or a
// projection fails, each with its error.
struct Projection {
    D3_Point p2;
    D3_Point q2;
    double x = 0.0;
    double c = 0.0;
};

bool project_second(const D3_Point& s1, const D3_Point& e1, const D3_Point& s2, const D3_Point& e2, Projection& out) {
    const D3_Vector u1 = (e1 - s1).unit();
    const D3_Vector u2 = (e2 - s2).unit();
    // The cross product of two unit vectors has the sine of their angle as its length, so lines
    // running in opposite directions pass as parallel too.
    if (!within(u1.cross(u2).length())) {
        geo_raise_error(2, 872, true);
        return false;
    }
    // Crossing twice with u1 leaves the part of s2 - s1 square to the first line, and the minus
    // turns it back towards that line. With s1 at the origin, u1 along x and s2 at (2, 3, 0), v is
    // (0, -1, 0).
    const D3_Vector v = -(u1.cross(s2 - s1).cross(u1)).unit();
    // A v without length means there is no sideways offset to remove, so the second line's ends
    // serve as their own projections.
    if (within(v.length())) {
        out.p2 = s2;
        out.q2 = e2;
    } else {
        const mth3Line first(s1, u1, mth3Line::Segment);
        if (!geo_nearest_point_of_lines(first, mth3Line(s2, v, mth3Line::Segment), out.p2) ||
            !geo_nearest_point_of_lines(first, mth3Line(e2, v, mth3Line::Segment), out.q2)) {
            geo_raise_error(2, 870, true);
            return false;
        }
    }
    const double length = (e1 - s1).length();
    // Distance times cosine is the signed distance along u1, here divided by the first line's
    // length. On a line of length 10, a point 5 before s1 gets -0.5 and one 15 beyond it gets 1.5.
    const auto parameter = [&](const D3_Point& p) { return (p - s1).length() * (p - s1).unit().dot(u1) / length; };
    out.x = parameter(out.p2);
    out.c = parameter(out.q2);
    return true;
}

}  // namespace

D3_Vector geo_line_direction(const D3_Point& s, const D3_Point& e) { return (e - s).unit(); }

// Keeps the start and the length only if d is a unit vector; a d of length 2 would double the
// line.
D3_Point geo_line_redirect(const D3_Point& s, const D3_Point& e, const D3_Vector& d) {
    return s + d * (e - s).length();
}

// Measures the distance from the unbounded line, so a point past either end also passes.
bool geo_line_contains(const D3_Point& s, const D3_Point& e, const D3_Point& p) {
    return within(geo_line_direction(s, e).cross(p - s).length());
}

// The distances from the foot of p to both ends add up to the length only when the foot lies
// between them. For ends at 0 and 10, p at 4 gives 4 + 6 - 10 = 0 and passes; p at 12 gives 12 + 2
// - 10 = 4 and fails.
bool geo_line_projects_onto(const D3_Point& s, const D3_Point& e, const D3_Point& p) {
    const D3_Vector u = geo_line_direction(s, e);
    const double a = u.dot(p - s);
    const double b = (-u).dot(p - e);
    return within(std::fabs(a) + std::fabs(b) - (e - s).length());
}

// The foot of the perpendicular is not limited to the segment and may lie beyond s or e.
D3_Point geo_line_nearest_point(const D3_Point& s, const D3_Point& e, const D3_Point& p) {
    const D3_Vector u = geo_line_direction(s, e);
    return s + u * u.dot(p - s);
}

D3_Point geo_line_point_at(const D3_Point& s, const D3_Point& e, double t) { return s + (e - s) * t; }

double geo_line_length(const D3_Point& s, const D3_Point& e) { return (e - s).length(); }

double geo_line_line_distance(const D3_Point& s1, const D3_Point& e1, const D3_Point& s2, const D3_Point& e2) {
    const D3_Vector u1 = geo_line_direction(s1, e1);
    const D3_Vector n = u1.cross(geo_line_direction(s2, e2));
    const D3_Vector w = s2 - s1;
    // Parallel lines have no common normal to measure along, and dividing by its length would
    // fail, so the distance is taken square to the first line instead.
    if (within(n.length())) return w.cross(u1).length();
    return std::fabs(w.dot(n)) / n.length();
}

double geo_line_point_distance(const D3_Point& s, const D3_Point& e, const D3_Point& p) {
    return geo_line_direction(s, e).cross(p - s).length();
}

std::vector<double>& geo_line_normal_angles(std::vector<double>& out, const D3_Point& s, const D3_Point& e) {
    orientationOfDirection(geo_line_direction(s, e), out);
    return out;
}

// The start stays fixed and e only supplies the direction; a negative a puts the new end on the
// other side of s.
D3_Point geo_line_set_length_end(const D3_Point& s, const D3_Point& e, double a) {
    return s + geo_line_direction(s, e) * a;
}

D3_Point geo_line_set_length_start(const D3_Point& s, const D3_Point& e, double a) {
    return e - geo_line_direction(s, e) * a;
}

// Swings the line about s to point at p but keeps its length, so the result is generally not p
// itself.
D3_Point geo_line_towards(const D3_Point& s, const D3_Point& e, const D3_Point& p) {
    return s + (p - s).unit() * (e - s).length();
}

D3_Point geo_line_extend_start(const D3_Point& s, const D3_Point& e, double a) {
    return s - geo_line_direction(s, e) * a;
}

D3_Point geo_line_extend_end(const D3_Point& s, const D3_Point& e, double a) {
    return e + geo_line_direction(s, e) * a;
}

// Moves both ends by the same step square to the line, so length and direction stay. For (0, 0, 0)
// to (10, 0, 0) and p at (4, 3, 0), h is 3 and the result runs from (0, 3, 0) to (10, 3, 0).
mth3Line geo_line_parallel_through(const D3_Point& s, const D3_Point& e, const D3_Point& p) {
    const D3_Vector u = geo_line_direction(s, e);
    const double h = u.cross(p - s).length();
    const D3_Vector v = u.cross((p - s).unit()).cross(u).unit();
    return mth3Line(s + v * h, e + v * h, mth3Line::Segment);
}

mth3Line geo_line_offset(const D3_Point& s, const D3_Point& e, const D3_Vector& d, double a) {
    return mth3Line(s + d * a, e + d * a, mth3Line::Segment);
}

// The result lies on the first line. False comes with an error if the projection failed, but
// without one if the lines merely share no stretch.
bool geo_line_overlap(const D3_Point& s1, const D3_Point& e1, const D3_Point& s2, const D3_Point& e2, mth3Line& out) {
    Projection pr;
    if (!project_second(s1, e1, s2, e2, pr)) return false;
    const double x = pr.x;
    const double c = pr.c;
    const auto in = [](double t) { return t >= 0.0 && t <= 1.0; };
    // The open test keeps lines that only touch at an end out of the partial cases: x = 1 with c =
    // 1.5 falls through to false. With x = 0.5 and c = 1.5 the overlap runs from p2 to e1.
    const auto inside = [](double t) { return t > 0.0 && t < 1.0; };
    if (in(x) && in(c)) {
        out = mth3Line(pr.p2, pr.q2, mth3Line::Segment);
    } else if (x < 0.0 && inside(c)) {
        out = mth3Line(s1, pr.q2, mth3Line::Segment);
    } else if (x > 1.0 && inside(c)) {
        out = mth3Line(pr.q2, e1, mth3Line::Segment);
    } else if (inside(x) && c < 0.0) {
        out = mth3Line(s1, pr.p2, mth3Line::Segment);
    } else if (inside(x) && c > 1.0) {
        out = mth3Line(pr.p2, e1, mth3Line::Segment);
    } else if ((x <= 0.0 && c >= 1.0) || (c <= 0.0 && x >= 1.0)) {
        // The second line covers the whole first line, in either direction.
        out = mth3Line(s1, e1, mth3Line::Segment);
    } else {
        return false;
    }
    return out.isValid();
}

// Takes the lowest and highest of the four parameters, so a gap between the lines is bridged.
// Parameters 0, 1, -0.5 and 0.4 give a line from p2 to e1. On a tie the earlier candidate stays,
// which prefers the first line's own ends.
bool geo_line_union(const D3_Point& s1, const D3_Point& e1, const D3_Point& s2, const D3_Point& e2, mth3Line& out) {
    Projection pr;
    if (!project_second(s1, e1, s2, e2, pr)) return false;
    const std::array<std::pair<double, D3_Point>, 4> candidates{
        {{0.0, s1}, {1.0, e1}, {pr.x, pr.p2}, {pr.c, pr.q2}}};
    std::size_t first = 0;
    std::size_t last = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        if (candidates[i].first < candidates[first].first) first = i;
        if (candidates[i].first > candidates[last].first) last = i;
    }
    out = mth3Line(candidates[first].second, candidates[last].second, mth3Line::Segment);
    return out.isValid();
}

// The meeting point replaces the start and e is kept; out is not written on failure.
bool geo_line_extend_start_to_plane(const D3_Point& s, const D3_Point& e, const mthOrientedPlane& plane, mth3Line& out) {
    D3_Point meet;
    if (!intersectPlaneLine(plane.plane(), mth3Line(s, e, mth3Line::Segment), meet)) {
        geo_raise_error(2, 873, true);
        return false;
    }
    out = mth3Line(meet, e, mth3Line::Segment);
    return true;
}

bool geo_line_extend_end_to_plane(const D3_Point& s, const D3_Point& e, const mthOrientedPlane& plane, mth3Line& out) {
    D3_Point meet;
    if (!intersectPlaneLine(plane.plane(), mth3Line(s, e, mth3Line::Segment), meet)) {
        geo_raise_error(2, 873, true);
        return false;
    }
    out = mth3Line(s, meet, mth3Line::Segment);
    return true;
}

bool geo_nearest_point_of_lines(const mth3Line& a, const mth3Line& b, D3_Point& out) {
    std::vector<D3_Point> points;
    if (!intersectLines3(a, b, points)) return false;
    // Two points are the nearest ones on either line, and their midpoint lies on neither when the
    // lines pass each other at a distance. Success must have filled at least one point.
    out = points.size() == 1 ? points[0] : midpoint(points[0], points[1]);
    return true;
}

// After a failure the error is raised and a default-constructed point still comes back, so the
// result alone does not show whether the lines met.
D3_Point geo_line_line_nearest(const D3_Point& s1, const D3_Point& e1, const D3_Point& s2, const D3_Point& e2) {
    D3_Point out;
    if (!geo_nearest_point_of_lines(mth3Line(s1, e1, mth3Line::Segment), mth3Line(s2, e2, mth3Line::Segment), out)) {
        geo_raise_error(2, 870, true);
    }
    return out;
}

}  // namespace krv
