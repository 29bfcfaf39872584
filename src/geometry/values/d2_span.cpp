/*
 * Models a line or circular arc by its two ends and a bulge, the tangent of a quarter of the
 * included angle, positive for anticlockwise travel. Const methods derive the circle and the end
 * angles on demand, and the angles need the centre first. Setters discard these values, while
 * moves, reversal, complement and offset adjust them in place, so a new editing method must do one
 * or the other. Bulges below straightTolerance take separate paths that avoid dividing by them.
 */
#include "geometry/values/d2_span.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "geometry/modeller/circle_segments.h"
#include "geometry/values/geometry_numbers.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Below this sum of |q| |r| and their dot product the three-point arc has no
// turn to measure.
constexpr double kLeastTurn = 0.001;
// Measured on the cosine, this allows a bend of about 0.0014 radians, or 0.08 degrees.
constexpr double kSmoothJoin = 1e-6;
// The widest step of polyLine, 45 degrees, as a cosine.
constexpr double kWidestStepCosine = 0.7071;

D2_PolyLine poly_line_of_start(const D2_Point& start, int room) {
    D2_PolyLine line(room);
    line.addPoint(std::make_unique<D2_Point>(start));
    return line;
}

}  // namespace

D2_Span::D2_Span(const D2_Point& start, const D2_Point& through, const D2_Point& end) : start_(start), end_(end) {
    const D2_Vector q = through - start;
    const D2_Vector r = end - through;
    const double c = cross(q, r);
    const double d = dot(q, r);
    // tan of half the turn at the middle point, a quarter of the included angle
    const double denominator = std::sqrt(c * c + d * d) + d;
    // From (1,0) through (0,1) to (-1,0), c = 2 and d = 0, so the bulge is 2 / 2 = 1, an
    // anticlockwise half circle. Below the limit bulge_ keeps its initial value.
    if (denominator >= kLeastTurn) bulge_ = c / denominator;
}

void D2_Span::clearCache() {
    // -1 marks the circle as not computed; centre_ counts only while radius_ holds something else.
    radius_ = -1.0;
    startAngle_ = 0.0;
    endAngle_ = 0.0;
}

void D2_Span::setStart(const D2_Point& p) {
    start_ = p;
    clearCache();
}

void D2_Span::setEnd(const D2_Point& p) {
    end_ = p;
    clearCache();
}

void D2_Span::setBulge(double bulge) {
    bulge_ = bulge;
    clearCache();
}

void D2_Span::set(const D2_Point& start, double bulge, const D2_Point& end) {
    start_ = start;
    end_ = end;
    bulge_ = bulge;
    clearCache();
}

bool D2_Span::isStraight() const { return std::abs(bulge_) < straightTolerance; }

bool D2_Span::operator==(const D2_Span& other) const {
    return start_ == other.start_ && end_ == other.end_ && bulge_ == other.bulge_;
}

void D2_Span::computeCircle() const {
    const D2_Vector h = (end_ - start_) * 0.5;
    // k is the centre's distance to the left of the chord's midpoint, in half chords; bulge_ must
    // not be zero. From (1,0) to (0,1) with bulge 0.4142, k = 1, so the centre is (0,0) and the
    // radius 1.
    const double k = 0.5 / bulge_ - 0.5 * bulge_;
    radius_ = std::abs(k + bulge_) * h.length();
    centre_ = start_ + D2_Vector(h.x() - k * h.y(), h.y() + k * h.x());
}

double D2_Span::radius() const {
    if (isStraight()) return -1.0;
    if (radius_ == -1.0) computeCircle();
    return radius_;
}

D2_Point D2_Span::centre() const {
    if (isStraight()) return pointAt(0.5);
    if (radius_ == -1.0) computeCircle();
    return centre_;
}

void D2_Span::computeAngles() const {
    const D2_Point c = centre();
    startAngle_ = (start_ - c).angle();
    endAngle_ = (end_ - c).angle();
    // Puts the angles in travel order, rising for a positive bulge and falling for a negative one.
    // Angles of 270 and 90 degrees with a positive bulge become -90 and 90, a sweep of 180.
    if (bulge_ > 0.0 && startAngle_ > endAngle_) startAngle_ -= kTwoPi;
    if (bulge_ < 0.0 && startAngle_ < endAngle_) endAngle_ -= kTwoPi;
}

double D2_Span::startAngle() const {
    if (!anglesCached()) computeAngles();
    return startAngle_;
}

double D2_Span::endAngle() const {
    if (!anglesCached()) computeAngles();
    return endAngle_;
}

double D2_Span::length() const {
    if (isStraight()) return start_.distance(end_);
    return radius() * std::abs(endAngle() - startAngle());
}

