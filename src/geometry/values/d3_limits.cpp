/*
 * Does the arithmetic of axis-aligned boxes one axis at a time, on a minimum and a maximum corner.
 * The operations that can invert an axis, intersection and expand, end in normalise, which turns
 * any inverted box into the single empty form. Several others return early for an empty box, so
 * that its extreme bounds do not enter the arithmetic, while add relies on those very bounds to
 * need no test. The constructor from six numbers stores them as they are, so a caller unsure of
 * their order has to normalise.
 */
#include "geometry/values/d3_limits.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ostream>

#include "geometry/values/d2_limits.h"

D3_Limits::D3_Limits(double xmin, double xmax, double ymin, double ymax, double zmin, double zmax)
    : min_(xmin, ymin, zmin), max_(xmax, ymax, zmax) {}

D3_Limits::D3_Limits(const D3_Point& p, const D3_Point& q, const D3_Point& r) {
    set(p, q);
    add(r);
}

void D3_Limits::setEmpty() {
    min_.set(DBL_MAX, DBL_MAX, DBL_MAX);
    max_.set(-DBL_MAX, -DBL_MAX, -DBL_MAX);
}

void D3_Limits::set(const D3_Point& p, const D3_Point& q) {
    for (int i = 0; i < 3; ++i) {
        min_.component(i) = std::min(p.component(i), q.component(i));
        max_.component(i) = std::max(p.component(i), q.component(i));
    }
}

void D3_Limits::normalise() {
    for (int i = 0; i < 3; ++i) {
        // Written so that a NaN bound empties the box as well.
        if (!(max_.component(i) >= min_.component(i))) {
            // One bad axis has to empty all three, because isEmpty looks at x alone: a box with x
            // 0 to 5 and y 3 to 2 would otherwise pass as non-empty.
            setEmpty();
            return;
        }
    }
}

D3_Point D3_Limits::corner(int fx, int fy, int fz) const {
    return {fx != 0 ? max_.x() : min_.x(), fy != 0 ? max_.y() : min_.y(), fz != 0 ? max_.z() : min_.z()};
}

D3_Vector D3_Limits::size() const {
    // Subtracting the corners of an empty box would overflow to minus infinity. The zero returned
    // here also serves maxSize, minSize, volume and diagonal, which have no test of their own.
    if (isEmpty()) return {};
    return max_ - min_;
}

double D3_Limits::maxSize() const {
    const D3_Vector s = size();
    return std::max({s.x(), s.y(), s.z()});
}

double D3_Limits::minSize() const {
    const D3_Vector s = size();
    return std::min({s.x(), s.y(), s.z()});
}

double D3_Limits::volume() const {
    const D3_Vector s = size();
    return s.x() * s.y() * s.z();
}

double D3_Limits::diagonal() const { return size().length(); }

bool D3_Limits::contains(const D3_Point& p) const {
    for (int i = 0; i < 3; ++i) {
        // Negating the whole condition makes a NaN co-ordinate count as outside. An empty box
        // contains no point, as nothing is both at least DBL_MAX and at most -DBL_MAX.
        if (!(p.component(i) >= min_.component(i) && p.component(i) <= max_.component(i))) return false;
    }
    return true;
}

bool D3_Limits::overlaps(const D3_Limits& b) const {
    for (int i = 0; i < 3; ++i) {
        // Two boxes meet when their ranges meet on all three axes; one separated axis settles it.
        // Ranges 0 to 2 and 2 to 5 share the value 2 and so meet.
        if (!(b.max_.component(i) >= min_.component(i) && b.min_.component(i) <= max_.component(i))) return false;
    }
    return true;
}

void D3_Limits::add(const D3_Point& p) {
    for (int i = 0; i < 3; ++i) {
        // The present bound is the first argument on purpose: std::min and std::max return the
        // first when the comparison fails, so a NaN co-ordinate leaves the bound unchanged.
        min_.component(i) = std::min(min_.component(i), p.component(i));
        max_.component(i) = std::max(max_.component(i), p.component(i));
    }
}

void D3_Limits::add(const D3_Limits& b) {
    for (int i = 0; i < 3; ++i) {
        min_.component(i) = std::min(min_.component(i), b.min_.component(i));
        max_.component(i) = std::max(max_.component(i), b.max_.component(i));
    }
}

D3_Limits D3_Limits::operator+(const D3_Limits& b) const {
    D3_Limits r = *this;
    r.add(b);
    return r;
}

