/*
 * Decides by brute force whether two triangle meshes clash, as a plain reference to compare a
 * faster query with. Every triangle of one mesh is tried against every triangle of the other, and
 * only when no pair meets is a vertex of each tested for lying inside the other. A pair is settled
 * by the signed distances of each triangle from the other's plane, then by overlapping intervals
 * on the line where the planes cross, or in 2-D when the triangles are coplanar. Comparisons are
 * exact, with no tolerance, and touching counts as meeting.
 */
#include "triangle_pairs.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace clash_bench {
namespace {

Vec sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// 2-D helpers of the coplanar case, on the two axes kept.
struct P2 {
    double x, y;
};
// Twice the signed area of a, b, c: positive when they turn anticlockwise, zero when they are in
// line.
double orient(const P2& a, const P2& b, const P2& c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
// Only a box test, so it is right only for a p already known to be in line with a and b;
// segments_meet calls it just where orient gave 0.
bool on_segment(const P2& a, const P2& b, const P2& p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}
bool segments_meet(const P2& a, const P2& b, const P2& c, const P2& d) {
    const double o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
    // A proper crossing has the ends of each segment strictly on opposite sides of the other. The
    // line after it handles touching ends and collinear overlap.
    if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0))) return true;
    return (o1 == 0 && on_segment(a, b, c)) || (o2 == 0 && on_segment(a, b, d)) || (o3 == 0 && on_segment(c, d, a)) ||
           (o4 == 0 && on_segment(c, d, b));
}
// Works for either winding: p is outside only if it is left of one edge and right of another. A
// zero is neither, so points on the border count as inside.
bool point_in_triangle(const P2& p, const P2& a, const P2& b, const P2& c) {
    const double d1 = orient(a, b, p), d2 = orient(b, c, p), d3 = orient(c, a, p);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

bool coplanar_meet(const Vec& n, const Triangle& t, const Triangle& u) {
    // Drop the axis the normal is most along.
    std::size_t dropped = 0;
    if (std::fabs(n[1]) > std::fabs(n[dropped])) dropped = 1;
    if (std::fabs(n[2]) > std::fabs(n[dropped])) dropped = 2;
    // Keeps the two other axes: dropping 0 leaves 1 and 2, dropping 1 leaves 0 and 2, dropping 2
    // leaves 0 and 1. Dropping the largest component of the normal keeps the flattened triangle
    // from collapsing to a line.
    const std::size_t i0 = dropped == 0 ? 1 : 0;
    const std::size_t i1 = dropped == 2 ? 1 : 2;
    const auto flat = [&](const Vec& v) { return P2{v[i0], v[i1]}; };
    std::array<P2, 3> p{flat(t[0]), flat(t[1]), flat(t[2])};
    std::array<P2, 3> q{flat(u[0]), flat(u[1]), flat(u[2])};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (segments_meet(p[static_cast<std::size_t>(i)], p[static_cast<std::size_t>((i + 1) % 3)],
                              q[static_cast<std::size_t>(j)], q[static_cast<std::size_t>((j + 1) % 3)]))
                return true;
        }
    }
    // With no edges meeting, either one triangle holds the other whole or they are apart, so one
    // corner of each is enough.
    return point_in_triangle(p[0], q[0], q[1], q[2]) || point_in_triangle(q[0], p[0], p[1], p[2]);
}

// The interval of the line of the two planes that a triangle covers, from
// its vertices' projections vv on that line and their distances d from the
// other plane. False when the triangle lies in the other plane.
bool interval(const std::array<double, 3>& vv, const std::array<double, 3>& d, double& lo, double& hi) {
    // Vertex i is the one alone on its side, and the ends are where its two edges cross the plane.
    // With vv 0 and 4 and distances 1 and -3, the crossing is 0 + 4 * 1 / (1 + 3) = 1.
    const auto cut = [&](int i, int j, int k) {
        const auto I = static_cast<std::size_t>(i), J = static_cast<std::size_t>(j), K = static_cast<std::size_t>(k);
        lo = vv[I] + (vv[J] - vv[I]) * d[I] / (d[I] - d[J]);
        hi = vv[I] + (vv[K] - vv[I]) * d[I] / (d[I] - d[K]);
        if (lo > hi) std::swap(lo, hi);
    };
    // Finds the lone vertex from a pair on the same side, or failing that from a vertex off the
    // plane. The order keeps both divisors in cut from being zero, provided the caller has already
    // rejected triangles lying strictly on one side.
    if (d[0] * d[1] > 0) cut(2, 0, 1);
    else if (d[0] * d[2] > 0) cut(1, 0, 2);
    else if (d[1] * d[2] > 0 || d[0] != 0) cut(0, 1, 2);
    else if (d[1] != 0) cut(1, 0, 2);
    else if (d[2] != 0) cut(2, 0, 1);
    else return false;
    return true;
}

}  // namespace

