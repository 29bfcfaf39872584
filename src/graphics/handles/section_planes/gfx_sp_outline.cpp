// The outline of a section plane in the limits box: a rectangle across the
// box for planes along an axis, the trace on the box's edges for the
// others, and a band between the two ends of a stepped plane's step.
#include "graphics/handles/section_planes/gfx_sp_outline.h"

#include <cmath>
#include <cstddef>

#include "geometry/values/d3_plane.h"

namespace krv {
namespace {

constexpr double kAxisTolerance = 0.0001;
constexpr double kCrossingTolerance = 0.01;
constexpr double kDegenerateTrace = 0.001;
constexpr double kMinimumLength = 5000.0;
constexpr double kHalfMinimum = 2500.0;
constexpr double kTickLength = 600.0;
constexpr double kTickStop = 500.0;
// Squared lengths and the sine squared below which sides count as points
// and as parallel.
constexpr double kShortestSide = 1.0e-8;
constexpr double kParallelSides = 1.0e-12;
// Far more ticks than a box of a plant holds: a box of no sensible size
// draws no more.
constexpr std::size_t kMostTicks = 100000;

const D3_Vector kSpX(1.0, 0.0, 0.0);
const D3_Vector kSpY(0.0, 1.0, 0.0);
const D3_Vector kSpZ(0.0, 0.0, 1.0);

// A unit vector that can orient a plane: not the zero vector that unit()
// gives for no direction, nor one of a direction that was not finite.
bool sp_direction_of_plane(const D3_Vector& u) {
    return u != D3_Vector() && std::isfinite(u.x()) && std::isfinite(u.y()) && std::isfinite(u.z());
}

bool along_axis(const D3_Vector& unit, const D3_Vector& axis) {
    return std::abs(std::abs(unit.dot(axis)) - 1.0) < kAxisTolerance;
}

// Newest first, each point once (exactly equal points are one point); at
// most the twelve points of a box's edges, kept without allocation.
class SpPointSet {
public:
    bool add(const D3_Point& p) {
        for (std::size_t i = 0; i < count_; ++i) {
            if (points_[i] == p) return false;
        }
        if (count_ == points_.size()) return false;
        points_[count_++] = p;
        return true;
    }
    std::size_t size() const { return count_; }
    const D3_Point& operator[](std::size_t i) const { return points_[count_ - 1 - i]; }

private:
    std::array<D3_Point, 12> points_;
    std::size_t count_ = 0;
};

D3_Point with_component(D3_Point p, int axis, double value) {
    p.component(axis) = value;
    return p;
}

// The corners in an order that does not cross itself: when the side from
// V0 to V3 and the line through V1 and V2 meet strictly between V0 and V3,
// the last two change places. The meeting point is the point of the first
// line nearest the second (the lines' intersection when they meet), written
// out here rather than through the macro language's line objects, which
// allocate for every answer.
void uncross_sp_corners(std::array<D3_Point, 4>& v) {
    const D3_Vector u = v[3] - v[0];
    const D3_Vector w = v[2] - v[1];
    if (std::abs(u.dot(w)) <= kCrossingTolerance) return;
    const double a = u.dot(u);
    const double b = u.dot(w);
    const double c = w.dot(w);
    const double denominator = a * c - b * b;
    // Parallel sides, or a side of no length, do not meet.
    if (a < kShortestSide || c < kShortestSide || denominator <= kParallelSides * a * c) return;
    const D3_Vector between = v[0] - v[1];
    const double s = (b * w.dot(between) - c * u.dot(between)) / denominator;
    if (s > 0.0 && s < 1.0) std::swap(v[2], v[3]);
}

bool axis_rectangle(const D3_Point& a, const D3_Point& b, const D3_Point& c, const D3_Vector& tick,
                    GFX_SP_Outline& outline) {
    outline.corners = {a, b, c, a + (c - b)};
    outline.tick = tick;
    return true;
}

// The plane holds the free axis f; b and c are the two others.
bool axis_parallel_section(const D3_Plane& plane, const D3_Vector& u, const D3_Vector& d, const D3_Point& p,
                           const D3_Limits& box, int f, GFX_SP_Outline& outline) {
    const int b = f == 0 ? 1 : 0;
    const int c = f == 2 ? 1 : 2;
    D3_Vector along_b;
    along_b[b] = 1.0;
    D3_Vector along_c;
    along_c[c] = 1.0;
    const D3_Point lo = box.minCorner();
    const D3_Point hi = box.maxCorner();
    const std::array<std::pair<D3_Point, D3_Vector>, 4> lines{
        {{lo, along_b}, {lo, along_c}, {hi, along_b}, {hi, along_c}}};
    std::array<bool, 4> inside{};
    std::array<D3_Point, 4> met;
    for (std::size_t i = 0; i < 4; ++i) {
        if (i == 2 && inside[0] && inside[1]) break;
        inside[i] = plane.intersect(lines[i].first, lines[i].second, met[i]) && box.contains(met[i]);
    }
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < 4; ++i) {
        if (inside[i]) found.push_back(i);
    }
    if (found.size() < 2) return false;
    const D3_Point o = met[found[0]];
    D3_Point t = met[found[1]];
    if (found[0] < 2 && inside[2] && inside[3]) t = met[3];
    std::array<D3_Point, 4>& v = outline.corners;
    v = {with_component(o, f, lo.component(f)), with_component(t, f, lo.component(f)), with_component(t, f, hi.component(f)),
         with_component(o, f, hi.component(f))};
    const double length = (v[0] - v[1]).length();
    if (length < kDegenerateTrace) {
        D3_Vector free_axis;
        free_axis[f] = 1.0;
        const D3_Vector w = d.cross(free_axis).unit();
        const D3_Point r0 = with_component(p, f, lo.component(f));
        const D3_Point r1 = with_component(p, f, hi.component(f));
        v = {r0 - kHalfMinimum * w, r0 + kHalfMinimum * w, r1 + kHalfMinimum * w, r1 - kHalfMinimum * w};
    }
    if (length < kMinimumLength) {
        const D3_Vector e = (v[1] - v[0]).unit();
        const D3_Point m0 = midpoint(v[0], v[1]);
        const D3_Point m1 = midpoint(v[2], v[3]);
        v = {m0 - kHalfMinimum * e, m0 + kHalfMinimum * e, m1 + kHalfMinimum * e, m1 - kHalfMinimum * e};
    }
    outline.tick = u;
    return true;
}

bool general_section(const D3_Plane& plane, const D3_Vector& u, const D3_Limits& box, GFX_SP_Outline& outline) {
    const D3_Point lo = box.minCorner();
    const D3_Point hi = box.maxCorner();
    const std::array<std::pair<D3_Point, D3_Vector>, 12> edges{{
        {lo, kSpX},
        {lo, kSpY},
        {lo, kSpZ},
        {D3_Point(hi.x(), lo.y(), lo.z()), kSpY},
        {D3_Point(hi.x(), lo.y(), lo.z()), kSpZ},
        {D3_Point(hi.x(), lo.y(), hi.z()), kSpX},
        {D3_Point(hi.x(), hi.y(), lo.z()), kSpX},
        {D3_Point(lo.x(), lo.y(), hi.z()), kSpY},
        {D3_Point(lo.x(), hi.y(), lo.z()), kSpZ},
        {hi, kSpX},
        {hi, kSpY},
        {hi, kSpZ},
    }};
    // Every point met, in the order met; made a set of distinct points only
    // when the outline needs it.
    std::array<D3_Point, 12> met_all;
    std::size_t met_count = 0;
    SpPointSet inside;
    for (const auto& [start, direction] : edges) {
        D3_Point met;
        if (!plane.intersect(start, direction, met)) continue;
        met_all[met_count++] = met;
        if (box.contains(met)) inside.add(met);
        if (inside.size() == 4) break;
    }
    std::array<D3_Point, 4>& v = outline.corners;
    if (inside.size() == 4) {
        v = {inside[0], inside[1], inside[2], inside[3]};
        uncross_sp_corners(v);
        if ((v[0] - v[1]).length() < kMinimumLength) {
            // Lengthened along the first side, both long sides running the
            // same way so that the outline stays simple.
            const D3_Vector e = (v[1] - v[0]).unit();
            v = {v[0], v[0] + kMinimumLength * e, v[3] + kMinimumLength * e, v[3]};
        }
    } else {
        SpPointSet all;
        for (std::size_t i = 0; i < met_count; ++i) all.add(met_all[i]);
        if (all.size() < 3) return false;
        v = {all[0], all[1], all[2], all[0] + (all[2] - all[1])};
    }
    outline.tick = u;
    return true;
}

}  // namespace

