/*
 * Keeps a line as two ends and derives its direction when first asked, holding it in a mutable
 * member that const calls may fill. The measuring methods work from the unit direction, so they
 * treat the line as infinite; only contains heeds a kind.
 */
#include "language/objects/geometry/maths/line2.h"

#include <cmath>
#include <ostream>

#include "language/objects/geometry/maths/mth_3line.h"
#include "language/objects/geometry/maths/mth_oriented_plane.h"

Line2::Line2(const D2_Point& start, const D2_Point& end, int kind) { setEnds(start, end, kind); }

Line2::Line2(const D2_Point& start, const D2_Vector& direction, int kind) { setEnds(start, start + direction, kind); }

Line2::Line2(const D2_Point& start, const mthAngle& angle, double length, int kind) : start_(start), kind_(kind) {
    // The length's sign counts: angle 0 and length -2 give the direction (-2, 0). A refused length
    // leaves the end at its default.
    if (std::fabs(length) <= 1e-6) return;
    direction_ = D2_Vector(angle.cos() * length, angle.sin() * length);
    end_ = start + direction_;
    valid_ = true;
}

Line2::Line2(const Line2& line, const mthAngle& rotation) : Line2(line.start(), line.angle() + rotation, 1.0, 0) {}

Line2::Line2(const mth3Line& line, const mthOrientedPlane& plane, bool noCheck) {
    // On refusal nothing is set, the kind included.
    if (!noCheck && (!plane.contains(line.start()) || !plane.contains(line.end()))) return;
    setEnds(plane.to2D(line.start()), plane.to2D(line.end()), line.kind());
}

void Line2::setEnds(const D2_Point& start, const D2_Point& end, int kind) {
    start_ = start;
    end_ = end;
    kind_ = kind;
    // The zero vector marks the direction as not yet worked out; without this reset, a reused line
    // would answer with its old direction.
    direction_ = D2_Vector();
    valid_ = start.distance(end) > 1e-6;
}

D2_Vector Line2::direction() const {
    if (direction_ == D2_Vector()) direction_ = end_ - start_;
    return direction_;
}

D2_Vector Line2::unitDirection() const { return direction().unit(); }

mthAngle Line2::angle() const { return mthAngle::ofVector(direction()); }

bool Line2::contains(const D2_Point& p, int kind) const {
    const D2_Vector q = p - start_;
    const D2_Vector s = end_ - start_;
    const double h = std::hypot(s.x(), s.y());
    if (h == 0.0) return false;
    // The cross product over the length is the distance from the carrier.
    if (std::fabs((s.x() * q.y() - s.y() * q.x()) / h) > 1e-6) return false;
    // t runs from 0 at the start to 1 at the end. Its margin is a fraction of the length: a
    // segment 100 long accepts points up to 0.001 beyond its ends.
    const double t = q.dot(s) / (h * h);
    switch (kind) {
        case 0: return t > -1e-5 && t < 1.0 + 1e-5;
        case 1: return t > -1e-5;
        default: return true;
    }
}

D2_Point Line2::nearestPoint(const D2_Point& p) const {
    const D2_Vector u = unitDirection();
    return start_ + u * (p - start_).dot(u);
}

double Line2::signedDistance(const D2_Point& p) const {
    const D2_Vector u = unitDirection();
    const D2_Vector v = p - start_;
    // For a line along +x, the point (0, -1) gives 0 * 0 - (-1) * 1 = 1, on the right.
    return v.x() * u.y() - v.y() * u.x();
}

int Line2::side(const D2_Point& p, double tolerance) const {
    const double d = signedDistance(p);
    if (d > tolerance) return 0;
    if (d < -tolerance) return 1;
    return 2;
}

double Line2::parallelDistance(const Line2& other) const {
    const D2_Vector u = unitDirection();
    // Opposite directions pass as parallel too. A 0 can also mean that the lines coincide.
    if (std::fabs(u.cross(other.unitDirection())) > 1e-6) return 0.0;
    const D2_Vector n(-u.y(), u.x());
    // n is the left normal: from a line along +x through the origin, a line starting at (5, 3) is
    // 3 away.
    return n.dot(other.start_ - start_);
}

void Line2::print(std::ostream& os) const {
    os << "Line2[ start: " << start_ << "\n"
       << "           end: " << end_ << "\n"
       << "     direction: " << direction() << "\n"
       << "]";
}

std::ostream& operator<<(std::ostream& os, const Line2& line) {
    line.print(os);
    return os;
}