double D2_Span::areaTerm() const {
    const double dx = end_.x() - start_.x();
    const double dy = end_.y() - start_.y();
    double term = (start_.y() + end_.y()) * dx * 0.5;
    const double half_chord_squared = (dx * dx + dy * dy) * 0.25;
    if (!isStraight() && half_chord_squared > straightTolerance * straightTolerance) {
        // Less the circular segment between the chord and the arc.
        const double rho = (1.0 / bulge_ + bulge_) * 0.5;
        const double radius_squared = half_chord_squared * rho * rho;
        const double theta = 4.0 * std::atan(bulge_);
        // For (1,0) to (-1,0) with bulge 1 the chord gives 0, theta is pi and the term is -pi / 2,
        // minus the area of the half disc.
        term -= radius_squared / 2.0 * (theta - std::sin(theta));
    }
    return term;
}

D2_Point D2_Span::pointAt(double t) const {
    if (isStraight()) return {end_.x() * t + start_.x() * (1.0 - t), end_.y() * t + start_.y() * (1.0 - t)};
    // Arc points come from the circle, so t = 0 and t = 1 match the stored ends only to rounding;
    // the facet methods add start_ and end_ themselves, which keeps joins exact.
    const double a = endAngle() * t + startAngle() * (1.0 - t);
    const double r = radius();
    return centre() + D2_Vector(r * std::cos(a), r * std::sin(a));
}

D2_Vector D2_Span::tangentAt(double t) const {
    if (isStraight()) return end_ - start_;
    const double a = endAngle() * t + startAngle() * (1.0 - t);
    const double w = endAngle() - startAngle();
    const double r = radius();
    // The derivative of pointAt by t; the signed sweep w makes it point along the travel in both
    // senses.
    return {-r * std::sin(a) * w, r * std::cos(a) * w};
}

bool D2_Span::joinsSmoothly(const D2_Span& next) const {
    const D2_Vector u = tangentAt(1.0);
    const D2_Vector v = next.tangentAt(0.0);
    const double cosine = dot(u, v) / (u.length() * v.length());
    // A zero tangent makes the cosine NaN, which counts as smooth.
    return !(std::abs(1.0 - cosine) > kSmoothJoin);
}

D2_Limits D2_Span::limits() const {
    D2_Limits box(start_, end_);
    if (isStraight() || isClosed()) return box;
    const double s = startAngle();
    const double w = endAngle() - s;
    if (w == 0.0) return box;
    // The arc's points of extreme x or y lie at multiples of pi / 2.
    for (int k = -3; k <= 3; ++k) {
        // An arc from 45 to 135 degrees gives t = 0.5 for k = 1, which adds its top point; the
        // other values of k fall outside 0 to 1.
        const double t = (k * std::numbers::pi / 2.0 - s) / w;
        if (t > 0.0 && t < 1.0) box.add(pointAt(t));
    }
    return box;
}

void D2_Span::shift(const D2_Vector& v) {
    start_ += v;
    end_ += v;
    centre_ += v;
}

void D2_Span::rotate(double degrees) { rotate(degrees, D2_Point()); }

void D2_Span::rotate(double degrees, const D2_Point& c) {
    start_.rotate(degrees, c);
    end_.rotate(degrees, c);
    centre_.rotate(degrees, c);
    if (anglesCached()) {
        startAngle_ += degrees * degrees_to_radians;
        endAngle_ += degrees * degrees_to_radians;
    }
}

void D2_Span::reverse() {
    std::swap(start_, end_);
    bulge_ = -bulge_;
    // The circle is the same either way, so swapping the angles is enough to turn the sweep round
    // with the bulge.
    std::swap(startAngle_, endAngle_);
}

void D2_Span::complement() {
    if (isStraight()) return;
    // Takes the rest of the same circle, travelled the other way. A quarter from 0 to 90 degrees
    // with bulge 0.4142 gets bulge -2.4142, and its end angle becomes -270.
    bulge_ = -1.0 / bulge_;
    if (!anglesCached()) return;
    if (endAngle_ > startAngle_) {
        if (startAngle_ >= 0.0) {
            endAngle_ -= kTwoPi;
        } else {
            startAngle_ += kTwoPi;
        }
    } else if (endAngle_ < startAngle_) {
        if (endAngle_ >= 0.0) {
            startAngle_ -= kTwoPi;
        } else {
            endAngle_ += kTwoPi;
        }
    }
}

void D2_Span::offset(double d) {
    const D2_Vector c = end_ - start_;
    const double chord = c.length();
    if (chord == 0.0) return;
    const double b = bulge_;
    // Divided by 1 + b * b, which m carries, these are the cosine and sine of half the included
    // angle. They turn the chord's normal into the arc's normals at the two ends; b = 0 leaves
    // both perpendicular to the chord.
    const double k1 = 1.0 - b * b;
    const double k2 = 2.0 * b;
    const double m = chord * (1.0 + b * b);
    // The unit normals at the two ends, to the right of the direction of travel.
    const D2_Vector start_normal((c.y() * k1 - c.x() * k2) / m, (-c.x() * k1 - c.y() * k2) / m);
    const D2_Vector end_normal((c.x() * k2 + c.y() * k1) / m, (c.y() * k2 - c.x() * k1) / m);
    start_ += start_normal * d;
    end_ += end_normal * d;
    // The centre lies to the left of an anticlockwise arc, so a positive d widens it and narrows a
    // clockwise one. The bulge stays.
    if (radius_ != -1.0) radius_ = b > 0.0 ? std::abs(radius_ + d) : std::abs(radius_ - d);
}

