/*
 * Builds planar arcs, full circles and straight spans, and works out their angles, lengths,
 * tangents and meeting points. The constructors reduce their input to two ends and a bulge, and
 * store the centre where it is given. Later queries go through centre(), radius() and the angle
 * getters, which fill mutable caches on first need, so the fields behind them may still be unset
 * when a method starts. Straight spans and full circles are mostly split off first, because the
 * general formulas fail at a bulge near 0 or at DBL_MAX.
 */
#include "language/objects/geometry/maths/mth_2arc.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ostream>

#include "language/objects/geometry/maths/constants.h"
#include "language/objects/geometry/maths/mth_3arc.h"
#include "language/objects/geometry/maths/mth_oriented_plane.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

// DBL_MAX, the full circle's mark, when the quarter sweep is a quarter turn.
double bulgeOfSweep(const mthAngle& sweep) {
    // A half circle gives tan(45) = 1. The result of tan() can be ignored, since a zero cosine
    // already writes DBL_MAX, the exact value isCircle() compares with.
    double bulge = 0.0;
    (sweep * 0.25).tan(bulge);
    return bulge;
}

// Folded to 0 to 360, so that computeAngles() and spans() need to add or take off one turn at
// most.
mthAngle directionOf(const D2_Vector& v) { return {v.angle(), mthAngle::NormalisedRadians}; }

}  // namespace

mth2Arc::mth2Arc(const D2_Point& p1, const D2_Point& p2, const D2_Point& p3, int form) : start_(p1), end_(p3) {
    if (form == ThroughPoint) {
        // The turn from chord q to chord r is half the sweep, and c / e is the tangent of half
        // that turn, which is the bulge. For (1,0), (0,1), (-1,0): c = 2, d = 0, e = 2, bulge 1, a
        // half circle. When p3 falls back on p1 the chords oppose, e is 0 and the arc stays not
        // valid.
        const D2_Vector q = p2 - p1;
        const D2_Vector r = p3 - p2;
        const double c = q.cross(r);
        const double d = q.dot(r);
        const double e = std::sqrt(c * c + d * d) + d;
        if (std::fabs(e) <= 1e-6) return;
        bulge_ = c / e;
        valid_ = true;
    } else if (form == AboutCentre) {
        centre_ = p2;
        radius_ = p1.distance(p2);
        if (std::fabs(radius_ - p3.distance(p2)) >= 1e-6) return;
        const D2_Vector u = (p1 - p2).unit();
        const D2_Vector w = (p3 - p2).unit();
        // Normalising makes the turn anticlockwise from p1 to p3: an atan2 of -90 degrees becomes
        // 270, never a clockwise quarter.
        const mthAngle turn(std::atan2(u.cross(w), u.dot(w)), mthAngle::NormalisedRadians);
        bulge_ = bulgeOfSweep(turn);
        valid_ = true;
    }
}

mth2Arc::mth2Arc(const D2_Point& point, const D2_Point& centre)
    : start_(point), end_(point), bulge_(DBL_MAX), centre_(centre), radius_(point.distance(centre)),
      endAngle_(mthAngle360) {
    valid_ = radius_ > 1e-6;
}

mth2Arc::mth2Arc(const D2_Point& start, const D2_Point& end, double bulge) : start_(start), end_(end), bulge_(bulge) {
    valid_ = start.distance(end) > 1e-6;
}

mth2Arc::mth2Arc(const D2_Point& centre, double radius, const mthAngle& startAngle, const mthAngle& endAngle,
                 bool anticlockwise)
    : bulge_(DBL_MAX), centre_(centre), radius_(radius), startAngle_(startAngle), endAngle_(endAngle) {
    // The raw degrees are compared, so 0 and 0 are refused while 0 and 360 go on to make a circle.
    if (std::fabs(radius) <= 1e-6 || startAngle == endAngle) return;
    valid_ = true;
    start_ = centre + D2_Vector(startAngle.cos(), startAngle.sin()) * radius;
    end_ = centre + D2_Vector(endAngle.cos(), endAngle.sin()) * radius;
    // Must come before the folding below, which would turn 0 and 360 into two equal angles. bulge_
    // already holds the full circle's mark.
    if ((endAngle - startAngle).isMultipleOf(mthAngle360)) return;
    startAngle_.normalise();
    endAngle_.normalise();
    // Anticlockwise from 270 to 90 the end becomes 450, a sweep of 180 and a bulge of 1; clockwise
    // from 90 to 270 it becomes -90, and the bulge is -1.
    if (anticlockwise && startAngle_ > endAngle_) endAngle_ += mthAngle360;
    if (!anticlockwise && endAngle_ > startAngle_) endAngle_ -= mthAngle360;
    bulge_ = bulgeOfSweep(endAngle_ - startAngle_);
}

