// How a cut surface's points become the polygon it cuts with, and when they
// make no usable polygon.
#include <cmath>
#include <memory>

#include "geometry/modeller/gm_cut_surface.h"

namespace {

constexpr double kZero = 1e-6;

bool within_cut_zero(double value) { return std::fabs(value) <= kZero; }

bool same_sign_everywhere(double s, double m, double e) {
    return (s > 0.0 && m > 0.0 && e > 0.0) || (s < 0.0 && m < 0.0 && e < 0.0);
}

// Whether the outward extensions of an open polyline's end segments stay
// apart, so that the polyline divides the plane in two.
bool ends_stay_apart(const D2_PolyLine& points) {
    const int n = points.numberOfPoints();
    const D2_Point& p0 = points.point(0);
    const D2_Vector s = points.point(1) - p0;
    const D2_Vector e = points.point(n - 1) - points.point(n - 2);
    const D2_Vector m = points.point(n - 2) - points.point(1);
    if (same_sign_everywhere(s.x(), m.x(), e.x()) || same_sign_everywhere(s.y(), m.y(), e.y())) return true;
    const double d = s.cross(e);
    if (within_cut_zero(d)) {
        const D2_Vector v = points.point(n - 1) - p0;
        if (within_cut_zero(s.cross(v))) return s.x() * e.x() > 0.0 && s.y() * e.y() > 0.0;
        return true;
    }
    return e.cross(m) / d < 0.0 || s.cross(m) / d > 0.0;
}

double along(const D2_Point& p, int axis) { return axis == 0 ? p.x() : p.y(); }
double along(const D2_Vector& v, int axis) { return axis == 0 ? v.x() : v.y(); }

// Where the ray from p along direction crosses the box side that its axis
// component (0 x, 1 y) aims at, when that crossing lies on the side.
bool exit_across(const D2_Limits& box, const D2_Point& p, const D2_Vector& direction, int axis, D2_Point& out,
                 int& side) {
    const int other = 1 - axis;
    const double d = along(direction, axis);
    if (d == 0.0) return false;
    const double at = d > 0.0 ? along(box.max(), axis) : along(box.min(), axis);
    const double cross = along(p, other) + along(direction, other) * (at - along(p, axis)) / d;
    if (cross < along(box.min(), other) || cross > along(box.max(), other)) return false;
    out = axis == 0 ? D2_Point(at, cross) : D2_Point(cross, at);
    if (axis == 0) {
        side = d > 0.0 ? D2_Limits::kMaxXSide : D2_Limits::kMinXSide;
    } else {
        side = d > 0.0 ? D2_Limits::kMaxYSide : D2_Limits::kMinYSide;
    }
    return true;
}

// Where the ray from p along direction leaves the box, and by which side.
// A direction too short in both components for the box's own test (two
// points just over 1e-6 apart on a diagonal) leaves by the side its larger
// component aims at, or by the other axis when that crossing misses the side,
// so that the polygon always reaches the box's edge.
D2_Point box_exit(const D2_Limits& box, const D2_Point& p, const D2_Vector& direction, int& side) {
    D2_Point exit = box.exitPoint(p, direction, side);
    if (side != D2_Limits::kNoSide) return exit;
    const int larger = std::fabs(direction.x()) >= std::fabs(direction.y()) ? 0 : 1;
    if (!exit_across(box, p, direction, larger, exit, side)) exit_across(box, p, direction, 1 - larger, exit, side);
    return exit;
}

// The corner at which a side begins on the clockwise walk round the box.
D2_Point side_start(const D2_Limits& box, int side) {
    switch (side) {
        case D2_Limits::kMinXSide:
            return box.min();
        case D2_Limits::kMaxYSide:
            return box.upperLeft();
        case D2_Limits::kMaxXSide:
            return box.max();
        default:
            return box.lowerRight();
    }
}

// Corners passed on the clockwise walk from d's side to a's side.
int corners_between(int side_a, const D2_Point& a, int side_d, const D2_Point& d) {
    if (side_a != side_d) return side_a - side_d < 0 ? side_a - side_d + 4 : side_a - side_d;
    bool all_round = false;
    switch (side_a) {
        case D2_Limits::kMinXSide:
            all_round = d.y() > a.y();
            break;
        case D2_Limits::kMaxYSide:
            all_round = d.x() > a.x();
            break;
        case D2_Limits::kMaxXSide:
            all_round = d.y() < a.y();
            break;
        default:
            all_round = d.x() < a.x();
            break;
    }
    return all_round ? 4 : 0;
}

}  // namespace

void GM_CutSurface::validate() {
    const int n = numberOfPoints();
    if (n < 2) {
        closed_ = false;
        setState(gm_state_valid);
        return;
    }
    closed_ = points_.firstPoint().distance(points_.lastPoint()) <= kCoincidence;
    if (n > 3 && !closed_ && !ends_stay_apart(points_)) {
        setState(kStateEndsCross);
        return;
    }
    formCutPolygon(D2_Limits(points_.firstPoint(), points_.firstPoint()));
    D2_PolyLine outline(polygon_.numberOfSides() + 1);
    for (int i = 0; i <= polygon_.numberOfSides() && !polygon_.isEmpty(); ++i) {
        outline.addPoint(std::make_unique<D2_Point>(polygon_.vertex(i)));
    }
    setState(outline.selfIntersects() ? kStateSelfCrossing : gm_state_valid);
}

void GM_CutSurface::formCutPolygon(const D2_Limits& box) {
    polygon_ = D2_Polygon();
    const int m = numberOfPoints() - (closed_ ? 1 : 0);
    if (m <= 1) {
        const double a = m == 1 ? points_.firstPoint().x() : 0.0;
        if (a >= box.max().x()) return;
        polygon_.appendVertex(std::make_unique<D2_Point>(a, box.min().y()));
        polygon_.appendVertex(std::make_unique<D2_Point>(box.lowerRight()));
        polygon_.appendVertex(std::make_unique<D2_Point>(box.max()));
        polygon_.appendVertex(std::make_unique<D2_Point>(a, box.max().y()));
        return;
    }
    for (int i = 0; i < m; ++i) polygon_.appendVertex(std::make_unique<D2_Point>(points_.point(i)));
    if (closed_) return;

    D2_Limits around = box;
    for (int i = 0; i < m; ++i) around.add(points_.point(i));
    around.expand(0.1 * std::max(around.size().x(), around.size().y()));

    int side_a = D2_Limits::kNoSide;
    int side_d = D2_Limits::kNoSide;
    const D2_Point& first = points_.point(0);
    const D2_Point& last = points_.point(m - 1);
    const D2_Point a = box_exit(around, first, first - points_.point(1), side_a);
    const D2_Point d = box_exit(around, last, last - points_.point(m - 2), side_d);
    polygon_.setVertex(0, a);
    polygon_.setVertex(m - 1, d);

    int side = side_d;
    for (int k = corners_between(side_a, a, side_d, d); k > 0; --k) {
        side = side % 4 + 1;
        const D2_Point corner = side_start(around, side);
        if (corner != a && corner != d) polygon_.appendVertex(std::make_unique<D2_Point>(corner));
    }
}
