/*
 * Builds, queries and moves a space line held as two points and an extent code. Most measuring
 * goes through parameter(), which turns a point into t along the carrier line, and pointAt(),
 * which turns t back into a point; closestPoint() consults the extent code in between. The moves
 * change the two points in place, and of them reverse() alone also changes the code.
 */
#include "geometry/planar/d3_line.h"

#include <cfloat>
#include <cmath>
#include <numbers>
#include <ostream>

#include "geometry/planar/line_extent.h"
#include "runtime/trace/mtr_tracer.h"

// Either way end_ - start_ is the given vector. With point (5,0,0) and vector (2,0,0), semiWithEnd
// runs from (3,0,0) to (5,0,0), the other types from (5,0,0) to (7,0,0).
D3_Line::D3_Line(const D3_Point& point, const D3_Vector& vector, int type)
    : start_(type == semiWithEnd ? point - vector : point),
      end_(type == semiWithEnd ? point : point + vector),
      type_(type) {}

double D3_Line::planAngle() const {
    const D3_Vector v = vector();
    // atan2 can answer pi for signed zeros, so a vertical or null line is settled first.
    if (v.x() == 0.0 && v.y() == 0.0) return 0.0;
    const double a = std::atan2(v.y(), v.x());
    // atan2 gives -pi to pi; the direction (0,-1) comes out as -pi/2 and becomes 3 pi/2.
    return a < 0.0 ? a + 2.0 * std::numbers::pi : a;
}

double D3_Line::angleFromVertical() const {
    if (!hasLength(kDegenerate)) return 0.0;
    const D3_Vector v = vector();
    // The plan length is never negative, which keeps the result within 0 to pi: (3,4,0) gives pi/2
    // and (0,0,-2) gives pi.
    return std::atan2(std::hypot(v.x(), v.y()), v.z());
}

double D3_Line::parameter(const D3_Point& p) const {
    if (!hasLength(kDegenerate)) return DBL_MAX;
    const D3_Vector v = vector();
    // From (0,0,0) to (10,0,0), the point (4,3,0) gives 40 / 100 = 0.4. The length test above
    // keeps the divisor from being zero.
    return v.dot(p - start_) / v.dot(v);
}

D3_Point D3_Line::pointAt(double t) const {
    if (t > 0.5) return end_ - vector() * (1.0 - t);
    return start_ + vector() * t;
}

D3_Point D3_Line::project(const D3_Point& p) const {
    const double t = parameter(p);
    return t == DBL_MAX ? start_ : pointAt(t);
}

D3_Point D3_Line::closestPoint(const D3_Point& p) const {
    const double t = parameter(p);
    if (t == DBL_MAX) return start_;
    // Clamps only at an end the extent really has: t = 1.4 gives end_ on a finite line but stays
    // 1.4 on one that is semiWithStart.
    switch (line_extent_nearest(type_, t)) {
        case LineExtentPlace::start:
            return start_;
        case LineExtentPlace::end:
            return end_;
        case LineExtentPlace::within:
            break;
    }
    return pointAt(t);
}

bool D3_Line::containsParameter(double t) const { return line_extent_contains(type_, t); }

bool D3_Line::isParallel(const D3_Line& other, double tolerance) const {
    return vector().angle(other.vector()) <= tolerance;
}

bool D3_Line::isAntiParallel(const D3_Line& other, double tolerance) const {
    return std::fabs(vector().angle(other.vector()) - std::numbers::pi) <= tolerance;
}

bool D3_Line::isCoplanar(const D3_Line& other, double tolerance) const {
    if (!hasLength(kDegenerate) || !other.hasLength(kDegenerate)) return false;
    // Parallel lines always share a plane, and must be settled here because their cross product is
    // too short to give a usable normal.
    if (isParallel(other, tolerance) || isAntiParallel(other, tolerance)) return true;
    const D3_Vector normal = vector().cross(other.vector());
    D3_Vector between = start_ - other.start_;
    if (between.length() <= kDegenerate) {
        // With the starts together the offset has no direction of its own:
        // measure from a point one unit along this line instead.
        krv::write_to_debug_stream("");
        krv::write_to_debug_stream(" neighbouring starts ");
        between = (start_ + direction()) - other.start_;
    }
    // The lines share a plane when the offset between them is square to the normal. A line along x
    // at height 0 and one along y at height 5 have an offset along the normal, so they fail.
    return std::fabs(between.angle(normal) - std::numbers::pi / 2.0) < tolerance;
}

void D3_Line::set(double x1, double y1, double z1, double x2, double y2, double z2) {
    start_.set(x1, y1, z1);
    end_.set(x2, y2, z2);
}

void D3_Line::set(const D3_Point& start, const D3_Point& end) {
    start_ = start;
    end_ = end;
}

void D3_Line::reverse() {
    const D3_Point s = start_;
    start_ = end_;
    end_ = s;
    // Start and end have changed places, so the code must change too for the ray to cover the same
    // points. Infinite and finite extents are symmetric and keep theirs.
    if (type_ == semiWithStart) {
        type_ = semiWithEnd;
    } else if (type_ == semiWithEnd) {
        type_ = semiWithStart;
    }
}

void D3_Line::translate(const D3_Vector& v) {
    start_ += v;
    end_ += v;
}

namespace {

void negate_axis(D3_Point& p, int axis) { p.component(axis) = -p.component(axis); }

void mirror_axis(D3_Point& p, int axis, const D3_Point& c) {
    // With c at 3, a co-ordinate of 1 becomes 5. The other two co-ordinates of c have no effect.
    p.component(axis) = 2.0 * c.component(axis) - p.component(axis);
}

}  // namespace

void D3_Line::negateX() {
    negate_axis(start_, 0);
    negate_axis(end_, 0);
}

void D3_Line::negateY() {
    negate_axis(start_, 1);
    negate_axis(end_, 1);
}

void D3_Line::negateZ() {
    negate_axis(start_, 2);
    negate_axis(end_, 2);
}

void D3_Line::mirrorX(const D3_Point& c) {
    mirror_axis(start_, 0, c);
    mirror_axis(end_, 0, c);
}

void D3_Line::mirrorY(const D3_Point& c) {
    mirror_axis(start_, 1, c);
    mirror_axis(end_, 1, c);
}

void D3_Line::mirrorZ(const D3_Point& c) {
    mirror_axis(start_, 2, c);
    mirror_axis(end_, 2, c);
}

void D3_Line::scale(double factor) {
    start_ = (start_.asVector() * factor).asPoint();
    end_ = (end_.asVector() * factor).asPoint();
}

void D3_Line::scale(double factor, const D3_Point& centre) {
    start_ = centre + (start_ - centre) * factor;
    end_ = centre + (end_ - centre) * factor;
}

void D3_Line::print(std::ostream& os) const {
    static constexpr const char* kTypeNames[] = {"infinite", "semiWithStart", "semiWithEnd", "finite"};
    // setType accepts any int, so the range test guards the array; the names must stay in the
    // order of the codes 0 to 3.
    os << "D3_Line [   line type: " << (type_ >= infinite && type_ <= finite ? kTypeNames[type_] : " ")
       << "\n          start point: (" << start_.x() << "," << start_.y() << "," << start_.z()
       << ")\n            end point: (" << end_.x() << "," << end_.y() << "," << end_.z() << ") ]";
}

std::ostream& operator<<(std::ostream& os, const D3_Line& line) {
    line.print(os);
    return os;
}