mth2Arc::mth2Arc(const mth3Arc& arc, const mthOrientedPlane& plane) {
    if (!arc.isValid() || !plane.isValid()) return;
    for (const D3_Point& p : {arc.start(), arc.end(), arc.centre(), arc.mid()}) {
        if (!plane.contains(p)) return;
    }
    *this = mth2Arc(plane.to2D(arc.start()), plane.to2D(arc.mid()), plane.to2D(arc.end()), ThroughPoint);
}

double mth2Arc::height() const {
    if (isStraight()) return 0.0;
    if (isCircle()) return 2.0 * radius();
    // This is radius * (1 - cos(sweep / 2)) written in the bulge; a half circle gives the radius.
    // A circle cannot come this way, as DBL_MAX squared overflows.
    const double b2 = bulge_ * bulge_;
    return 2.0 * radius() * b2 / (b2 + 1.0);
}

double mth2Arc::length() const {
    if (isStraight()) return start_.distance(end_);
    if (isCircle()) return kTwoPi * radius();
    return std::fabs(radius() * sweep().value(mthAngle::Radians));
}

void mth2Arc::computeAngles() const {
    // Two zero angles mean not yet worked out. The circle constructors store an end of 360, so
    // they stop here.
    if (startAngle_ != mthAngle0 || endAngle_ != mthAngle0) return;
    if (isCircle()) {
        endAngle_ = mthAngle360;
        return;
    }
    const D2_Point c = centre();
    startAngle_ = directionOf(start_ - c);
    endAngle_ = directionOf(end_ - c);
    // With a start of 270 and an end of 90, a positive bulge moves the end to 450. Without this
    // the sweep would be -180 and disagree with the bulge.
    if (bulge_ > 0.0 && endAngle_ < startAngle_) endAngle_ += mthAngle360;
    if (bulge_ < 0.0 && startAngle_ < endAngle_) endAngle_ -= mthAngle360;
}

const mthAngle& mth2Arc::startAngle() const {
    computeAngles();
    return startAngle_;
}

const mthAngle& mth2Arc::endAngle() const {
    computeAngles();
    return endAngle_;
}

mthAngle mth2Arc::sweep() const {
    // A circle built from angles keeps them as given, perhaps 0 and 720, so their difference is
    // not used.
    if (isCircle()) return mthAngle360;
    return endAngle() - startAngle();
}

bool mth2Arc::operator==(const mth2Arc& other) const {
    return std::fabs(radius() - other.radius()) <= 1e-6 && std::fabs(bulge_ - other.bulge_) <= 1e-6 &&
           centre().distance(other.centre()) <= 1e-6;
}

D2_Vector mth2Arc::tangentAt(const D2_Point& p) const {
    if (isStraight()) return (end_ - start_).unit();
    const D2_Vector v = p - centre();
    // The radius vector turned a quarter anticlockwise: (1,0) gives (0,1). A clockwise arc travels
    // the opposite way.
    D2_Vector t(-v.y(), v.x());
    if (bulge_ < 0.0) t = -t;
    return t.unit();
}

D2_Point mth2Arc::pointAt(const mthAngle& a) const {
    if (isStraight()) return midpoint(start_, end_);
    return centre() + D2_Vector(a.cos(), a.sin()) * radius();
}

D2_Vector mth2Arc::tangentAtAngle(const mthAngle& a) const {
    if (isStraight()) return {};
    const mthAngle turned = bulge_ > 0.0 ? a + mthAngle90 : a - mthAngle90;
    return {turned.cos(), turned.sin()};
}

mthAngle mth2Arc::angleOf(const D2_Point& p) const {
    if (isStraight()) return mthAngle0;
    return directionOf(p - centre());
}

bool mth2Arc::spans(const D2_Point& p) const {
    const D2_Point c = centre();
    if (p == c) return false;
    if (isCircle()) return true;
    double d = directionOf(p - c).value(mthAngle::Degrees);
    const double s = startAngle().value(mthAngle::Degrees);
    const double e = endAngle().value(mthAngle::Degrees);
    // The direction is brought onto the same unwound scale as the ends. For an arc from 270 to
    // 450, a point at 45 becomes 405 and is inside, while one at 180 becomes 540 and is outside.
    // The ends count as inside, with no tolerance.
    if (bulge_ > 0.0) {
        if (d < s) d += 360.0;
        return s <= d && d <= e;
    }
    if (bulge_ < 0.0) {
        if (d > s) d -= 360.0;
        return e <= d && d <= s;
    }
    return false;
}