bool gfx_sp_plane_outline(const D3_Vector& normal, const D3_Point& point, const D3_Limits& limits,
                          GFX_SP_Outline& outline) {
    const D3_Vector u = normal.unit();
    // A plane of no direction cuts nothing.
    if (limits.isEmpty() || !sp_direction_of_plane(u)) return false;
    const D3_Plane plane(normal, point);
    const D3_Point lo = limits.minCorner();
    const D3_Point hi = limits.maxCorner();
    if (along_axis(u, kSpX)) {
        return axis_rectangle(D3_Point(point.x(), lo.y(), lo.z()), D3_Point(point.x(), hi.y(), lo.z()),
                              D3_Point(point.x(), hi.y(), hi.z()), u, outline);
    }
    if (along_axis(u, kSpY)) {
        return axis_rectangle(D3_Point(lo.x(), point.y(), lo.z()), D3_Point(lo.x(), point.y(), hi.z()),
                              D3_Point(hi.x(), point.y(), hi.z()), u, outline);
    }
    if (along_axis(u, kSpZ)) {
        return axis_rectangle(D3_Point(lo.x(), lo.y(), point.z()), D3_Point(lo.x(), hi.y(), point.z()),
                              D3_Point(hi.x(), hi.y(), point.z()), u, outline);
    }
    if (std::abs(u.dot(kSpX)) < kAxisTolerance) return axis_parallel_section(plane, u, normal, point, limits, 0, outline);
    if (std::abs(u.dot(kSpY)) < kAxisTolerance) return axis_parallel_section(plane, u, normal, point, limits, 1, outline);
    if (std::abs(u.dot(kSpZ)) >= kAxisTolerance) return general_section(plane, u, limits, outline);
    return axis_parallel_section(plane, u, normal, point, limits, 2, outline);
}

