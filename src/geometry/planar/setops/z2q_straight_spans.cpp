/*
 * Finds where two straight spans meet and returns a count, one point and bit codes for the ends
 * involved. PINTSS first drops pairs that LAPBOX rejects, then counts the ends that lie on the
 * other span. With none it computes a crossing, with one it returns that end, and with two or more
 * classify_inner_pair settles a shared end or an overlap. The work area's linear tolerance governs
 * these tests.
 */
#include <array>
#include <cmath>

#include "geometry/planar/setops/z2q_span_intersections.h"
#include "geometry/planar/setops/z2q_trace.h"

namespace krv {

namespace {

enum End : int { kA = 0, kB = 1, kC = 2, kD = 3 };
constexpr std::array<int32_t, 4> kEndBit = {kStartOfEdge1, kFinishOfEdge1, kStartOfEdge2, kFinishOfEdge2};

// The classification of an overlap by its inner pair of ends.
void classify_inner_pair(int first, int second, const std::array<Z2QPoint, 4>& e, double t, Z2QPoint& p,
                         int32_t& n, int32_t& k1, int32_t& k2) {
    const double ac = DISTPP(e[kA], e[kC]), ad = DISTPP(e[kA], e[kD]);
    const double bc = DISTPP(e[kB], e[kC]), bd = DISTPP(e[kB], e[kD]);
    const auto add = [](bool when, int32_t bit) { return when ? bit : 0; };
    // The bits 0x10, 0x20, 0x40 and 0x80 stand for a, b, c and d: a meeting c gives 0x50. The low
    // digit is 1 where the spans run the same way and 3 where they run opposite ways. k1 describes
    // p, k2 the other end of the overlap.
    n = 2;
    if (first == kA && second == kB) {
        p = e[kA];
        if (ac >= bc) {
            k1 = 0x13 + add(ad < t, 0x80);
            k2 = 0x20 + add(bc < t, 0x40);
        } else {
            k1 = 0x11 + add(ac < t, 0x40);
            k2 = 0x20 + add(bd < t, 0x80);
        }
    } else if (first == kA && second == kC) {
        p = e[kA];
        if (ac > t) {
            k1 = 0x13 + add(ad < t, 0x80);
            k2 = 0x40 + add(bc < t, 0x20);
        } else {
            // Inner ends this close are one shared point; k2 keeps the 0 that PINTSS gave it.
            n = 1;
            k1 = 0x50;
        }
    } else if (first == kA && second == kD) {
        p = e[kA];
        if (ad > t) {
            k1 = 0x11 + add(ac < t, 0x40);
            k2 = 0x80 + add(bd < t, 0x20);
        } else {
            n = 1;
            k1 = 0x90;
        }
    } else if (first == kB && second == kC) {
        p = e[kC];
        if (bc > t) {
            k1 = 0x41 + add(ac < t, 0x10);
            k2 = 0x20 + add(bd < t, 0x80);
        } else {
            n = 1;
            k1 = 0x60;
        }
    } else if (first == kB && second == kD) {
        p = e[kD];
        if (bd > t) {
            k1 = 0x83 + add(ad < t, 0x10);
            k2 = 0x20 + add(bc < t, 0x40);
        } else {
            n = 1;
            k1 = 0xA0;
        }
    } else {
        p = e[kC];
        if (ac >= ad) {
            k1 = 0x43 + add(bc < t, 0x20);
            k2 = 0x80 + add(ad < t, 0x10);
        } else {
            k1 = 0x41 + add(ac < t, 0x10);
            k2 = 0x80 + add(bd < t, 0x20);
        }
    }
}

}  // namespace

void PINTSS(const Z2QPoint& a, const Z2QPoint& b, const Z2QPoint& c, const Z2QPoint& d, Z2QPoint& p, int32_t& n,
            int32_t& k1, int32_t& k2) {
    const Z2QFrame frame("PINTSS");
    n = k1 = k2 = 0;
    const double t = z2q_work_area().linearTolerance;
    if (!LAPBOX(a, b, c, d, t)) return;
    const std::array<Z2QPoint, 4> e = {a, b, c, d};
    const std::array<bool, 4> on = {DISTPS(a, c, d) <= t, DISTPS(b, c, d) <= t, DISTPS(c, a, b) <= t,
                                    DISTPS(d, a, b) <= t};
    int u = 0;
    for (bool o : on) u += o ? 1 : 0;
    if (u == 0) {
        const double nc = DNRMPS(c, a, b), nd = DNRMPS(d, a, b);
        const double lo = std::fmin(nc, nd), hi = std::fmax(nc, nd);
        // Opposite signs and a gap above the tolerance also keep the divisor below away from zero.
        // With nc = -1 and nd = 3, p is (3c + d) / 4, a quarter of the way from c to d.
        if (!(hi - lo > t && lo < 0.0 && hi > 0.0)) return;
        p = {(nd * c.x - nc * d.x) / (nd - nc), (nd * c.y - nc * d.y) / (nd - nc)};
        n = 1;
        if (!PINBXT(p, a, b, t / 2.0)) n = 0;
        return;
    }
    if (u == 1) {
        for (int i = 0; i < 4; ++i) {
            if (!on[static_cast<std::size_t>(i)]) continue;
            n = 1;
            p = e[static_cast<std::size_t>(i)];
            k1 = kEndBit[static_cast<std::size_t>(i)];
            return;
        }
    }
    int first = -1, second = -1;
    if (u == 2) {
        for (int i = 0; i < 4; ++i) {
            if (!on[static_cast<std::size_t>(i)]) continue;
            (first < 0 ? first : second) = i;
        }
    } else {
        static constexpr int kPairs[6][2] = {{kA, kB}, {kA, kC}, {kA, kD}, {kB, kC}, {kB, kD}, {kC, kD}};
        static constexpr int kInner[6][2] = {{kC, kD}, {kB, kD}, {kB, kC}, {kA, kD}, {kA, kC}, {kA, kB}};
        // The two ends farthest apart are the outer ones; the others bound the overlap. For a = c
        // = 0, b = 1, d = 3 on a line, ad reaches 3 first and the strict test keeps it against cd,
        // so the inner pair is b, c with k1 = 0x51 and k2 = 0x20.
        int farthest = 0;
        double longest = -1.0;
        for (int i = 0; i < 6; ++i) {
            const double length = DISTPP(e[static_cast<std::size_t>(kPairs[i][0])], e[static_cast<std::size_t>(kPairs[i][1])]);
            if (length > longest) {
                longest = length;
                farthest = i;
            }
        }
        first = kInner[farthest][0];
        second = kInner[farthest][1];
    }
    classify_inner_pair(first, second, e, t, p, n, k1, k2);
}

}  // namespace krv