namespace {

bool lineLine(const mth2Arc& a, const mth2Arc& b, std::vector<D2_Point>& out) {
    const D2_Vector u = (a.end() - a.start()).unit();
    const D2_Vector w = (b.end() - b.start()).unit();
    // The sine of the angle between the unit directions, so nearly parallel lines are refused
    // before the division. For the x axis and an upward line from (3,-2), delta is 2 and s is 1,
    // giving (3,0).
    const double s = u.cross(w);
    if (std::fabs(s) <= 1e-6) return false;
    const double delta = (b.start() - a.start()).cross(u);
    out.push_back(b.start() + w * (delta / s));
    return true;
}

bool lineCircle(const mth2Arc& line, const mth2Arc& circle, std::vector<D2_Point>& out) {
    const D2_Vector u = (line.end() - line.start()).unit();
    const D2_Point c = circle.centre();
    const double r = circle.radius();
    // The foot of the perpendicular from the centre. With radius 5 and distance 3, the points lie
    // 4 either side of it, in the line's direction.
    const D2_Point f = line.start() + u * (c - line.start()).dot(u);
    const double delta = f.distance(c);
    if (r < delta) return false;
    const double e = std::sqrt(r * r - delta * delta);
    if (e > 1e-6) {
        out.push_back(f - u * e);
        out.push_back(f + u * e);
    } else {
        out.push_back(f);
    }
    return true;
}

}  // namespace

bool mth2Arc::straightIntersections(mth2Arc a, mth2Arc b, std::vector<D2_Point>& out) {
    // The helpers append to the list, which intersections() has cleared. The straight one is
    // passed first, so the order of the points follows its direction whichever argument it was.
    if (a.isStraight() && b.isStraight()) return lineLine(a, b, out);
    if (a.isStraight()) return lineCircle(a, b, out);
    return lineCircle(b, a, out);
}

bool mth2Arc::tangentPoints(const D2_Point& p, std::vector<D2_Point>& out) const {
    out.clear();
    const D2_Vector v = p - centre();
    const double dist = v.length();
    const double r = radius();
    if (dist < r) return false;
    const mthAngle alpha = mthAngle::ofVector(v);
    if (std::fabs(dist - r) <= 1e-6) {
        out.push_back(pointAt(alpha));
        return true;
    }
    // The radius meets the tangent at a right angle, so cos(beta) = r / dist: a radius of 1 seen
    // from a distance of 2 gives touching points 60 degrees either side of alpha.
    const mthAngle beta(std::acos(r / dist), mthAngle::Radians);
    out.push_back(pointAt(alpha + beta));
    out.push_back(pointAt(alpha - beta));
    return true;
}

bool mth2Arc::commonTangents(const mth2Arc& other, std::vector<D2_Point>& out) const {
    out.clear();
    const D2_Point c1 = centre();
    const D2_Point c2 = other.centre();
    const D2_Vector v = c2 - c1;
    const double d = v.length();
    // Concentric circles (identical ones included) share no tangent; the
    // quotients below would be 0 / 0.
    if (d <= 1e-6) return false;
    const D2_Vector n(-v.y(), v.x());
    const double r1 = radius();
    const double r2 = other.radius();
    const double signs[4][2] = {{r1, r2}, {r1, -r2}, {-r1, r2}, {-r1, -r2}};
    // m / d is the unit normal of a tangent, at signed distances rho from the centres. Equal signs
    // give the outer tangents, mixed signs the inner. With radii 3 and 1 and d = 3, k is 2/3 for
    // the outer pair and 4/3 for the inner, which is skipped. Where k is exactly 1, two tangents
    // coincide and both are listed.
    for (const auto& rho : signs) {
        const double k = (rho[0] - rho[1]) / d;
        if (k * k > 1.0) continue;
        const double h = std::sqrt(1.0 - k * k);
        const D2_Vector m = v * k - n * h;
        out.push_back(c1 + m * (rho[0] / d));
        out.push_back(c2 + m * (rho[1] / d));
    }
    return !out.empty();
}

void mth2Arc::translate(const D2_Vector& v) {
    start_ += v;
    end_ += v;
    // A centre not yet worked out is shifted too, but computeCentre() later overwrites it from the
    // moved ends. Radius, bulge and angles do not change.
    centre_ += v;
}

void mth2Arc::print(std::ostream& os) const {
    os << "mth2Arc[ " << "start: " << start_ << ";\n\t" << "end: " << end_ << ";\n\t" << "centre: " << centre()
       << ";\n\t" << "radius: " << radius() << ";\n\t";
    if (isCircle()) {
        os << "circle]";
    } else {
        os << "start angle: " << startAngle() << ";\n\t" << "end angle: " << endAngle() << ";\n\t"
           << "bulge: " << bulge_ << "]";
    }
    os << "\n";
}

std::ostream& operator<<(std::ostream& os, const mth2Arc& arc) {
    arc.print(os);
    return os;
}