bool gfx_sp_step_outline(const D3_Vector& extrusion, const D3_Point& p, const D3_Point& q, const D3_Limits& limits,
                         bool standard, GFX_SP_Outline& outline) {
    D3_Vector n = extrusion.cross(q - p).unit();
    if (!standard) n = -n;
    // A step along its own extrusion, or without one, spans no band.
    if (limits.isEmpty() || !sp_direction_of_plane(n)) return false;
    const D3_Vector v = extrusion.unit();
    const D3_Point lo = limits.minCorner();
    const D3_Point hi = limits.maxCorner();
    for (int axis = 0; axis < 3; ++axis) {
        D3_Vector unit_axis;
        unit_axis[axis] = 1.0;
        if (!along_axis(v, unit_axis)) continue;
        const D3_Point a = with_component(p, axis, lo.component(axis));
        const D3_Point b = with_component(q, axis, lo.component(axis));
        const D3_Point c = with_component(q, axis, hi.component(axis));
        return axis_rectangle(a, b, c, n, outline);
    }
    // The six faces of the box in their order (y = minY, x = minX, z =
    // minZ, then the same at the maxima), met as a plane with the axis as
    // normal would meet the line.
    struct SpFace {
        int axis;
        double value;
    };
    const std::array<SpFace, 6> faces{{{1, lo.y()}, {0, lo.x()}, {2, lo.z()}, {1, hi.y()}, {0, hi.x()}, {2, hi.z()}}};
    SpPointSet found;
    for (const D3_Point& end : {p, q}) {
        for (const SpFace& face : faces) {
            if (found.size() == 4) break;
            const double along = extrusion[face.axis];
            if (along == 0.0) continue;
            const D3_Point met = end + extrusion * ((face.value - end.component(face.axis)) / along);
            if (limits.contains(met)) found.add(met);
        }
    }
    if (found.size() != 4) return false;
    outline.corners = {found[0], found[1], found[2], found[3]};
    uncross_sp_corners(outline.corners);
    outline.tick = n;
    return true;
}

std::vector<std::pair<D3_Point, D3_Point>> gfx_sp_outline_ticks(const GFX_SP_Outline& outline) {
    std::vector<std::pair<D3_Point, D3_Point>> ticks;
    for (std::size_t i = 0; i < 4; ++i) {
        const D3_Point& start = outline.corners[i];
        const D3_Point& end = outline.corners[(i + 1) % 4];
        const D3_Vector e = (end - start).unit();
        D3_Point c = start;
        while ((end - c).length() > kTickStop && ticks.size() < kMostTicks) {
            ticks.emplace_back(c, c + kTickLength * outline.tick);
            c += kTickLength * e;
        }
    }
    return ticks;
}

}  // namespace krv
