/*
 * Builds arcs from other arcs and from points in space. Trimming and resizing stay in the arc's
 * own plane and, full circles aside, keep its centre, radius and sense, which is the sign of the
 * bulge, and change only an end's angle. The constructions in space turn away degenerate points,
 * find a centre, two ends and a point between them, often in a flat working plane, then express
 * these in a plane about the centre. madeOfNumbers makes their last test. Outputs may already be
 * written when the answer is false, so callers must test it first.
 */
#include "language/objects/geometry/maths/arc_constructions.h"

#include <cmath>
#include <vector>

#include "language/objects/geometry/maths/intersections.h"
#include "language/objects/geometry/maths/line2.h"
#include "language/objects/geometry/maths/mth_3arc.h"
#include "language/objects/geometry/maths/mth_3line.h"

namespace {

bool finite(const D2_Point& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }
bool finite(const D3_Vector& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }
bool finite(const D3_Point& p) { return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z()); }

// A construction's answer: whether it made an arc in a plane that are both
// numbers throughout. Far-off points, huge radii or a radius of the wrong
// sign can overflow or leave the square root's domain on the way without
// any of the construction's own tests failing.
bool madeOfNumbers(const mth2Arc& arc, const mthOrientedPlane& plane) {
    return arc.isValid() && plane.isValid() && finite(arc.start()) && finite(arc.end()) &&
           std::isfinite(arc.bulge()) && finite(plane.origin()) && finite(plane.xAxis()) &&
           finite(plane.yAxis()) && finite(plane.normal());
}

// The plane about the centre whose x axis points at first, with the arc
// from first through middle to last in it.
bool arcAbout(const D3_Point& centre, const D3_Point& first, const D3_Point& middle, const D3_Point& last,
              const D3_Vector& normal, mth2Arc& arc, mthOrientedPlane& plane) {
    // The first point lands on the positive x axis, at angle 0. The y axis is normal x x, so the
    // normal decides which sense counts as anticlockwise; a normal along x gives a zero y axis.
    const D3_Vector x = first - centre;
    plane = mthOrientedPlane(centre, x, normal.cross(x));
    if (!plane.isValid()) return false;
    arc = mth2Arc(plane.to2D(first), plane.to2D(middle), plane.to2D(last), mth2Arc::ThroughPoint);
    return madeOfNumbers(arc, plane);
}

// Keeps the start and moves the end by the sweep, forwards or backwards by the arc's sense: from a
// start at 90 degrees, a sweep of 60 ends at 150 anticlockwise and at 30 clockwise.
bool resized(const mth2Arc& arc, double sweepRadians, mth2Arc& out) {
    const bool anticlockwise = arc.bulge() > 0.0;
    const mthAngle sweep(sweepRadians, mthAngle::Radians);
    mthAngle end = anticlockwise ? arc.startAngle() + sweep : arc.startAngle() - sweep;
    end.normalise();
    out = mth2Arc(arc.centre(), arc.radius(), arc.startAngle(), end, anticlockwise);
    return out.isValid();
}

// Of two touching points the one nearer q: the second unless the first is
// nearer by more than 1e-6.
D2_Point nearerTo(const std::vector<D2_Point>& points, const D2_Point& q) {
    // Needs at least one point, since front() of an empty vector is undefined; the callers ask
    // only after tangentPoints has succeeded.
    if (points.size() < 2) return points.front();
    return points[0].distance(q) < points[1].distance(q) - 1e-6 ? points[0] : points[1];
}

}  // namespace

bool trimArcStart(const mth2Arc& arc, const D2_Point& point, mth2Arc& out) {
    const D2_Point centre = arc.centre();
    // A point at the centre has no angle. Elsewhere only its direction from the centre counts, so
    // it need not lie on the circle.
    if (point.distance(centre) <= 1e-6) return false;
    out = mth2Arc(centre, arc.radius(), arc.angleOf(point), arc.endAngle(), arc.bulge() > 0.0);
    return out.isValid();
}

bool trimArcEnd(const mth2Arc& arc, const D2_Point& point, mth2Arc& out) {
    const D2_Point centre = arc.centre();
    if (point.distance(centre) <= 1e-6) return false;
    // A full circle has no separate end to move, so it is rebuilt from the point, and its radius
    // becomes the point's distance from the centre.
    if (arc.isCircle()) {
        out = mth2Arc(point, centre);
    } else {
        out = mth2Arc(centre, arc.radius(), arc.startAngle(), arc.angleOf(point), arc.bulge() > 0.0);
    }
    return out.isValid();
}

bool arcOfHeight(const mth2Arc& arc, double height, mth2Arc& out) {
    const double r = arc.radius();
    // Tested before the range check, so that a height a rounding error above the diameter still
    // gives the full circle.
    if (std::fabs(height - 2.0 * r) <= 1e-6) {
        out = mth2Arc(arc.start(), arc.centre());
        return out.isValid();
    }
    if (!(height >= 0.0 && height <= 2.0 * r)) return false;
    // The height is r(1 - cos(sweep / 2)), solved for the sweep: with r = 10, a height of 5 gives
    // acos(0.5) = 60 degrees, so a sweep of 120.
    return resized(arc, 2.0 * std::acos(1.0 - height / r), out);
}

