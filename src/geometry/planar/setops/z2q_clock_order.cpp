/*
 * Orders sides that arrive at one vertex by the angle of their arrival directions, working from
 * the side, edge and vertex tables without changing them. CLOCKS takes directions from SIDTAN and
 * measures two of them counter-clockwise from a third. Where directions nearly coincide, rounding
 * could swap the order, so STOUCH decides by distances against the work area's linear tolerance.
 */
#include "geometry/planar/setops/z2q_clock_order.h"

#include <cmath>
#include <numbers>

#include "geometry/planar/setops/z2q_geometry.h"
#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_primitives.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {

namespace {

// Directions within this angle of the reference count as leaving along it.
constexpr double kNearlySame = 0.7854;
// Two pi less kNearlySame: a small clockwise turn, folded into 0 to two pi, lands above this.
constexpr double kNearlySameFromAbove = 5.4978;

Z2QPoint point_of(int32_t vertex) { return {vertex_x(vertex), vertex_y(vertex)}; }
// A side stores only its end vertex, so its start is the end of its twin.
Z2QPoint start_of_side(int32_t side) { return point_of(side_word(twin_of(side), SideField::vertex)); }
Z2QPoint end_of_side(int32_t side) { return point_of(side_word(side, SideField::vertex)); }
int32_t centre_of_side(int32_t side) { return edge_word(edge_of_side(side), EdgeField::centre); }

}  // namespace

void SIDTAN(const int32_t& side, double& tx, double& ty) {
    const Z2QFrame frame("SIDTAN");
    const Z2QPoint s = start_of_side(side), e = end_of_side(side);
    const int32_t centre = centre_of_side(side);
    if (centre == 0) {
        tx = e.x - s.x;
        ty = e.y - s.y;
        const double length = std::hypot(tx, ty);
        // A shorter chord keeps its raw difference, which avoids dividing by almost nothing.
        if (length > 1e-8) {
            tx /= length;
            ty /= length;
        }
    } else {
        const Z2QPoint o = point_of(centre);
        double a = 0.0, b = 0.0;
        int32_t quad = 0;
        ARCPAR(e.x, e.y, s.x, s.y, o.x, o.y, a, b, quad);
        const double rx = e.x - o.x, ry = e.y - o.y;
        const double k = 1.0 / DISTPP(e, o);
        // The tangent is the radius at the end point turned a quarter. For a radius of (1, 0) this
        // branch gives (0, -1), clockwise travel, and the other gives (0, 1).
        if (a <= b) {
            tx = ry * k;
            ty = -rx * k;
        } else {
            tx = -ry * k;
            ty = rx * k;
        }
    }
    if (z2q_asserting()) ASNL2D(0.0, 0.0, tx, ty, "SIDTAN", "Tangent Vector");
}

// Both sides must end at the same vertex, since only a's end is read. The flag is set even when
// the result is false.
bool STOUCH(const int32_t& a, const int32_t& b, bool& flag) {
    const Z2QFrame frame("STOUCH");
    const double t = z2q_work_area().linearTolerance;
    const Z2QPoint e = end_of_side(a);
    const Z2QPoint sa = start_of_side(a), sb = start_of_side(b);
    const int32_t ca = centre_of_side(a), cb = centre_of_side(b);
    if (ca == 0 && cb == 0) {
        const double n = DNRMPS(sb, sa, e);
        flag = n <= 0.0;
        return std::fabs(n) < t;
    }
    // A line touches a circle when the centre lies one radius from it: with radius 5, n must be 5
    // or -5 within t.
    if (ca == 0) {
        const Z2QPoint ob = point_of(cb);
        const double n = DNRMPS(ob, sa, e);
        flag = n <= 0.0;
        return std::fabs(std::fabs(n) - DISTPP(e, ob)) < t;
    }
    const Z2QPoint oa = point_of(ca);
    const double ra = DISTPP(e, oa);
    if (cb == 0) {
        const double n = DNRMPS(oa, sb, e);
        // Here the line is b, not a, so the sign test is the reverse of the one above.
        flag = n >= 0.0;
        return std::fabs(std::fabs(n) - ra) < t;
    }
    const Z2QPoint ob = point_of(cb);
    const double rb = DISTPP(e, ob);
    const double d = DISTPP(oa, ob);
    // The cross product's sign gives the turn from start to end, which holds for arcs under half a
    // circle.
    const bool clockwise = (sa.x - oa.x) * (e.y - oa.y) - (sa.y - oa.y) * (e.x - oa.x) <= 0.0;
    // True when b starts to the right of a: inside a clockwise circle or outside a
    // counter-clockwise one. Such a side arrives turned slightly counter-clockwise from a.
    flag = clockwise ? DISTPP(sb, oa) <= ra : ra <= DISTPP(sb, oa);
    // Circles touch from inside or outside: radii 5 and 3 need centres 2 or 8 apart.
    return std::fabs(d - std::fabs(ra - rb)) < t || std::fabs(d - (ra + rb)) < t;
}

bool CLOCKS(const int32_t& s0, const int32_t& s1, const int32_t& s2) {
    const Z2QFrame frame("CLOCKS");
    double d0x = 0.0, d0y = 0.0;
    SIDTAN(s0, d0x, d0y);
    double alpha[2] = {0.0, 0.0};
    const int32_t sides[2] = {s1, s2};
    for (int k = 0; k < 2; ++k) {
        double dx = 0.0, dy = 0.0;
        SIDTAN(sides[k], dx, dy);
        const double c = d0x * dy - d0y * dx;
        const double p = d0x * dx + d0y * dy;
        if (std::fabs(c) >= 1e-8 || std::fabs(p) >= 1e-8) {
            alpha[k] = std::atan2(c, p);
        } else if (z2q_asserting()) {
            Z2QLine line;
            line << "Assertion Failed: null side in CLOCKS(" << s0 << s1 << s2 << ")";
            line.write();
            for (int32_t side : {s0, s1, s2}) DMPED2(edge_of_side(side));
            ASFL2D();
        }
        if (alpha[k] < 0.0) alpha[k] += 2.0 * std::numbers::pi;
        // An angle of -0.001 folds to about 6.282 and would sort last, where 0.001 sorts first. A
        // shared tangent therefore snaps to exactly 0 or two pi. The angle test comes first
        // because STOUCH also accepts opposite directions.
        if (alpha[k] < kNearlySame || alpha[k] > kNearlySameFromAbove) {
            bool flag = false;
            if (STOUCH(s0, sides[k], flag)) alpha[k] = flag ? 0.0 : 2.0 * std::numbers::pi;
        }
    }
    // Clearly separated angles decide alone; closer ones go to STOUCH, whose flag means that s2
    // lies counter-clockwise from s1.
    if (std::fabs(alpha[0] - alpha[1]) >= kNearlySame) return alpha[0] <= alpha[1];
    bool flag = false;
    if (STOUCH(s1, s2, flag)) return flag;
    return alpha[0] <= alpha[1];
}

}  // namespace krv
