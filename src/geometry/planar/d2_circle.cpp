/*
 * Answers distance, containment, tangent and intersection questions from a centre and a radius.
 * Both kinds of line take the same path: footOnLine drops the centre onto the carrier and
 * meet_carrier steps from there to the crossings. Two circles are first screened for being apart
 * or nested, then solved along the line of their centres. Methods that can fail return false
 * before writing their outs. The bulge arithmetic in arc_circle is shared with D2_Arc, so a change
 * to it moves both classes.
 */
#include "geometry/planar/d2_circle.h"

#include <cmath>
#include <numbers>
#include <ostream>

#include "geometry/planar/d2_fline.h"
#include "geometry/planar/d2_line.h"

namespace {

constexpr double kCircleNearCentre = 1e-6;
constexpr double kCircleCollinear = 1e-7;

// The points where the line through foot with direction u meets a circle
// about centre, the foot being the centre's own foot on it.
bool meet_carrier(const D2_Circle& circle, const D2_Point& foot, const D2_Vector& direction, D2_Point& first,
                  D2_Point& second) {
    const double d = foot.distance(circle.centre());
    if (d > circle.radius()) return false;
    // Half the chord by Pythagoras: radius 5 with the foot 3 from the centre gives 4. The first
    // point lies ahead of the foot along the direction, the second behind it. At d equal to the
    // radius the step is zero and both are the foot.
    const D2_Vector u = direction.unit() * std::sqrt(circle.radius() * circle.radius() - d * d);
    first = foot + u;
    second = foot - u;
    return true;
}

}  // namespace

namespace d2_bulge {

ArcCircle arc_circle(const D2_Point& start, const D2_Point& end, double bulge) {
    ArcCircle circle;
    circle.bulge = bulge == 0.0 ? 1.0 : bulge;
    const D2_Vector h = (end - start) / 2.0;
    // With h half the chord, k is how far the centre lies to the left of the chord's midpoint, in
    // units of h's length. From (0, 0) to (2, 0) with bulge 0.5, k is 1 - 0.25 = 0.75, so the
    // centre is (1, 0.75) and the radius 1.25. A negative bulge makes k + bulge negative, hence
    // the absolute value below. Equal ends give radius 0 at the start.
    const double k = 0.5 / circle.bulge - 0.5 * circle.bulge;
    circle.radius = std::fabs(circle.bulge + k) * h.length();
    circle.centre = start + D2_Vector(h.x() - k * h.y(), h.y() + k * h.x());
    return circle;
}

}  // namespace d2_bulge

D2_Circle::D2_Circle(const D2_Point& centre, double radius) : centre_(centre), radius_(std::fabs(radius)) {}

D2_Circle::D2_Circle(const D2_Point& centre, const D2_Point& on_circle)
    : centre_(centre), radius_(centre.distance(on_circle)) {}

D2_Circle::D2_Circle(const D2_Point& start, const D2_Point& end, double bulge) {
    const d2_bulge::ArcCircle circle = d2_bulge::arc_circle(start, end, bulge);
    centre_ = circle.centre;
    radius_ = circle.radius;
}

bool D2_Circle::throughThreePoints(D2_Circle& out, const D2_Point& p1, const D2_Point& p2, const D2_Point& p3) {
    const double a = p1.x(), b = p1.y(), c = p2.x(), d = p2.y(), e = p3.x(), f = p3.y();
    // Four times the signed area of the triangle, so the limit below is on area rather than on
    // distance from a line: very small triangles are refused as well. For (0, 0), (1, 0), (0, 1)
    // it is 2 and the centre comes out as (0.5, 0.5).
    const double g = 2.0 * (b * e - b * c + d * a - e * d - a * f + c * f);
    if (std::fabs(g) < kCircleCollinear) return false;
    const double s1 = a * a + b * b;
    const double s2 = c * c + d * d;
    const double s3 = e * e + f * f;
    const double x = (s1 * (d - f) + s2 * (f - b) + s3 * (b - d)) / g;
    const double y = (s1 * (e - c) + s2 * (a - e) + s3 * (c - a)) / g;
    out = D2_Circle(D2_Point(x, y), std::hypot(a - x, b - y));
    return true;
}

double D2_Circle::angleTo(const D2_Point& p) const {
    // Only the exact centre gives 0 here, whereas D2_Arc::angleTo applies a tolerance.
    if (p == centre_) return 0.0;
    return (p - centre_).angle();
}

double D2_Circle::angleToDegrees(const D2_Point& p) const { return angleTo(p) * 180.0 / std::numbers::pi; }