bool arcOfChord(const mth2Arc& arc, double chord, mth2Arc& out) {
    const double r = arc.radius();
    // Written as a negated range so that a NaN chord fails as well.
    if (!(chord >= 0.0 && chord <= 2.0 * r)) return false;
    // The chord is 2r sin(sweep / 2): with r = 10, a chord of 10 gives 2 x 30 = 60 degrees. asin
    // goes no higher than 90 degrees, so the result is at most a half circle, even when the given
    // arc was longer.
    return resized(arc, 2.0 * std::asin(std::fmin(1.0, chord / (2.0 * r))), out);
}

bool arcTangentPoint(const mth2Arc& arc, const mthOrientedPlane& plane, D3_Point& out) {
    if (std::fabs(arc.bulge()) >= 1.0) return false;
    const mth3Line first(plane.to3D(arc.start()), plane.to3D(arc.start() + arc.startTangent()), mth3Line::Infinite);
    const mth3Line second(plane.to3D(arc.end()), plane.to3D(arc.end() + arc.endTangent()), mth3Line::Infinite);
    std::vector<D3_Point> points;
    // Two points would mean that the tangents pass each other without meeting.
    if (!intersectLines3(first, second, points) || points.size() != 1) return false;
    out = points.front();
    return true;
}

bool arcThroughPoints(const D3_Point& start, const D3_Point& through, const D3_Point& end, const D3_Vector& normal,
                      mth2Arc& arc, mthOrientedPlane& plane) {
    const mth3Arc space(start, end, through);
    if (!space.isValid()) return false;
    // The space arc supplies the centre and its own middle point, which replaces through; any
    // point between the ends fixes the same arc.
    return arcAbout(space.centre(), start, space.mid(), end, normal, arc, plane);
}

bool arcBendThrough(const D3_Point& p, const D3_Point& q, const D3_Point& r, const D3_Vector& normal, double radius,
                    mth2Arc& arc, mthOrientedPlane& plane) {
    if (p.distance(q) <= 1e-6 || r.distance(q) <= 1e-6) return false;
    const D3_Vector u1 = (p - q).unit();
    const D3_Vector u2 = (r - q).unit();
    // The centre lies on the bisector of the corner at the radius's distance from q, so the circle
    // passes through q itself, unlike a fillet, which stays clear of its corner.
    const D3_Point centre = q + (u1 + u2).unit() * radius;
    const mthOrientedPlane work(centre, u1, normal.cross(u1));
    if (!work.isValid()) return false;
    const D2_Point corner = work.to2D(q);
    // With q on the straight segment from p to r there is no corner to bend round, and u1 + u2
    // above has no direction to give.
    if (Line2(work.to2D(p), work.to2D(r), 0).contains(corner)) return false;
    const mth2Arc circle(D2_Point(), radius);
    std::vector<D2_Point> fromP;
    std::vector<D2_Point> fromR;
    if (!circle.tangentPoints(work.to2D(p), fromP) || !circle.tangentPoints(work.to2D(r), fromR)) return false;
    // Each outer point may have two tangents to the circle; the touching point nearer the corner
    // is the one on the bend's side.
    const D3_Point t1 = work.to3D(nearerTo(fromP, corner));
    const D3_Point t2 = work.to3D(nearerTo(fromR, corner));
    return arcAbout(centre, t1, q, t2, normal, arc, plane);
}

bool arcOfRadius(const D3_Point& p, const D3_Point& q, const D3_Point& r, const D3_Vector& normal, double radius,
                 bool longer, mth2Arc& arc, mthOrientedPlane& plane) {
    if (q.distance(p) <= 1e-6 || r.distance(p) <= 1e-6) return false;
    // The cross product is twice the triangle's area. If it vanishes, r lies on the chord's line
    // and names no side to bulge towards.
    if ((q - p).cross(r - p).length() <= 1e-6) return false;
    const D3_Vector chord = q - p;
    const mthOrientedPlane work(p, chord, normal.cross(chord));
    if (!work.isValid()) return false;
    const double length = chord.length();
    // Pythagoras on half the chord gives the centre's squared distance from the chord: radius 5
    // and chord 6 give 25 - 9 = 16, so v becomes 4. A value within 1e-6 of zero counts as a half
    // circle, so that rounding cannot refuse one; a clearly negative value means the radius is too
    // short to span the chord.
    double v = radius * radius - length * length / 4.0;
    if (std::fabs(v) <= 1e-6) v = 0.0;
    if (v < 0.0) return false;
    v = std::sqrt(v);
    const D2_Point side = work.to2D(r);
    // The chord runs along the working x axis; its left normal is y.
    const D2_Vector across(0.0, side.y() > 0.0 ? 1.0 : -1.0);
    const D2_Point middle(length / 2.0, 0.0);
    // The longer arc has its centre on r's side of the chord, the shorter one on the far side.
    // With radius 5, chord 6 and r above, the longer has centre (3, 4) and top (3, 9), the shorter
    // centre (3, -4) and top (3, 1).
    const D2_Point centre = longer ? middle + across * v : middle - across * v;
    const D2_Point top = middle + across * (longer ? radius + v : radius - v);
    return arcAbout(work.to3D(centre), p, work.to3D(top), q, normal, arc, plane);
}

