/*
 * Computes directions, angles, bulges and distances for lines and circular arcs. The routines
 * share no results, but take linearTolerance from the work area where near-equal points need a
 * decision, and check their inputs only while assertions are on. Quadrants are numbered 1 to 4
 * counter-clockwise from the positive x axis, and a point on an axis belongs to either neighbour.
 * JQUAD settles that choice for ASPLIT, whereas ARCPAR avoids it by looking at the middle of the
 * arc.
 */
#include "geometry/planar/setops/z2q_primitives.h"

#include <cmath>
#include <numbers>

#include "geometry/planar/setops/z2q_trace.h"

namespace krv {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHalfPi = kPi / 2.0;
// 1.1 pi: the widest angle an arc of one quadrant can show after rounding.
constexpr double kAngleBound = 3.455751918948773;

// Negative zero counts as zero, so it selects the axis entry in JQUAD's table.
int sign_index(double v) {
    if (v < 0.0) return 0;
    return v == 0.0 ? 1 : 2;
}

// Where quadrant q begins and ends, counter-clockwise.
constexpr double kBeginX[] = {1.0, 0.0, -1.0, 0.0};
constexpr double kBeginY[] = {0.0, 1.0, 0.0, -1.0};
constexpr double kEndX[] = {0.0, -1.0, 0.0, 1.0};
constexpr double kEndY[] = {1.0, 0.0, -1.0, 0.0};

void check_circle(double x1, double y1, double x2, double y2, double cx, double cy, const char* name) {
    if (z2q_asserting()) ASCR2D(x1, y1, x2, y2, cx, cy, name, "Arc");
}

double manhattan(double ax, double ay, double bx, double by) { return std::fabs(ax - bx) + std::fabs(ay - by); }

}  // namespace

int32_t JQUAD(const double& dx, const double& dy, const int32_t& dir) {
    const Z2QFrame frame("JQUAD ");
    if (z2q_asserting()) ASNL2D(0.0, 0.0, dx, dy, "JQUAD ", "To Origin");
    // Rows follow the sign of dy, columns that of dx. A negative entry is an axis and names the
    // quadrant that ends there; the one that begins there is the next, with 5 wrapping to 1. For
    // (0, 1) the entry is -1, giving 1 for dir below 1 and otherwise 2. A zero vector is treated
    // like the positive x axis.
    static constexpr int32_t kTable[3][3] = {{3, -3, 4}, {-2, -4, -4}, {2, -1, 1}};
    const int32_t v = kTable[sign_index(dy)][sign_index(dx)];
    if (v >= 1) return v;
    if (dir < 1) return -v;
    return -v + 1 == 5 ? 1 : -v + 1;
}

double ADJANG(const double& angle, const int32_t& quad) {
    const Z2QFrame frame("ADJANG");
    if (z2q_asserting()) {
        ASDB2D(-kAngleBound, angle, kAngleBound, "ADJANG", "Invalid Angle");
        ASIB2D(1, quad, 4, "ADJANG", "Invalid Quadrant");
    }
    switch (quad) {
        case 2:
            // A negative angle here has slipped past the line at pi, so it goes to pi and not to
            // the nearer number pi/2. Quadrant 3 mirrors this at -pi.
            if (angle > kPi || angle < 0.0) return kPi;
            return angle < kHalfPi ? kHalfPi : angle;
        case 3:
            if (angle > 0.0 || angle < -kPi) return -kPi;
            return angle > -kHalfPi ? -kHalfPi : angle;
        case 4:
            if (angle < -kHalfPi) return -kHalfPi;
            return angle > 0.0 ? 0.0 : angle;
        default:
            if (angle < 0.0) return 0.0;
            return angle > kHalfPi ? kHalfPi : angle;
    }
}

void ARCPAR(const double& x1, const double& y1, const double& x2, const double& y2, const double& cx,
            const double& cy, double& a1, double& a2, int32_t& quad) {
    const Z2QFrame frame("ARCPAR");
    check_circle(x1, y1, x2, y2, cx, cy, "ARCPAR");
    a1 = std::atan2(y1 - cy, x1 - cx);
    a2 = std::atan2(y2 - cy, x2 - cx);
    // The middle angle decides the quadrant, since the ends may lie on axes. A difference above pi
    // means the arc crosses the line at pi: 3.0 and -3.1 give about -3.19, which is quadrant 2,
    // and the second angle then becomes about 3.18.
    const double m = std::fabs(a1 - a2) > kPi ? (a1 + a2 - 2.0 * kPi) / 2.0 : (a1 + a2) / 2.0;
    if (m > 0.0) {
        quad = m < kHalfPi ? 1 : (m >= kPi ? 3 : 2);
    } else {
        quad = m > -kHalfPi ? 4 : (m > -kPi ? 3 : 2);
    }
    if (quad == 2) {
        if (a1 < 0.0) a1 += 2.0 * kPi;
        if (a2 < 0.0) a2 += 2.0 * kPi;
    } else if (quad == 3) {
        if (a1 > 0.0) a1 -= 2.0 * kPi;
        if (a2 > 0.0) a2 -= 2.0 * kPi;
    }
}