bool triangles_meet(const Triangle& t, const Triangle& u) {
    const Vec n1 = cross(sub(t[1], t[0]), sub(t[2], t[0]));
    const double d1 = -dot(n1, t[0]);
    const std::array<double, 3> du{dot(n1, u[0]) + d1, dot(n1, u[1]) + d1, dot(n1, u[2]) + d1};
    // All three corners strictly on one side means no contact. A corner on the plane gives a zero
    // product and goes on to the later tests.
    if (du[0] * du[1] > 0 && du[0] * du[2] > 0) return false;
    const Vec n2 = cross(sub(u[1], u[0]), sub(u[2], u[0]));
    const double d2 = -dot(n2, u[0]);
    const std::array<double, 3> dv{dot(n2, t[0]) + d2, dot(n2, t[1]) + d2, dot(n2, t[2]) + d2};
    if (dv[0] * dv[1] > 0 && dv[0] * dv[2] > 0) return false;
    const Vec line = cross(n1, n2);
    // Projecting on the largest component of the line's direction, instead of on the line itself,
    // scales both intervals alike and so keeps their order.
    std::size_t axis = 0;
    if (std::fabs(line[1]) > std::fabs(line[axis])) axis = 1;
    if (std::fabs(line[2]) > std::fabs(line[axis])) axis = 2;
    double t_lo = 0, t_hi = 0, u_lo = 0, u_hi = 0;
    // Each triangle goes with its distances from the other's plane: t with dv, u with du.
    if (!interval({t[0][axis], t[1][axis], t[2][axis]}, dv, t_lo, t_hi)) return coplanar_meet(n1, t, u);
    if (!interval({u[0][axis], u[1][axis], u[2][axis]}, du, u_lo, u_hi)) return coplanar_meet(n1, t, u);
    return !(t_hi < u_lo || u_hi < t_lo);
}

// Casts a ray from p and counts the triangles crossed ahead of it; an odd count means inside. That
// holds only for a closed mesh. The direction is slightly off the diagonal and parallel to no
// coordinate plane.
bool inside(const Vec& p, const std::vector<Triangle>& mesh) {
    const Vec dir{0.5773502691896258, 0.5773509, 0.5773496};
    int crossings = 0;
    for (const Triangle& t : mesh) {
        const Vec e1 = sub(t[1], t[0]);
        const Vec e2 = sub(t[2], t[0]);
        const Vec h = cross(dir, e2);
        const double det = dot(e1, h);
        // The ray runs parallel to this triangle's plane, and the divisions below would be by
        // zero.
        if (det == 0) continue;
        const Vec s = sub(p, t[0]);
        const double a = dot(s, h) / det;
        if (a < 0 || a > 1) continue;
        const Vec q = cross(s, e1);
        const double b = dot(dir, q) / det;
        if (b < 0 || a + b > 1) continue;
        // Crossings behind p do not count, as the ray goes one way only.
        if (dot(e2, q) / det > 0) ++crossings;
    }
    return crossings % 2 == 1;
}

bool meshes_clash(const std::vector<Triangle>& a, const std::vector<Triangle>& b) {
    for (const Triangle& t : a) {
        for (const Triangle& u : b) {
            if (triangles_meet(t, u)) return true;
        }
    }
    // Reached only when no surfaces meet, so a connected mesh is wholly inside or wholly outside
    // the other and its first vertex speaks for it. Both directions are tried because either may
    // be the inner one. The empty checks guard the [0]; an empty mesh clashes with nothing.
    return (!a.empty() && inside(a[0][0], b)) || (!b.empty() && inside(b[0][0], a));
}

}  // namespace clash_bench