bool arcFillet(const D3_Point& p, const D3_Point& q, const D3_Point& r, const D3_Vector& normal, double radius,
               mth2Arc& arc, mthOrientedPlane& plane) {
    if (q.distance(p) <= 1e-6 || r.distance(p) <= 1e-6 || std::fabs(radius) <= 1e-6) return false;
    const D3_Vector toQ = (q - p).unit();
    const D3_Vector toR = (r - p).unit();
    const double k = toQ.dot(toR);
    // k is the cosine of the corner's angle; near 1 the lines coincide and near -1 they run
    // straight on, and neither leaves a corner to round.
    if (std::fabs(1.0 - k) <= 1e-6 || std::fabs(k + 1.0) <= 1e-6) return false;
    // Half-angle formulas: c and n are the cosine and sine of half the corner's angle. The
    // touching points lie radius * c / n from p and the centre radius / n. In a square corner with
    // radius 2 these are 2 and about 2.83.
    const double c = std::sqrt((1.0 + k) / 2.0);
    const double n = std::sqrt((1.0 - k) / 2.0);
    const double t = radius * c / n;
    const D3_Point t1 = p + toQ * t;
    const D3_Point t2 = p + toR * t;
    const D3_Vector b = (midpoint(t1, t2) - p).unit();
    const D3_Point centre = p + b * (radius / n);
    // The arc's point facing the corner, which makes the arc take the side towards p.
    const D3_Point nearest = centre - b * radius;
    const mth3Arc space(t1, t2, nearest);
    if (!space.isValid()) return false;
    // The x axis points at q rather than at the arc's start, so arcAbout does not serve here.
    const D3_Vector x = q - centre;
    plane = mthOrientedPlane(centre, x, normal.cross(x));
    if (!plane.isValid()) return false;
    arc = mth2Arc(plane.to2D(t1), plane.to2D(nearest), plane.to2D(t2), mth2Arc::ThroughPoint);
    return madeOfNumbers(arc, plane);
}

bool arcAroundPoint(const D3_Point& p, const D3_Point& a1, const D3_Point& a2, const D3_Point& q,
                    const D3_Vector& normal, double radius, mth2Arc& arc, mthOrientedPlane& plane) {
    const double b = p.distance(a1);
    const double d = p.distance(a2);
    // A point on or inside the circle has no pair of tangents; the negated form turns away NaN
    // distances too.
    if (!(b > radius && d > radius && radius > 0.0)) return false;
    if (q.distance(a1) <= 1e-6 || q.distance(a2) <= 1e-6) return false;
    const D3_Vector x = q - p;
    const mthOrientedPlane work(p, x, normal.cross(x));
    if (!work.isValid() || !work.contains(a1) || !work.contains(a2)) return false;
    const mth2Arc circle(D2_Point(), radius);
    std::vector<D2_Point> touch1;
    std::vector<D2_Point> touch2;
    // A tangent meets the radius at a right angle, so the touching points lie sqrt(b * b - radius
    // * radius) from a1: 4 for b = 5 and radius 3. A circle of that size about a1 cuts the given
    // circle at both of them.
    if (!circle.intersections(mth2Arc(work.to2D(a1), std::sqrt(b * b - radius * radius)), touch1) ||
        touch1.size() != 2) {
        return false;
    }
    if (!circle.intersections(mth2Arc(work.to2D(a2), std::sqrt(d * d - radius * radius)), touch2) ||
        touch2.size() != 2) {
        return false;
    }
    // The working x axis runs from p to q, so a positive x picks the touching point on q's side.
    const D3_Point t1 = work.to3D(touch1[0].x() > 0.0 ? touch1[0] : touch1[1]);
    const D3_Point t2 = work.to3D(touch2[0].x() > 0.0 ? touch2[0] : touch2[1]);
    const D3_Vector tx = t1 - p;
    plane = mthOrientedPlane(p, tx, normal.cross(tx));
    if (!plane.isValid()) return false;
    const D2_Point s = plane.to2D(t1);
    const D2_Point e = plane.to2D(t2);
    const D2_Vector towards = (midpoint(s, e) - D2_Point()).unit();
    // The through point lies on the circle in the direction of the middle of s and e, which
    // selects the shorter way round between them.
    arc = mth2Arc(s, D2_Point() + towards * radius, e, mth2Arc::ThroughPoint);
    return madeOfNumbers(arc, plane);
}