// A straight span passes radius -1 here, and appendFacetPoints then ignores the count.
D2_PolyLine D2_Span::facet(double tolerance) const { return facetBySegments(gm_circleSegments(radius(), tolerance)); }

D2_PolyLine D2_Span::facetBySegments(int n) const {
    std::vector<D2_Point> points;
    appendFacetPoints(n, points);
    D2_PolyLine line(static_cast<int>(points.size()));
    for (const D2_Point& p : points) line.addPoint(std::make_unique<D2_Point>(p));
    return line;
}

void D2_Span::appendFacetPoints(int n, std::vector<D2_Point>& points) const {
    // Lets successive spans fill one list without repeating a shared end.
    if (points.empty() || !(points.back() == start_)) points.push_back(start_);
    if (isStraight()) {
        if (!isClosed()) points.push_back(end_);
        return;
    }
    const double s = startAngle();
    const double e = endAngle();
    const double w = e - s;
    const double epsilon = straightTolerance;
    // Only the indices whose angles can lie inside the sweep are visited, so
    // that a fine division of a short arc costs no more than its vertices.
    if (n >= 1 && std::isfinite(s) && std::isfinite(e)) {
        // Vertices sit at multiples of the step around the circle, not at even parts of the arc.
        // With n = 8, an arc from 0 to 100 degrees tries -45 to 180 and keeps 45 and 90 between
        // its ends.
        const double step = kTwoPi / n;
        // Clamped as doubles before the cast, since converting a value too large for the integer
        // type is undefined.
        const double low = std::clamp(std::floor(std::min(s, e) / step) - 1.0, 1.0 - n, n - 1.0);
        const double high = std::clamp(std::ceil(std::max(s, e) / step) + 1.0, 1.0 - n, n - 1.0);
        const auto first = static_cast<long long>(low);
        const auto last = static_cast<long long>(high);
        auto take = [&](long long i) {
            const double a = static_cast<double>(i) * kTwoPi / n;
            const bool inside =
                bulge_ > 0.0 ? (s + epsilon < a && a < e - epsilon) : (a < s - epsilon && e + epsilon < a);
            if (inside) points.push_back(pointAt((a - s) / w));
        };
        if (bulge_ > 0.0) {
            for (long long i = first; i <= last; ++i) take(i);
        } else {
            // A clockwise arc is walked from the highest angle down, so its points come in travel
            // order.
            for (long long i = last; i >= first; --i) take(i);
        }
    }
    points.push_back(end_);
}

D2_PolyLine D2_Span::polyLine(double tolerance) const {
    double pieces = 1.0;
    if (!isStraight()) {
        if (!(tolerance > 0.0))
            throw std::invalid_argument("D2_Span::polyLine: the tolerance is not a positive number");
        const double r = radius();
        // A chord over half-angle alpha strays r * (1 - cos alpha) from the arc, and setting that
        // equal to the tolerance gives this cosine. For r = 1, tolerance 0.01 and a half circle,
        // alpha is about 0.1415 and 12 pieces result.
        double cosine = 1.0 - tolerance / r;
        if (!(cosine > kWidestStepCosine)) cosine = kWidestStepCosine;
        const double alpha = std::acos(cosine);
        pieces = std::ceil(std::abs(endAngle() - startAngle()) / (2.0 * alpha));
        // NaN geometry has no count to give: its ends alone.
        if (std::isnan(pieces) || pieces < 1.0) pieces = 1.0;
        // A tolerance lost in rounding makes alpha 0 and the count infinite, which must be caught
        // before the cast to int.
        if (pieces >= INT_MAX)
            throw std::invalid_argument("D2_Span::polyLine: the tolerance is too fine to facet the span");
    }
    const auto n = static_cast<int>(pieces);
    D2_PolyLine line = poly_line_of_start(start_, n + 1);
    for (int i = 1; i < n; ++i) line.addPoint(std::make_unique<D2_Point>(pointAt(static_cast<double>(i) / n)));
    line.addPoint(std::make_unique<D2_Point>(end_));
    return line;
}

void D2_Span::print(std::ostream& os) const { os << "D2_Span[" << start_ << ", " << end_ << ", " << bulge_ << "]"; }

std::ostream& operator<<(std::ostream& os, const D2_Span& span) {
    span.print(os);
    return os;
}
