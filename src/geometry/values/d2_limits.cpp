/*
 * Implements the planar box as two corners, combined by taking minima and maxima. The empty box
 * has its bounds inverted at the extreme doubles, so adding a point or a box to it needs no
 * special case. Operations that can push the bounds past each other, intersection and expand,
 * finish with normalise, which restores that one empty form.
 */
#include "geometry/values/d2_limits.h"

#include <algorithm>
#include <cfloat>
#include <ostream>

namespace {

// Below this a direction component is taken as no movement along its axis.
constexpr double kLeastMovement = 1e-6;

}  // namespace

void D2_Limits::setEmpty() {
    min_.set(DBL_MAX, DBL_MAX);
    max_.set(-DBL_MAX, -DBL_MAX);
}

void D2_Limits::set(const D2_Point& p, const D2_Point& q) {
    min_.set(std::min(p.x(), q.x()), std::min(p.y(), q.y()));
    max_.set(std::max(p.x(), q.x()), std::max(p.y(), q.y()));
}

void D2_Limits::set(double xmin, double xmax, double ymin, double ymax) {
    min_.set(xmin, ymin);
    max_.set(xmax, ymax);
}

void D2_Limits::normalise() {
    // Written so that a NaN bound empties the box as well.
    if (!(max_.x() >= min_.x() && max_.y() >= min_.y())) setEmpty();
}

// Subtracting the corners of an empty box would overflow to minus infinity, hence the early zero.
D2_Vector D2_Limits::size() const {
    if (isEmpty()) return {};
    return max_ - min_;
}

double D2_Limits::maxSize() const {
    const D2_Vector s = size();
    return std::max(s.x(), s.y());
}

double D2_Limits::minSize() const {
    const D2_Vector s = size();
    return std::min(s.x(), s.y());
}

// An empty box contains no point, since no x is both at least DBL_MAX and at most -DBL_MAX.
bool D2_Limits::contains(const D2_Point& p) const {
    return p.x() >= min_.x() && p.x() <= max_.x() && p.y() >= min_.y() && p.y() <= max_.y();
}

bool D2_Limits::overlaps(const D2_Limits& b) const {
    return b.max_.x() >= min_.x() && b.min_.x() <= max_.x() && b.max_.y() >= min_.y() && b.min_.y() <= max_.y();
}

void D2_Limits::add(const D2_Point& p) {
    min_.set(std::min(min_.x(), p.x()), std::min(min_.y(), p.y()));
    max_.set(std::max(max_.x(), p.x()), std::max(max_.y(), p.y()));
}

void D2_Limits::add(const D2_Limits& b) {
    min_.set(std::min(min_.x(), b.min_.x()), std::min(min_.y(), b.min_.y()));
    max_.set(std::max(max_.x(), b.max_.x()), std::max(max_.y(), b.max_.y()));
}

D2_Limits D2_Limits::unionWith(const D2_Limits& b) const {
    D2_Limits r = *this;
    r.add(b);
    return r;
}

D2_Limits D2_Limits::intersection(const D2_Limits& b) const {
    D2_Limits r(std::max(min_.x(), b.min_.x()), std::min(max_.x(), b.max_.x()), std::max(min_.y(), b.min_.y()),
                std::min(max_.y(), b.max_.y()));
    // Boxes apart only in y would still look non-empty to isEmpty, which tests x alone; normalise
    // empties them on both axes. Boxes that merely touch keep a result of zero width or height.
    r.normalise();
    return r;
}

// A negative v shrinks the box: bounds 0..2 with -1.5 become 1.5..0.5, which normalise turns into
// the empty box.
void D2_Limits::expand(const D2_Vector& v) {
    if (isEmpty()) return;
    min_ = min_ - v;
    max_ = max_ + v;
    normalise();
}

void D2_Limits::mirrorX(const D2_Point& p) {
    // Reflection swaps the roles of the bounds, so the old minimum is saved before being
    // overwritten. About x = 0, bounds 1..3 become -3..-1.
    const double low = min_.x();
    min_.setX(2.0 * p.x() - max_.x());
    max_.setX(2.0 * p.x() - low);
}

void D2_Limits::mirrorY(const D2_Point& p) {
    const double low = min_.y();
    min_.setY(2.0 * p.y() - max_.y());
    max_.setY(2.0 * p.y() - low);
}

bool D2_Limits::closeTo(const D2_Limits& b, double tolerance) const {
    return min_.closeTo(b.min_, tolerance) && max_.closeTo(b.max_, tolerance);
}

// Tries the side in the x direction first, then the one in the y direction. In the box 0..10 by
// 0..4, from (2, 2) along (1, 1), x = 10 would need y = 10, so the ray leaves at (4, 4) through
// kMaxYSide. A ray through a corner is reported on the x side.
D2_Point D2_Limits::exitPoint(const D2_Point& p, const D2_Vector& direction, int& side) const {
    side = kNoSide;
    if (!contains(p)) return {};
    const double dx = direction.x();
    const double dy = direction.y();
    if (dx > kLeastMovement || dx < -kLeastMovement) {
        const double x = dx > 0.0 ? max_.x() : min_.x();
        const double y = p.y() + dy * (x - p.x()) / dx;
        if (y >= min_.y() && y <= max_.y()) {
            side = dx > 0.0 ? kMaxXSide : kMinXSide;
            return {x, y};
        }
    }
    if (dy > kLeastMovement || dy < -kLeastMovement) {
        const double y = dy > 0.0 ? max_.y() : min_.y();
        side = dy > 0.0 ? kMaxYSide : kMinYSide;
        return {p.x() + dx * (y - p.y()) / dy, y};
    }
    return {};
}

void D2_Limits::print(std::ostream& os) const { os << "D2_Limits[" << min_ << " " << max_ << "]"; }

std::ostream& operator<<(std::ostream& os, const D2_Limits& box) {
    box.print(os);
    return os;
}
