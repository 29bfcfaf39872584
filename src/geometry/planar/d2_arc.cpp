/*
 * Keeps an arc as centre, radius, two angles and a sense, and works out its end points from these
 * when asked. The constructors turn points into angles through angleTo; sweep then feeds bulge,
 * length and height, while containsAngle decides containsPoint, closestPoint and the nearness test
 * for a point. Tangents and intersections are passed to the whole circle. Exact equality of the
 * two angles means a full circle, so code that changes one angle must keep or break that equality
 * on purpose.
 */
#include "geometry/planar/d2_arc.h"

#include <cfloat>
#include <cmath>
#include <numbers>
#include <ostream>

#include "geometry/planar/d2_fline.h"
#include "geometry/planar/d2_line.h"

namespace {

constexpr double kArcTwoPi = 2.0 * std::numbers::pi;
constexpr double kArcNearCentre = 1e-6;
constexpr double kArcDegree = std::numbers::pi / 180.0;

}  // namespace

// Only the directions of start and end from the centre are kept, so startPoint() need not return
// the start given: centre (0, 0), radius 2 and start (5, 0) give (2, 0). Two points in the same
// direction make a full circle.
D2_Arc::D2_Arc(const D2_Point& centre, double radius, const D2_Point& start, const D2_Point& end, bool anticlockwise)
    : centre_(centre), radius_(std::fabs(radius)), anticlockwise_(anticlockwise) {
    start_ = angleTo(start);
    end_ = angleTo(end);
}

D2_Arc::D2_Arc(const D2_Point& start, const D2_Point& end, double bulge) {
    const d2_bulge::ArcCircle circle = d2_bulge::arc_circle(start, end, bulge);
    centre_ = circle.centre;
    radius_ = circle.radius;
    // The sense comes from the bulge that arc_circle returns, so an argument of 0, replaced there
    // by 1, gives an anticlockwise half circle.
    anticlockwise_ = circle.bulge > 0.0;
    start_ = angleTo(start);
    end_ = angleTo(end);
}

bool D2_Arc::throughThreePoints(D2_Arc& out, const D2_Point& start, const D2_Point& middle, const D2_Point& end) {
    D2_Circle circle;
    if (!D2_Circle::throughThreePoints(circle, start, middle, end)) return false;
    D2_Arc arc(circle.centre(), circle.radius(), start, end, true);
    // The middle point lies on the circle, so if the anticlockwise arc misses it, the clockwise
    // one between the same ends must hold it.
    if (!arc.containsPoint(middle)) arc.anticlockwise_ = false;
    out = arc;
    return true;
}

double D2_Arc::normaliseAngle(double x) {
    const double a = std::fmod(std::fabs(x), kArcTwoPi);
    // A negative angle is counted back from a full turn: -pi/2 gives 3 pi/2.
    return x >= 0.0 ? a : kArcTwoPi - a;
}

double D2_Arc::angleTo(const D2_Point& p) const {
    if (p.distance(centre_) <= kArcNearCentre) return 0.0;
    return (p - centre_).angle();
}

double D2_Arc::angleToDegrees(const D2_Point& p) const { return angleTo(p) / kArcDegree; }

D2_Point D2_Arc::pointAtAngle(double radians) const {
    return centre_ + D2_Vector(std::cos(radians), std::sin(radians)) * radius_;
}

D2_Point D2_Arc::pointAtAngleDegrees(double degrees) const { return pointAtAngle(degrees * kArcDegree); }

double D2_Arc::sweep() const {
    if (isFullCircle()) return kArcTwoPi;
    // When the travel passes angle 0, the parts on each side of it are added: anticlockwise from 3
    // pi/2 to pi/2 is pi/2 + (2 pi - 3 pi/2) = pi. The clockwise line mirrors this with a negative
    // result, so pi/2 to 3 pi/2 gives -pi.
    if (anticlockwise_) return start_ <= end_ ? end_ - start_ : end_ + (kArcTwoPi - start_);
    return start_ >= end_ ? end_ - start_ : end_ - kArcTwoPi - start_;
}

double D2_Arc::sweepDegrees() const { return sweep() / kArcDegree; }

// A half circle gives tan(pi/4) = 1. The tangent has no finite value at a quarter of a full turn,
// hence the separate answer, which is positive for either sense.
double D2_Arc::bulge() const { return isFullCircle() ? DBL_MAX : std::tan(sweep() / 4.0); }

double D2_Arc::length() const { return isFullCircle() ? kArcTwoPi * radius_ : std::fabs(sweep() * radius_); }

double D2_Arc::height() const {
    if (isFullCircle()) return 2.0 * radius_;
    return pointAtAngle(start_ + sweep() / 2.0).distance(midpoint(startPoint(), endPoint()));
}

// The angle must already be in [0, 2 pi), as it is not folded here. Both ends count as inside. An
// arc that passes angle 0 is tested by the gap it leaves: anticlockwise from 3 pi/2 to pi/2, the
// gap is the open range between pi/2 and 3 pi/2, so 0 is inside.
bool D2_Arc::containsAngle(double a) const {
    if (isFullCircle()) return true;
    if (anticlockwise_) return start_ <= end_ ? start_ <= a && a <= end_ : !(end_ < a && a < start_);
    return start_ >= end_ ? end_ <= a && a <= start_ : !(start_ < a && a < end_);
}

