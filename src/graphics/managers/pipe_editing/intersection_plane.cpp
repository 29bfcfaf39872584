/*
 * Turns a picked point or line into a cutting plane and works out where a pipe's centre line stops
 * at it. Everything runs through intersect, which normalises the direction, halves the bore and
 * hands over to a point or a line method; these turn the plane kind into a normal. Unsloped kinds
 * finish in completeBasePlane, while sloped ones build their plane in place with the free
 * functions further down. The choosing methods try kinds on a copy by running intersect again, so
 * whether a kind works depends on the route passed in, and no result is cached.
 */
#include "graphics/managers/pipe_editing/intersection_plane.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

#include "geometry/planar/d3_line.h"
#include "geometry/values/d3_transform.h"
#include "graphics/handles/gfx_feature.h"

namespace krv {

namespace {

// About 0.057 degrees. The bare 0.001 limits set against elevations below are in degrees, so they
// are much tighter.
constexpr double kAngleTolerance = 0.001;  // radians
// A normal shorter than this would make a plane of nothing: the rule fails
// before such a plane (and a NaN stopping point) is ever built.
constexpr double kShortestNormal = 1e-9;

const D3_Vector kUp(0.0, 0.0, 1.0);

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Both senses are tested because a route or line may run up or down.
bool alongZ(const D3_Vector& v) {
    return v.isParallel(kUp, kAngleTolerance) || v.isAntiParallel(kUp, kAngleTolerance);
}

// Written as >= so that a NaN length also fails.
bool usableNormal(const D3_Vector& n) { return n.length() >= kShortestNormal; }

// Elevation in degrees: +90 or -90 for a vertical direction.
double elevationOf(const D3_Vector& u) {
    // For a unit u this is the cosine of the elevation: (0.6, 0, 0.8) gives 0.6, hence 53.13
    // degrees. The clamp keeps rounding just above 1 from making acos return NaN.
    const double level = std::clamp(std::abs(u.dot(D3_Vector(u.x(), u.y(), 0.0).unit())), 0.0, 1.0);
    const double e = degrees(std::acos(level));
    return u.z() < 0.0 ? -e : e;
}

// The normal of the plane through a line that holds a horizontal axis.
D3_Vector levelLineNormal(const D3_Vector& d) {
    // The cross product with Y vanishes for a line along Y, so a line with almost no x part is
    // crossed with X instead. The result may point down: (0, 1, 0) gives (0, 0, -1). Callers rule
    // out vertical lines first.
    return std::abs(d.x()) >= 0.001 ? d.cross(D3_Vector(0.0, 1.0, 0.0)).unit()
                                    : d.cross(D3_Vector(1.0, 0.0, 0.0)).unit();
}

// Degrees from -180 to 180, with 0 for a vector without a horizontal part. atan covers only the
// half with positive x, so the other half is shifted: (-1, 1) gives -45 + 180 = 135 and (-1, -1)
// gives 45 - 180 = -135.
double azimuthOf(const D3_Vector& v) {
    if (v.x() != 0.0) {
        double f = degrees(std::atan(v.y() / v.x()));
        if (v.x() < 0.0 && v.y() > 0.0) f += 180.0;
        if (v.x() < 0.0 && v.y() < 0.0) f -= 180.0;
        if (v.x() < 0.0 && v.y() == 0.0) f = 180.0;
        return f;
    }
    if (v.y() > 0.0) return 90.0;
    if (v.y() < 0.0) return -90.0;
    return 0.0;
}

}  // namespace

IntersectionPlane::IntersectionPlane() = default;

IntersectionPlane::IntersectionPlane(const GFX_Feature* feature) { setFeature(feature); }

// The feature is cloned because each object owns its own; sharing the pointer would free it twice.
IntersectionPlane::IntersectionPlane(const IntersectionPlane& other)
    : feature_(other.feature_ ? other.feature_->clone() : nullptr),
      planeType_(other.planeType_),
      offsetSide_(other.offsetSide_),
      slopeAngle_(other.slopeAngle_),
      slopeAllowed_(other.slopeAllowed_) {}

IntersectionPlane& IntersectionPlane::operator=(const IntersectionPlane& other) {
    // Without this test, self-assignment would free the clone before it could be copied.
    if (this == &other) return *this;
    feature_.reset();
    if (other.feature_) feature_ = other.feature_->clone();
    planeType_ = other.planeType_;
    offsetSide_ = other.offsetSide_;
    slopeAngle_ = other.slopeAngle_;
    slopeAllowed_ = other.slopeAllowed_;
    return *this;
}

IntersectionPlane::~IntersectionPlane() = default;

// Kind, side and slope survive a change of feature, so a kind that worked for the old one may fail
// for the new; validate settles that for a given route.
bool IntersectionPlane::setFeature(const GFX_Feature* feature) {
    if (feature == nullptr) return false;
    feature_.reset();
    feature_ = feature->clone();
    return true;
}

void IntersectionPlane::setPlaneType(int kind) {
    // The permission is checked only here and in nextPlaneType: a sloped kind set earlier stays in
    // force after the slope is disallowed.
    if (kind == PLANE_SLOPPED && !slopeAllowed_) return;
    planeType_ = kind;
}

int IntersectionPlane::nextPlaneType() const {
    switch (planeType_) {
        case PLANE_HORIZONTAL: return PLANE_VERTICAL;
        case PLANE_VERTICAL: return PLANE_NORMAL;
        case PLANE_NORMAL: return slopeAllowed_ ? PLANE_SLOPPED : PLANE_HORIZONTAL;
        // Takes in the sloped kind, which closes the cycle, as well as unset and unknown numbers.
        default: return PLANE_HORIZONTAL;
    }
}

int IntersectionPlane::nextOffsetSide() const {
    switch (offsetSide_) {
        case ORIGINAL: return IN_FRONT;
        case IN_FRONT: return BEHIND;
        default: return ORIGINAL;
    }
}

// Read stop and plane only after a true answer: the sloped rules write plane before their last
// test, so a false one may leave it changed.
bool IntersectionPlane::intersect(const D3_Point& start, const D3_Vector& direction, double bore, D3_Point& stop,
                                  D3_Plane& plane) const {
    if (!feature_ || planeType_ == PLANE_UNSET) return false;
    // The methods below rely on a unit vector, both for the cosines they take and for moving along
    // the route by a length.
    const D3_Vector u = direction.unit();
    // A route without a direction meets no plane.
    if (u.isZero()) return false;
    const double h = bore / 2.0;
    if (feature_->isPointKind()) return intersectPoint(start, u, h, stop, plane);
    if (feature_->isLineOrDirectedKind()) return intersectLine(start, u, h, stop, plane);
    return false;
}

bool IntersectionPlane::intersectPoint(const D3_Point& start, const D3_Vector& u, double h, D3_Point& stop,
                                       D3_Plane& plane) const {
    const D3_Point a = feature_->basePosition();
    const double e = elevationOf(u);
    switch (planeType_) {
        case PLANE_VERTICAL:
            // A vertical route has no horizontal heading to take the normal from, and would run
            // along any upright plane.
            if (alongZ(u)) return false;
            return completeBasePlane(D3_Vector(u.x(), u.y(), 0.0).unit(), start, u, h, stop, plane);
        case PLANE_HORIZONTAL:
            // A level route never crosses a level plane. The negated comparison also refuses a NaN
            // elevation.
            if (!(std::abs(e) > 0.001)) return false;
            return completeBasePlane(e > 0.0 ? -kUp : kUp, start, u, h, stop, plane);
        case PLANE_NORMAL:
            return completeBasePlane(-u, start, u, h, stop, plane);
        case PLANE_SLOPPED: {
            // The cone falls away from the point for a positive slope, so a route at the opposite
            // elevation runs parallel to its surface: with slope 30, a route at -30 is refused.
            if (!(std::abs(e + slopeAngle_) > 0.001)) return false;
            D3_Point c;
            if (!slopedConeCrossing(*this, a, start, u, c)) return false;
            const D3_Vector g = (c - a).unit();
            // The plane touches the cone along g, the line from the point to the crossing, and
            // holds the horizontal direction square to g. The normal points downward: g = (0.866,
            // 0, -0.5) gives (-0.433, 0, -0.75), so IN_FRONT lifts the plane and BEHIND lowers it.
            const D3_Vector n = kUp.cross(g).cross(g);
            if (!usableNormal(n)) return false;
            D3_Point p = a;
            if (offsetSide_ == IN_FRONT) p = a - n.unit() * h;
            if (offsetSide_ == BEHIND) p = a + n.unit() * h;
            plane = D3_Plane(n, p);
            if (n.isPerpendicular(u, kAngleTolerance)) return false;
            return plane.intersect(start, u, stop);
        }
        default:
            return false;
    }
}

bool IntersectionPlane::intersectLine(const D3_Point& start, const D3_Vector& u, double h, D3_Point& stop,
                                      D3_Plane& plane) const {
    const D3_Point a = feature_->basePosition();
    const D3_Vector d = feature_->direction().unit();
    switch (planeType_) {
        case PLANE_VERTICAL: {
            if (alongZ(u)) return false;
            // The upright plane through the line. A vertical line lies in countless upright
            // planes, so there the one facing the route's heading is taken.
            const D3_Vector n = alongZ(d) ? D3_Vector(u.x(), u.y(), 0.0).unit() : d.cross(kUp).unit();
            if (!usableNormal(n) || n.isPerpendicular(u, kAngleTolerance)) return false;
            return completeBasePlane(n, start, u, h, stop, plane);
        }
        case PLANE_HORIZONTAL: {
            if (alongZ(d)) return false;
            const D3_Vector n = levelLineNormal(d);
            if (!usableNormal(n) || n.isPerpendicular(u, kAngleTolerance)) return false;
            return completeBasePlane(n, start, u, h, stop, plane);
        }
        case PLANE_SLOPPED: {
            if (alongZ(d)) return false;
            const D3_Vector g = levelLineNormal(d);
            if (!usableNormal(g) || g.isPerpendicular(u, kAngleTolerance)) return false;
            D3_Point c0;
            if (!D3_Plane(g, a).intersect(start, u, c0)) return false;
            // The route's crossing with the level plane, seen from its foot k on the line, tells
            // on which side of the line the sloped plane has to run.
            const D3_Point k = D3_Line(a, d, D3_Line::infinite).project(c0);
            // The angle is negated so that a positive slope falls away from the line towards the
            // route's crossing.
            const D3_Vector w = slopedDirection((c0 - k).unit(), -slopeAngle_);
            // Reversing a climbing line flips both d and this choice, so the normal, and with it
            // the offset sides, stays the same whichever way the line is drawn. A level line
            // counts as rising, so rounding in its z cannot flip the normal.
            const bool rises = d.isPerpendicular(kUp, 1e-6) || kUp.dot(d) >= 0.0;
            const D3_Vector n = rises ? w.cross(d).unit() : d.cross(w).unit();
            if (!usableNormal(n)) return false;
            D3_Point p = k;
            if (offsetSide_ == IN_FRONT) p = k - n * h;
            if (offsetSide_ == BEHIND) p = k + n * h;
            plane = D3_Plane(n, p);
            if (n.isPerpendicular(u, kAngleTolerance)) return false;
            return plane.intersect(start, u, stop);
        }
        case PLANE_NORMAL: {
            // This is the part of u square to the line, so the plane holds the line and faces the
            // route as squarely as it can. Its length is the sine of the angle between them; below
            // 0.1, about 5.7 degrees, the route runs too nearly along the line.
            const D3_Vector n = d.cross(u).cross(d);
            if (n.length() < 0.1) return false;
            return completeBasePlane(n.unit(), start, u, h, stop, plane);
        }
        default:
            return false;
    }
}

// Shared finish of the unsloped kinds. The crossing is found on the plane through the feature
// itself, and an offset then shifts that crossing along the route and the plane along its normal.
bool IntersectionPlane::completeBasePlane(const D3_Vector& normal, const D3_Point& start, const D3_Vector& u,
                                          double h, D3_Point& stop, D3_Plane& plane) const {
    if (!usableNormal(normal)) return false;
    const D3_Vector n = normal.unit();
    const D3_Point a = feature_->basePosition();
    D3_Point x;
    if (!D3_Plane(n, a).intersect(start, u, x)) return false;
    D3_Point p = a;
    if (offsetSide_ == IN_FRONT || offsetSide_ == BEHIND) {
        const bool in_front = offsetSide_ == IN_FRONT;
        const D3_Vector w = in_front ? -u : u;
        p = in_front ? a - n * h : a + n * h;
        const double c = std::abs(u.dot(n));
        // Within about 2.6 degrees of square the plain half bore is close enough, and the in-plane
        // part of w, nearly zero there, need not be normalised.
        if (1.0 - c >= 0.001) {
            // The centre line stops where the pipe's surface touches the
            // plane: h / cos of the crossing angle back (or on).
            const D3_Vector v = (w - n * w.dot(n)).unit();
            const double f = w.dot(v);
            // f is the sine of the angle between route and normal, so the root is its cosine. With
            // h = 50 and a route 60 degrees off the normal, f = 0.866 and the stop moves 50 / 0.5
            // = 100.
            x = x + w * (h / std::sqrt(1.0 - f * f));
        } else {
            x = x + w * h;
        }
    }
    stop = x;
    plane = D3_Plane(n, p);
    return true;
}

bool IntersectionPlane::isValid(const D3_Point& start, const D3_Vector& direction, double bore) const {
    D3_Point stop;
    D3_Plane plane;
    return intersect(start, direction, bore, stop, plane);
}

// The zero vector doubles as the failure mark that switched tests for.
D3_Vector IntersectionPlane::planeNormal(const D3_Point& start, const D3_Vector& direction, double bore) const {
    D3_Point stop;
    D3_Plane plane;
    if (!intersect(start, direction, bore, stop, plane)) return {};
    return plane.normal();
}

IntersectionPlane IntersectionPlane::validated(const D3_Point& start, const D3_Vector& direction, double bore) const {
    // Without a feature no kind can work, so the kind is cleared even if one was set.
    if (!feature_) {
        IntersectionPlane copy(*this);
        copy.planeType_ = PLANE_UNSET;
        return copy;
    }
    if (planeType_ != PLANE_UNSET && isValid(start, direction, bore)) return *this;
    return switched(start, direction, bore);
}

void IntersectionPlane::validate(const D3_Point& start, const D3_Vector& direction, double bore) {
    *this = validated(start, direction, bore);
}

IntersectionPlane IntersectionPlane::switched(const D3_Point& start, const D3_Vector& direction, double bore) const {
    IntersectionPlane copy(*this);
    if (!feature_) {
        copy.planeType_ = PLANE_UNSET;
        return copy;
    }
    int s = planeType_;
    if (s == PLANE_UNSET) {
        copy.planeType_ = PLANE_HORIZONTAL;
        if (copy.isValid(start, direction, bore)) return copy;
        // Level has just failed, so it becomes the kind at which the search ends after one round.
        s = PLANE_HORIZONTAL;
    }
    // Zero when the present kind is unset or fails; any kind that works is then accepted.
    const D3_Vector current = planeNormal(start, direction, bore);
    // The cycle has at most four kinds; a starting kind outside it (a sloped
    // kind no longer allowed, a stray number) would never come round again.
    for (int step = 0; step < 5; ++step) {
        copy.planeType_ = copy.nextPlaneType();
        const D3_Vector n = copy.planeNormal(start, direction, bore);
        if (!n.isZero()) {
            if (copy.planeType_ == s) return copy;
            // Kinds giving the same plane are passed over, since switching would change nothing
            // visible. For a level route along X through a point, VERTICAL has normal (1, 0, 0)
            // and NORMAL (-1, 0, 0); HORIZONTAL fails, so without a slope the search returns to
            // VERTICAL.
            if (current.isZero() ||
                !(n.isParallel(current, kAngleTolerance) || n.isAntiParallel(current, kAngleTolerance)))
                return copy;
        } else if (copy.planeType_ == s) {
            break;
        }
    }
    copy.planeType_ = PLANE_UNSET;
    return copy;
}

void IntersectionPlane::switchPlaneType(const D3_Point& start, const D3_Vector& direction, double bore) {
    *this = switched(start, direction, bore);
}

IntersectionPlane IntersectionPlane::chosen(const D3_Point& start, const D3_Vector& direction, double bore) const {
    IntersectionPlane copy(*this);
    copy.planeType_ = PLANE_UNSET;
    if (!feature_) return copy;
    const bool steep = std::abs(elevationOf(direction.unit())) > 45.0;
    // The plane the route crosses more squarely comes first; exactly 45 degrees counts as not
    // steep. The sloped kind is never picked here, even when allowed.
    const int order[] = {steep ? PLANE_HORIZONTAL : PLANE_VERTICAL, steep ? PLANE_VERTICAL : PLANE_HORIZONTAL,
                         PLANE_NORMAL};
    for (const int kind : order) {
        copy.planeType_ = kind;
        if (copy.isValid(start, direction, bore)) return copy;
    }
    copy.planeType_ = PLANE_UNSET;
    return copy;
}

void IntersectionPlane::choosePlaneType(const D3_Point& start, const D3_Vector& direction, double bore) {
    *this = chosen(start, direction, bore);
}

void IntersectionPlane::print(std::ostream& os) const {
    os << "IntersectionPlane[";
    switch (planeType_) {
        case PLANE_HORIZONTAL: os << "PLANE_HORIZONTAL, "; break;
        case PLANE_VERTICAL: os << "PLANE_VERTICAL, "; break;
        case PLANE_NORMAL: os << "PLANE_NORMAL, "; break;
        case PLANE_SLOPPED: os << "PLANE_SLOPPED (" << slopeAngle_ << " deg), "; break;
        default: os << "PLANE_UNSET, "; break;
    }
    switch (offsetSide_) {
        case ORIGINAL: os << "ORIGINAL, "; break;
        case IN_FRONT: os << "IN_FRONT, "; break;
        default: os << "BEHIND, "; break;
    }
    os << static_cast<const void*>(feature_.get()) << "]";
}

std::ostream& operator<<(std::ostream& os, const IntersectionPlane& plane) {
    plane.print(os);
    return os;
}

bool offsetPlaneAlongRoute(const D3_Plane& plane, const D3_Point& start, const D3_Vector& direction, double distance,
                           D3_Plane& moved, D3_Point& stop) {
    D3_Point x;
    if (!plane.intersect(start, direction, x)) return false;
    const D3_Vector& n = plane.normal();
    // The sign test makes the shift follow the route whichever way the normal points: with normal
    // +Z and a route heading down, the plane moves down. The distance is measured square to the
    // plane, so an oblique route advances further.
    const D3_Point p = n.dot(direction) > 0.0 ? x + n * distance : x - n * distance;
    moved = D3_Plane(n, p);
    if (moved.intersect(start, direction, x)) stop = x;
    return true;
}

bool slopedConeCrossing(const IntersectionPlane& plane, const D3_Point& apex, const D3_Point& start,
                        const D3_Vector& direction, D3_Point& crossing) {
    const double slope = plane.getSlopeAngle();
    // The size of r is the cone's half angle from the vertical and its sign picks the half. Slope
    // 30 gives -60 degrees, the half below the apex; slope -30 gives +60, the half above.
    const double r = radians(slope > 0.0 ? slope - 90.0 : slope + 90.0);
    if (std::abs(r) > std::numbers::pi / 2.0) return false;
    const double k = std::cos(std::abs(r)) * std::cos(std::abs(r));
    const D3_Vector& u = direction;
    const D3_Vector delta = start - apex;
    // With the axis +Z, M = a a^T - k I reduces to diag(-k, -k, 1 - k).
    auto form = [k](const D3_Vector& p, const D3_Vector& q) {
        return -k * p.x() * q.x() - k * p.y() * q.y() + (1.0 - k) * p.z() * q.z();
    };
    // Points start + u * t on the cone satisfy c2 t² + 2 c1 t + c0 = 0. Because of the 2 before
    // c1, the discriminant and roots below lack the usual factors 4 and 2.
    const double c2 = form(u, u);
    const double c1 = form(u, delta);
    const double c0 = form(delta, delta);
    // The route runs parallel to a line of the cone's surface, and the division by c2 would fail.
    if (c2 == 0.0) return false;
    const double disc = c1 * c1 - c2 * c0;
    // Refuses a miss, a mere touch and NaN alike.
    if (!(disc > 0.0)) return false;
    const double root = std::sqrt(disc);
    const D3_Point x1 = start + u * ((root - c1) / c2);
    const D3_Point x2 = start + u * ((-root - c1) / c2);
    // The equation describes both halves of the double cone, so each root must be checked for its
    // side of the apex.
    auto wanted = [&](const D3_Point& x) {
        const double along = kUp.dot(x - apex);
        return r >= 0.0 ? along >= 0.0 : along < 0.0;
    };
    const bool first = wanted(x1);
    const bool second = wanted(x2);
    if (first && second) {
        // With slope 30, apex at the origin and a route from (-100, 0, -10) along X, the crossings
        // lie at x = -17.32 and 17.32, both below the apex; the first is nearer the start and
        // wins.
        crossing = start.distance(x1) <= start.distance(x2) ? x1 : x2;
    } else if (first) {
        crossing = x1;
    } else if (second) {
        crossing = x2;
    } else {
        return false;
    }
    return true;
}

// Only the heading of v counts, not its own rise; a vertical v has azimuth 0 and so heads along
// +X. Elevation 30 gives t = 60 degrees from the vertical and a z of 0.5.
D3_Vector slopedDirection(const D3_Vector& v, double elevation) {
    const double t = radians(90.0 - elevation);
    const double f = radians(azimuthOf(v));
    return D3_Vector(std::cos(f) * std::sin(t), std::sin(f) * std::sin(t), std::cos(t)).unit();
}

D3_Vector rotateAboutAxis(const D3_Vector& v, const D3_Vector& axis, double angle) {
    D3_Vector up = axis;
    // An axis and its reverse thus turn v the same way for the same angle. A horizontal axis has
    // no upward sense and is kept as given, so there its direction does matter.
    if (up.z() < 0.0 && !up.isPerpendicular(kUp, 1e-6)) up = -up;
    D3_Transform to_axis;
    to_axis.setZDirection(up);
    D3_Transform turned = to_axis;
    turned.rotateZ(angle);
    return (to_axis.inverse() * turned).applyToVector(v);
}

}  // namespace krv