void ASPLIT(const double& b, const double& x1, const double& y1, double& x2, double& y2, const double& cx,
            const double& cy, int32_t& n, double (&xs)[4], double (&ys)[4]) {
    const Z2QFrame frame("ASPLIT");
    check_circle(x1, y1, x2, y2, cx, cy, "ASPLIT");
    const int32_t dir = b < 0.0 ? -1 : 1;
    n = 0;
    double px = x1, py = y1;
    const double r = std::hypot(x1 - cx, y1 - cy);
    // The start takes the quadrant that ends at its axis and the end the one that begins there. A
    // counter-clockwise arc from (1,0) to (0,1) thus goes from 4 to 2: the first turn meets the
    // start and drops it, the second meets the end.
    int32_t u = JQUAD(x1 - cx, y1 - cy, -1);
    const int32_t v = JQUAD(x2 - cx, y2 - cy, 1);
    const double h = z2q_work_area().linearTolerance / 10.0;
    // A bulge of 1 is a half circle. From there on, equal quadrants at the start may mean a way
    // nearly all round, so the first turn must not stop on them.
    bool big = std::fabs(b) >= 1.0;
    bool reached_end = manhattan(x1, y1, x2, y2) < h;
    // Each turn passes one axis, and after the first a turn that lands on the
    // end quadrant stops: at most five turns.
    for (int turn = 0; !reached_end && turn < 5; ++turn) {
        if (!big && u == v) return;
        const std::size_t q = static_cast<std::size_t>(u - 1);
        const double qx = cx + r * (dir > 0 ? kEndX[q] : kBeginX[q]);
        const double qy = cy + r * (dir > 0 ? kEndY[q] : kBeginY[q]);
        // An extreme point closer than h to the previous point is left out, so no tiny span
        // arises.
        if (manhattan(qx, qy, px, py) >= h && n < 4) {
            px = qx;
            py = qy;
            xs[n] = qx;
            ys[n] = qy;
            ++n;
        }
        u += dir;
        if (u == 5) u = 1;
        if (u == 0) u = 4;
        big = false;
        reached_end = manhattan(px, py, x2, y2) < h;
    }
    if (!reached_end) return;
    // The last extreme point coincides with the end: the end moves onto it and it leaves the list,
    // as it is not inside the arc. If nothing was stored, the end moves onto the start.
    x2 = px;
    y2 = py;
    if (n > 0) --n;
}

double CALCT(const double& x1, const double& y1, const double& x2, const double& y2, const double& cx,
             const double& cy) {
    const Z2QFrame frame("CALCT ");
    check_circle(x1, y1, x2, y2, cx, cy, "CALCT ");
    const double ux = x2 - x1, uy = y2 - y1;
    const double wx = cx - x1, wy = cy - y1;
    const double cross = ux * wy - uy * wx;
    const double dot = wx * ux + wy * uy;
    const double root = std::sqrt(cross * cross + dot * dot);
    // The result is the tangent of a quarter of the arc's angle, negative for clockwise. Adding
    // root with the sign of cross avoids cancellation and selects the minor arc; (1,0) to (0,1)
    // about the origin gives 1 / (1 + 1.414) = 0.414. P1 and P2 must differ, or d is zero.
    const double d = cross >= 0.0 ? cross + root : cross - root;
    return dot / d;
}

double CIRDIS(const double& px, const double& py, const double& cx, const double& cy, const double& r2) {
    const Z2QFrame frame("CIRDIS");
    if (z2q_asserting()) {
        ASNP2D(std::sqrt(r2), "CIRDIS", "Circle Radius");
        ASNL2D(px, py, cx, cy, "CIRDIS", "Point to Centre");
    }
    return std::fabs(std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) - std::sqrt(r2));
}

void EQULIN(const double& x1, const double& y1, const double& x2, const double& y2, double& a, double& b,
            double& c) {
    const Z2QFrame frame("EQULIN");
    if (z2q_asserting()) ASNL2D(x1, y1, x2, y2, "EQULIN", "Line");
    const double t = z2q_work_area().linearTolerance;
    // A line within the tolerance of an axis direction gets an exact unit normal. Coincident
    // points end in the last branch, so no length of zero is divided by.
    if (std::fabs(x1 - x2) >= t && std::fabs(y1 - y2) >= t) {
        const double l = std::hypot(x2 - x1, y2 - y1);
        a = (y1 - y2) / l;
        b = (x2 - x1) / l;
    } else if (std::fabs(x1 - x2) >= t) {
        a = 0.0;
        b = x2 > x1 ? 1.0 : -1.0;
    } else {
        a = y1 > y2 ? 1.0 : -1.0;
        b = 0.0;
    }
    c = -(x1 * a + y1 * b);
}

double LINDIS(const double& px, const double& py, const double& x1, const double& y1, const double& x2,
              const double& y2) {
    const Z2QFrame frame("LINDIS");
    if (z2q_asserting()) ASNL2D(x1, y1, x2, y2, "LINDIS", "Line");
    const double t = z2q_work_area().linearTolerance;
    // The cross product over the length is the distance; for points closer than the tolerance that
    // quotient would be unreliable.
    if (std::fabs(x1 - x2) > t || std::fabs(y1 - y2) > t)
        return std::fabs((y1 - y2) * (x1 - px) - (x1 - x2) * (y1 - py)) / std::hypot(x1 - x2, y1 - y2);
    return std::hypot(px - x1, py - y1);
}

void RADSQ(const double& x1, const double& y1, const double& x2, const double& y2, double& r2) {
    const Z2QFrame frame("RADSQ ");
    if (z2q_asserting()) ASNL2D(x1, y1, x2, y2, "RADSQ ", "Radius");
    r2 = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

void XYMIMA(const double& a, const double& b, double& min, double& max) {
    const Z2QFrame frame("XYMIMA");
    // min is written before a and b are read again, so it must not refer to either of them.
    min = a <= b ? a : b;
    max = a >= b ? a : b;
}

}  // namespace krv
