/*
 * Measures distances, projects points, tests boxes and intersects lines, circles and arcs, all
 * against the length tolerance kept in the work area. INIG2D has to set that tolerance before the
 * other results can be relied on, because DISTPP snaps small differences to zero with it and many
 * routines take their lengths from DISTPP. CONVAC turns a bulged span into a centre and radius for
 * the arc tests. Failure is reported through an error argument, a flag or the work area's error
 * words, and output points then keep their old values.
 */
#include "geometry/planar/setops/z2q_geometry.h"

#include <algorithm>
#include <cmath>

#include "geometry/planar/setops/z2q_trace.h"

namespace krv {

namespace {

double cross(double ux, double uy, double vx, double vy) { return ux * vy - uy * vx; }
double dot(double ux, double uy, double vx, double vy) { return ux * vx + uy * vy; }

// The check runs only while z2q_asserting() holds, so callers still have to keep A and B apart.
void check_line(const Z2QPoint& a, const Z2QPoint& b, const char* name) {
    if (z2q_asserting()) ASNL2D(a.x, a.y, b.x, b.y, name, "Segment");
}

double g() { return z2q_work_area().geometryTolerance; }

}  // namespace

double DISTPP(const Z2QPoint& p, const Z2QPoint& q) {
    const Z2QFrame frame("DISTPP");
    const double dx = std::fabs(p.x - q.x);
    const double dy = std::fabs(p.y - q.y);
    const double t = g();
    // A difference within the tolerance counts as zero, so 3 in x and a tiny amount in y give
    // exactly 3. Past both tests m exceeds the tolerance, so the division is never by zero.
    if (dx <= t) return dy <= t ? 0.0 : dy;
    if (dy <= t) return dx;
    const double m = std::max(dx, dy);
    const double n = std::min(dx, dy);
    const double r = n / m;
    return m * std::sqrt(1.0 + r * r);
}

// The cross product is the height of P over AB times the base, so dividing by the base leaves the
// height. DISTPP returns 0 for A and B within the tolerance, so they must lie farther apart than
// that.
double DNRMPS(const Z2QPoint& p, const Z2QPoint& a, const Z2QPoint& b) {
    const Z2QFrame frame("DNRMPS");
    check_line(a, b, "DNRMPS");
    // volatile keeps the numerator rounded to 64 bits before the division.
    const volatile double numerator = cross(b.x - a.x, b.y - a.y, p.x - a.x, p.y - a.y);
    return numerator / DISTPP(a, b);
}

double DISTPS(const Z2QPoint& p, const Z2QPoint& a, const Z2QPoint& b) {
    const Z2QFrame frame("DISTPS");
    check_line(a, b, "DISTPS");
    const double bax = b.x - a.x, bay = b.y - a.y;
    // The two projections find P before A or beyond B, where that end is nearest. With A (0,0), B
    // (10,0) and P (13,4) the second gives -30, and the result is the distance to B, 5.
    if (dot(p.x - a.x, p.y - a.y, bax, bay) < 0.0) return DISTPP(p, a);
    if (dot(b.x - p.x, b.y - p.y, bax, bay) < 0.0) return DISTPP(p, b);
    return std::fabs(DNRMPS(p, a, b));
}

double DISTPQ(const Z2QPoint& p, const Z2QPoint& a, const Z2QPoint& b, const Z2QCircle& c) {
    const Z2QFrame frame("DISTPQ");
    const double px = p.x - c.o.x, py = p.y - c.o.y;
    const double pp = dot(px, py, px, py);
    if (pp < z2q_work_area().geometryToleranceSquared) return c.r;
    const double ax = a.x - c.o.x, ay = a.y - c.o.y;
    const double bx = b.x - c.o.x, by = b.y - c.o.y;
    const double d = cross(ax, ay, bx, by);
    // Dividing by d makes the test the same for both turning directions: the ratios are
    // non-negative when P's direction lies between the radii to A and B. Otherwise, or with nearly
    // parallel radii, the nearer end counts.
    if (std::fabs(d) <= 1e-8 || cross(ax, ay, px, py) / d < 0.0 || cross(px, py, bx, by) / d < 0.0)
        return std::min(DISTPP(p, a), DISTPP(p, b));
    return std::fabs(c.r - std::sqrt(pp));
}

double DISTPC(const Z2QPoint& p, const Z2QCircle& c) {
    const Z2QFrame frame("DISTPC");
    return std::fabs(DISTPP(p, c.o) - c.r);
}

double DISTPA(const Z2QPoint& p, const Z2QBulgedSpan& span) {
    const Z2QFrame frame("DISTPA");
    Z2QCircle c;
    int32_t error = 0;
    CONVAC(span, c, error);
    const double vx = p.x - c.o.x, vy = p.y - c.o.y;
    const double ax = span.x1 - c.o.x, ay = span.y1 - c.o.y;
    const double ex = span.x2 - c.o.x, ey = span.y2 - c.o.y;
    const double b = span.bulge;
    // With the bulge's sign included, w1 is positive when P's direction lies before the start
    // radius, w2 when it lies past the end radius. An arc under a half circle needs neither to
    // hold; a larger one misses P only when both do.
    const double w1 = cross(vx, vy, ax, ay) * b;
    const double w2 = cross(ex, ey, vx, vy) * b;
    const bool radial = std::fabs(b) < 1.0 ? !(w1 > 0.0) && !(w2 > 0.0) : !(w1 > 0.0 && w2 > 0.0);
    if (radial) return std::fabs(DISTPP(p, c.o) - c.r);
    if (w1 <= w2) return DISTPP(p, {span.x2, span.y2});
    return DISTPP(p, {span.x1, span.y1});
}

void CLOSP(const Z2QPoint& a, const Z2QPoint& b, const Z2QPoint& p, Z2QPoint& q) {
    const Z2QFrame frame("CLOSP ");
    check_line(a, b, "CLOSP ");
    const double dx = b.x - a.x, dy = b.y - a.y;
    // s is not clamped, so the foot may lie outside the segment. A and B must differ, or the
    // divisor is zero.
    const double s = dot(p.x - a.x, p.y - a.y, dx, dy) / dot(dx, dy, dx, dy);
    q = {a.x + s * dx, a.y + s * dy};
}

void CLOCP(const Z2QCircle& c, const Z2QPoint& p, Z2QPoint& q) {
    const Z2QFrame frame("CLOCP ");
    Z2QWorkArea& w = z2q_work_area();
    const double d = DISTPP(p, c.o);
    if (d < g()) {
        w.errorWord = 835;
        return;
    }
    w.errorWord = 0;
    // Stretches the radius through P to length r: with the centre at the origin, r 5 and P (3,0),
    // f is 2/3 and Q is (5,0).
    const double f = (c.r - d) / d;
    q = {p.x + (p.x - c.o.x) * f, p.y + (p.y - c.o.y) * f};
}

void CONVAC(const Z2QBulgedSpan& span, Z2QCircle& c, int32_t& error) {
    const Z2QFrame frame("CONVAC", &error);
    error = 0;
    // Written as a negation so that a bulge that is not a number is refused too.
    if (!(std::fabs(span.bulge) >= 3.06e-5)) {
        error = 836;
        return;
    }
    const double hx = (span.x2 - span.x1) / 2.0, hy = (span.y2 - span.y1) / 2.0;
    // k is the centre's offset to the left of the chord's middle, in half chords. From (0,0) to
    // (2,0) with bulge 0.5, k is 0.75, the centre (1,0.75) and the radius 1.25.
    const double k = 0.5 / span.bulge - 0.5 * span.bulge;
    c.r = std::hypot(hx, hy) * std::fabs(k + span.bulge);
    c.o = {span.x1 + hx - k * hy, span.y1 + hy + k * hx};
}

double BPPC(const Z2QPoint& p1, const Z2QPoint& p2, const Z2QPoint& c) {
    const Z2QFrame frame("BPPC  ");
    const double ux = p2.x - p1.x, uy = p2.y - p1.y;
    const double vx = c.x - p1.x, vy = c.y - p1.y;
    const double cr = cross(ux, uy, vx, vy);
    const double d = dot(ux, uy, vx, vy);
    const double s = std::sqrt(d * d + cr * cr);
    // Both forms have the same value; each adds magnitudes where the other would subtract nearly
    // equal ones. From (0,0) to (2,0), centre (1,1) gives 0.414, a quarter circle, and centre
    // (1,-1) gives 2.414, three quarters.
    if (cr >= 0.0) {
        if (s + cr > 0.0003) return d / (s + cr);
    } else if (std::fabs(d) > 0.0003) {
        return (s - cr) / d;
    }
    // Success does not clear errorWord2, so a caller that tests it has to clear it first.
    z2q_work_area().errorWord2 = 836;
    return 0.0;
}

void INIG2D(const double& scale) {
    const Z2QFrame frame("INIG2D");
    Z2QWorkArea& w = z2q_work_area();
    w.geometryTolerance = 1e-8 * scale;
    w.geometryToleranceSquared = w.geometryTolerance * w.geometryTolerance;
}

void INTSC(const Z2QPoint& a, const Z2QPoint& b, const Z2QCircle& c, Z2QPoint& p1, Z2QPoint& p2, int32_t& flag) {
    const Z2QFrame frame("INTSC ");
    check_line(a, b, "INTSC ");
    flag = 0;
    Z2QPoint f;
    CLOSP(a, b, c.o, f);
    const double h = DISTPP(c.o, f);
    const double ux = b.x - a.x, uy = b.y - a.y;
    if (h < c.r - g()) {
        // k is a multiple of AB, so P1 is the crossing toward A and P2 the one toward B. Within
        // the tolerance of tangency both become the foot, with flag still 0.
        const double k = std::sqrt((c.r - h) * (c.r + h) / dot(ux, uy, ux, uy));
        p1 = {f.x - k * ux, f.y - k * uy};
        p2 = {f.x + k * ux, f.y + k * uy};
    } else if (h < c.r + g()) {
        p1 = p2 = f;
    } else {
        flag = -1;
    }
}

void INTSS(const Z2QPoint& a1, const Z2QPoint& b1, const Z2QPoint& a2, const Z2QPoint& b2, Z2QPoint& p,
           int32_t& flag) {
    const Z2QFrame frame("INTSS ");
    flag = 0;
    const auto f = [&](const Z2QPoint& x) { return cross(x.x - a2.x, x.y - a2.y, b2.x - a2.x, b2.y - a2.y); };
    const double fa = f(a1), fb = f(b1);
    // fa and fb are distances from the second line times the length of A2B2, so 1.0 is not a plain
    // distance. When both are small the lines nearly coincide, and an end of the first segment is
    // returned with flag 0.
    if (std::max(std::fabs(fa), std::fabs(fb)) >= 1.0) {
        if (std::fabs(fa - fb) >= 1.0) {
            p = {(fa * b1.x - fb * a1.x) / (fa - fb), (fa * b1.y - fb * a1.y) / (fa - fb)};
        } else {
            flag = -1;
        }
        return;
    }
    const Z2QPoint m{(a2.x + b2.x) / 2.0, (a2.y + b2.y) / 2.0};
    p = DISTPP(m, b1) <= DISTPP(m, a1) ? b1 : a1;
}

bool LAPBOX(const Z2QPoint& a1, const Z2QPoint& b1, const Z2QPoint& a2, const Z2QPoint& b2, const double& t) {
    const Z2QFrame frame("LAPBOX");
    return std::min(a2.x, b2.x) < std::max(a1.x, b1.x) + t && std::min(a2.y, b2.y) < std::max(a1.y, b1.y) + t &&
           std::min(a1.x, b1.x) < std::max(a2.x, b2.x) + t && std::min(a1.y, b1.y) < std::max(a2.y, b2.y) + t;
}

bool PINBOX(const Z2QPoint& p, const Z2QPoint& a, const Z2QPoint& b) {
    const Z2QFrame frame("PINBOX");
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
}

bool PINBXT(const Z2QPoint& p, const Z2QPoint& a, const Z2QPoint& b, const double& t) {
    const Z2QFrame frame("PINBXT");
    const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    if (!(x0 - t < p.x && p.x < x1 + t && y0 - t < p.y && p.y < y1 + t)) return false;
    const double left = x0 - p.x, below = y0 - p.y, right = p.x - x1, above = p.y - y1;
    // Beside an edge the widened box is enough. Past a corner the distance to it decides: with t
    // 1, a point 0.8 out on both axes gives 1.28 and is refused.
    if ((left <= 0.0 && right <= 0.0) || (below <= 0.0 && above <= 0.0)) return true;
    const double dx = left > 0.0 ? left : right;
    const double dy = below > 0.0 ? below : above;
    return dx * dx + dy * dy < t * t;
}

bool PONSTR(const Z2QPoint& p, const Z2QPoint& a, const Z2QPoint& b) {
    const Z2QFrame frame("PONSTR");
    // Judges only the extent along AB, so P must already be on the line. The product is negative
    // between the ends, and the limit allows a small overshoot: for a segment of length 10, 0.9
    // past the end gives 9.81 and passes, 1 past gives 11 and fails.
    return dot(a.x - p.x, a.y - p.y, b.x - p.x, b.y - p.y) <= DISTPP(a, b);
}

bool PONARC(const Z2QPoint& p, const Z2QBulgedSpan& span) {
    const Z2QFrame frame("PONARC");
    const double l = DISTPP({span.x1, span.y1}, {span.x2, span.y2});
    const double q = 1.0 + span.bulge * span.bulge;
    // c and s are the cosine and sine of half the included angle. For P on the circle the sum is
    // negative on the arc and positive on the rest: a half circle of radius 10 gives -200 at its
    // middle and 200 opposite, against a limit of 20.
    const double c = (2.0 - q) / q;
    const double s = 2.0 * span.bulge / q;
    const double ux = span.x1 - p.x, uy = span.y1 - p.y;
    const double vx = span.x2 - p.x, vy = span.y2 - p.y;
    return dot(ux, uy, vx, vy) * c + cross(ux, uy, vx, vy) * s <= l;
}

bool PTARC(const Z2QPoint& p, const Z2QBulgedSpan& span) {
    const Z2QFrame frame("PTARC ");
    Z2QCircle c;
    int32_t error = 0;
    CONVAC(span, c, error);
    // PONARC judges only the extent, so the distance from the circle is tested first. A span too
    // straight to have a circle counts as a miss.
    if (error != 0 || !(std::fabs(DISTPP(p, c.o) - c.r) < 0.001)) return false;
    return PONARC(p, span);
}

}  // namespace krv