D2_Point D2_Circle::pointAtAngle(double radians) const {
    return centre_ + D2_Vector(std::cos(radians), std::sin(radians)) * radius_;
}

D2_Point D2_Circle::pointAtAngleDegrees(double degrees) const {
    return pointAtAngle(degrees * std::numbers::pi / 180.0);
}

double D2_Circle::signedDistance(const D2_Point& p) const { return p.distance(centre_) - radius_; }

bool D2_Circle::isOn(const D2_Point& p, double tolerance) const { return std::fabs(signedDistance(p)) <= tolerance; }

bool D2_Circle::contains(const D2_Point& p) const { return p.distance(centre_) <= radius_; }

bool D2_Circle::containsCircle(const D2_Circle& other) const {
    // The farthest point lies beyond the other centre as seen from this one. With shared centres
    // the angle is 0, and any point of the other circle would serve. Equal circles are meant to
    // contain each other.
    return contains(other.pointAtAngle(angleTo(other.centre_)));
}

D2_Point D2_Circle::footOnLine(const D2_Line& line) const { return line.project(centre_); }

D2_Point D2_Circle::footOnLine(const D2_FLine& line) const { return line.project(centre_); }

bool D2_Circle::intersect(const D2_Line& line, D2_Point& first, D2_Point& second) const {
    return meet_carrier(*this, footOnLine(line), line.vector(), first, second);
}

bool D2_Circle::intersect(const D2_FLine& line, D2_Point& first, D2_Point& second) const {
    return meet_carrier(*this, footOnLine(line), line.vector(), first, second);
}

bool D2_Circle::intersect(const D2_Circle& other, D2_Point& first, D2_Point& second) const {
    const double r1 = radius_;
    const double r2 = other.radius_;
    const double c = centre_.distance(other.centre_);
    // Refuses circles that are too far apart or have no radius, and centres so close that the
    // division by c below would be meaningless. Outer contact, where r1 + r2 equals c, goes on.
    if (r1 + r2 - c < 0.0 || r1 == 0.0 || r2 == 0.0 || c <= kCircleNearCentre) return false;
    if (containsCircle(other) || other.containsCircle(*this)) return false;
    // Distance from this centre, towards the other, to the chord the circles share; h is half that
    // chord. Radii 5 and 5 with centres 6 apart give x = 36 / 12 = 3 and h = 4. The points are
    // built as if the other centre lay on the positive x axis, then turned into place.
    const double x = (c * c - r2 * r2 + r1 * r1) / (2.0 * c);
    // Rounding may leave a tangent a hair below zero.
    const double h = std::sqrt(std::fmax(r1 * r1 - x * x, 0.0));
    const double turn = (other.centre_ - centre_).angle();
    D2_Vector up(x, h);
    D2_Vector down(x, -h);
    up.rotateRadians(turn);
    down.rotateRadians(turn);
    first = centre_ + up;
    second = centre_ + down;
    return true;
}

bool D2_Circle::tangentPoint(const D2_Point& p, D2_Point& first) const {
    D2_Point second;
    return tangentPoint(p, first, second);
}

bool D2_Circle::tangentPoint(const D2_Point& p, D2_Point& first, D2_Point& second) const {
    const double a = p.distance(centre_);
    // Also keeps radius_ / a below 1 and a above zero, as the acos needs.
    if (a - radius_ < kCircleNearCentre) return false;
    const double b = angleTo(p);
    // The radius meets the tangent at a right angle, so its cosine is radius over distance: radius
    // 1 and distance 2 put the contacts 60 degrees to either side of p's direction.
    const double t = std::acos(radius_ / a);
    first = pointAtAngle(b - t);
    second = pointAtAngle(b + t);
    return true;
}

D2_Limits D2_Circle::limits() const {
    return D2_Limits(centre_ - D2_Vector(radius_, radius_), centre_ + D2_Vector(radius_, radius_));
}

void D2_Circle::scale(double f) {
    centre_.scale(f);
    radius_ *= f;
}

void D2_Circle::scale(double f, const D2_Point& about) {
    centre_.scale(f, about);
    radius_ *= f;
}

void D2_Circle::print(std::ostream& os) const {
    os << "D2_Circle [ centre: (" << centre_.x() << "," << centre_.y() << ")\n"
       << "            radius:  " << radius_ << " ]";
}

std::ostream& operator<<(std::ostream& os, const D2_Circle& circle) {
    circle.print(os);
    return os;
}