D3_Limits D3_Limits::unionWith(const D3_Limits& b) const { return *this + b; }

D3_Limits D3_Limits::intersection(const D3_Limits& b) const {
    D3_Limits r;
    for (int i = 0; i < 3; ++i) {
        // Ranges 0 to 4 and 3 to 6 give 3 to 4. Disjoint ranges 0 to 1 and 2 to 3 give the
        // inverted 2 to 1, which normalise below turns into the empty box.
        r.min_.component(i) = std::max(min_.component(i), b.min_.component(i));
        r.max_.component(i) = std::min(max_.component(i), b.max_.component(i));
    }
    r.normalise();
    return r;
}

void D3_Limits::expand(const D3_Vector& v) {
    if (isEmpty()) return;
    min_ = min_ - v;
    max_ = max_ + v;
    // Needed for negative v, which is how shrink works: taking 1.5 off both sides of the range 0
    // to 2 gives 1.5 to 0.5, and the box becomes empty.
    normalise();
}

void D3_Limits::shift(const D3_Vector& v) {
    if (isEmpty()) return;
    min_ += v;
    max_ += v;
}

void D3_Limits::scale(double f) { scale(f, D3_Point()); }

void D3_Limits::scale(double f, const D3_Point& centre) {
    if (isEmpty()) return;
    // A negative factor reverses the order along each axis, so the corners trade places first. The
    // range 1 to 3 scaled by -2 about 0 becomes -6 to -2, not -2 to -6.
    if (f < 0.0) std::swap(min_, max_);
    min_ = centre + (min_ - centre) * f;
    max_ = centre + (max_ - centre) * f;
}

D3_Limits D3_Limits::operator*(double f) const {
    D3_Limits r = *this;
    r.scale(f);
    return r;
}

// Reflection takes x to twice_plane - x, so the old maximum yields the new minimum; low keeps the
// old minimum, which is overwritten before it is needed. With the plane at 5, twice_plane is 10
// and the range 1 to 3 becomes 7 to 9.
void D3_Limits::mirror(int axis, double twice_plane) {
    const double low = min_.component(axis);
    min_.component(axis) = twice_plane - max_.component(axis);
    max_.component(axis) = twice_plane - low;
}

void D3_Limits::mirrorX() { mirror(0, 0.0); }
void D3_Limits::mirrorY() { mirror(1, 0.0); }
void D3_Limits::mirrorZ() { mirror(2, 0.0); }
void D3_Limits::mirrorX(const D3_Point& p) { mirror(0, 2.0 * p.x()); }
void D3_Limits::mirrorY(const D3_Point& p) { mirror(1, 2.0 * p.y()); }
void D3_Limits::mirrorZ(const D3_Point& p) { mirror(2, 2.0 * p.z()); }

D2_Limits D3_Limits::xyLimits() const {
    if (isEmpty()) return {};
    return {min_.x(), max_.x(), min_.y(), max_.y()};
}

// On a unit vector the square of one component is 1 minus the squares of the other two, so an axis
// reaches furthest where the others are smallest. With x 0.6 to 0.7 and y and z both -0.1 to 0.1,
// least is 0.36, 0, 0: y and z widen to -0.8 to 0.8 and the x maximum becomes 1. The x minimum
// stays 0.6, since only a positive maximum or a negative minimum is replaced.
void D3_Limits::extendToUnitSphere() {
    // The smallest square each axis takes over the box.
    double least[3];
    for (int i = 0; i < 3; ++i) {
        const double low = min_.component(i);
        const double high = max_.component(i);
        least[i] = (low <= 0.0 && high >= 0.0) ? 0.0 : std::min(low * low, high * high);
    }
    for (int i = 0; i < 3; ++i) {
        // least was filled for all axes beforehand, so bounds already replaced in this loop do not
        // affect later axes. The clamp at 0 avoids the root of a negative number when the other
        // two ranges lie wholly beyond the unit sphere.
        const double reach = std::sqrt(std::max(0.0, 1.0 - least[(i + 1) % 3] - least[(i + 2) % 3]));
        if (max_.component(i) > 0.0) max_.component(i) = reach;
        if (min_.component(i) < 0.0) min_.component(i) = -reach;
    }
}

void D3_Limits::print(std::ostream& os) const { os << "D3_Limits[" << min_ << " " << max_ << "]"; }

std::ostream& operator<<(std::ostream& os, const D3_Limits& box) {
    box.print(os);
    return os;
}