bool D2_Arc::containsAngleDegrees(double degrees) const { return containsAngle(degrees * kArcDegree); }

// Tests direction alone: a point far off the circle passes if its angle is within the arc. Use
// isCloseTo where the distance from the curve matters.
bool D2_Arc::containsPoint(const D2_Point& p) const {
    if (p.distance(centre_) <= kArcNearCentre) return false;
    return containsAngle(angleTo(p));
}

D2_Point D2_Arc::closestPoint(const D2_Point& p) const {
    // Points this near the centre are about equally far from the whole arc and have no dependable
    // direction, so the start stands for all of them.
    if (p.distance(centre_) <= kArcNearCentre) return startPoint();
    const double a = angleTo(p);
    if (containsAngle(a)) return pointAtAngle(a);
    const D2_Point start = startPoint();
    const D2_Point end = endPoint();
    // The strict comparison gives the start when both ends are equally far.
    return p.distance(end) < p.distance(start) ? end : start;
}

bool D2_Arc::isCloseTo(const D2_Point& p, double tolerance) const {
    if (containsAngle(angleTo(p)) && std::fabs(p.distance(centre_) - radius_) <= tolerance) return true;
    return p.distance(startPoint()) <= tolerance || p.distance(endPoint()) <= tolerance;
}

// Radii are not compared: with starts and centres each within the tolerance, they can differ by at
// most twice the tolerance.
bool D2_Arc::isCloseTo(const D2_Arc& other, double tolerance) const {
    return anticlockwise_ == other.anticlockwise_ && startPoint().distance(other.startPoint()) <= tolerance &&
           endPoint().distance(other.endPoint()) <= tolerance && centre_.distance(other.centre_) <= tolerance;
}

D2_Vector D2_Arc::tangent(double radians) const {
    // Travel is at right angles to the radius: at angle 0 the tangent is (0, 1) anticlockwise and
    // (0, -1) clockwise.
    const double along = anticlockwise_ ? radians + std::numbers::pi / 2.0 : radians - std::numbers::pi / 2.0;
    return {std::cos(along), std::sin(along)};
}

D2_Vector D2_Arc::tangentDegrees(double degrees) const { return tangent(degrees * kArcDegree); }

bool D2_Arc::tangentPoint(const D2_Point& p, D2_Point& first) const { return circle().tangentPoint(p, first); }

bool D2_Arc::tangentPoint(const D2_Point& p, D2_Point& first, D2_Point& second) const {
    return circle().tangentPoint(p, first, second);
}

bool D2_Arc::intersect(const D2_Arc& other, D2_Point& first, D2_Point& second) const {
    return circle().intersect(other.circle(), first, second);
}

bool D2_Arc::intersect(const D2_Line& line, D2_Point& first, D2_Point& second) const {
    return circle().intersect(line, first, second);
}

bool D2_Arc::intersect(const D2_FLine& line, D2_Point& first, D2_Point& second) const {
    return circle().intersect(line, first, second);
}

// Compares the stored values exactly, so two full circles on the same centre and radius differ if
// their start angles do.
bool D2_Arc::operator==(const D2_Arc& other) const {
    return start_ == other.start_ && end_ == other.end_ && anticlockwise_ == other.anticlockwise_ &&
           radius_ == other.radius_ && centre_ == other.centre_;
}

void D2_Arc::rebuild(const D2_Point& centre, const D2_Point& start, const D2_Point& end) {
    // Must be read before the assignment below replaces both angles.
    const bool full = isFullCircle();
    *this = D2_Arc(centre, radius_, start, end, anticlockwise_);
    // Makes the two angles exactly equal again, as isFullCircle requires; a start already in [0, 2
    // pi) passes through normaliseAngle unchanged.
    if (full) end_ = normaliseAngle(start_);
}

void D2_Arc::rotateRadians(double radians) { rotateRadians(radians, D2_Point()); }

void D2_Arc::rotateRadians(double radians, const D2_Point& about) {
    D2_Point centre = centre_;
    D2_Point start = startPoint();
    D2_Point end = endPoint();
    centre.rotateRadians(radians, about);
    start.rotateRadians(radians, about);
    end.rotateRadians(radians, about);
    rebuild(centre, start, end);
}

void D2_Arc::rotate(double degrees) { rotateRadians(degrees * kArcDegree); }

void D2_Arc::rotate(double degrees, const D2_Point& about) { rotateRadians(degrees * kArcDegree, about); }

void D2_Arc::print(std::ostream& os) const {
    os << (isFullCircle() ? "D2_Arc [ full circle \n" : "D2_Arc [ NOT a full circle \n") << "        centre: " << centre_
       << "\n"
       << "        radius: " << radius_ << "\n"
       << "  start angle : " << start_ << " rads\n"
       << "    end angle : " << end_ << " rads\n"
       << "        sense : " << (anticlockwise_ ? "anticlockwise" : "clockwise") << " ] ";
}

std::ostream& operator<<(std::ostream& os, const D2_Arc& arc) {
    arc.print(os);
    return os;
}
