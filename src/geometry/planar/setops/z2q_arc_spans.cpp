/*
 * Finds where two spans meet when at least one of them is an arc: at most two points, each with a
 * code whose high bits name the span ends lying there. The low bits of the first code are 1 for an
 * overlap run the same way and 3 for one run in opposite ways. PINTSA and PINTAA reject by box,
 * then send a near tangency to tangent_meeting; a clear crossing gives two candidates, which
 * tag_ends marks with nearby span ends and COLINS settles. PINTAS is PINTSA with the spans
 * exchanged. The shared work area supplies the tolerance and carries errors back.
 */
#include <cmath>
#include <functional>

#include "geometry/planar/setops/z2q_span_intersections.h"
#include "geometry/planar/setops/z2q_trace.h"

namespace krv {

namespace {

double tolerance() { return z2q_work_area().linearTolerance; }

// The boxes are spanned by the end points alone, so for an arc the test holds only if the arc
// stays inside the box of its ends. A quarter arc from (1,0) to (0,1) does; a half circle from
// (1,0) to (-1,0) has a box of no height.
bool in_both_boxes(const Z2QPoint& p, const Z2QPoint& a, const Z2QPoint& b, const Z2QPoint& c, const Z2QPoint& d,
                   double t) {
    return PINBXT(p, a, b, t) && PINBXT(p, c, d, t);
}

// With several bits set the first match wins, so an end of span 1 is preferred to one of span 2. A
// code without any of the three tested bits gives d.
const Z2QPoint& end_of(int32_t code, const Z2QPoint& a, const Z2QPoint& b, const Z2QPoint& c, const Z2QPoint& d) {
    if ((code & kStartOfEdge1) != 0) return a;
    if ((code & kFinishOfEdge1) != 0) return b;
    if ((code & kStartOfEdge2) != 0) return c;
    return d;
}

// What decides a tangent meeting: whether an end lies on the other span, and
// where the curves touch when no end does (false: they do not).
struct TangentTests {
    std::function<bool(const Z2QPoint&)> on_span2;  // for A and B
    std::function<bool(const Z2QPoint&)> on_span1;  // for C and D
    std::function<bool(Z2QPoint&)> touching_point;
};

// The two ends of span 2 on span 1 when no end of span 1 is on span 2, or
// when its end lies outside span 2's box.
void ends_of_span2(const Z2QPoint& a, const Z2QPoint& c, const Z2QPoint& d, const TangentTests& tests, Z2QPoint& p1,
                   Z2QPoint& p2, int32_t& n, int32_t& k1, int32_t& k2, bool& found) {
    found = true;
    if (tests.on_span1(c)) {
        p1 = c;
        k1 = kStartOfEdge2;
        n = 1;
        if (tests.on_span1(d)) {
            p2 = d;
            k2 = kFinishOfEdge2;
            n = 2;
            // c nearer to a than d is means span 2 runs the same way as span 1, so k1 ends in 1;
            // otherwise it ends in 3.
            k1 = DISTPP(a, c) < DISTPP(a, d) ? 0x41 : 0x43;
        }
    } else if (tests.on_span1(d)) {
        p1 = d;
        k1 = kFinishOfEdge2;
        n = 1;
    } else {
        found = false;
    }
}

// Settles a tangency or a shared curve by trying ends before the touching point: first A and B on
// span 2, then C and D on span 1. Two ends found mean an overlap between them, one a single
// meeting. The caller must have zeroed n, k1 and k2.
void tangent_meeting(const Z2QPoint& a, const Z2QPoint& b, const Z2QPoint& c, const Z2QPoint& d,
                     const TangentTests& tests, Z2QPoint& p1, Z2QPoint& p2, int32_t& n, int32_t& k1, int32_t& k2) {
    const double t = tolerance();
    const auto coincide = [&](const Z2QPoint& x, const Z2QPoint& y) { return DISTPP(x, y) < t; };
    bool end_found = false;
    if (tests.on_span2(a)) {
        p1 = a;
        k1 = kStartOfEdge1;
        n = 1;
        if (tests.on_span2(b)) {
            p2 = b;
            k2 = kFinishOfEdge1;
            n = 2;
            const double ac = DISTPP(a, c), bc = DISTPP(b, c);
            // Span 1 lies wholly on span 2. If b is the end nearer to c, the spans run opposite
            // ways, hence 0x13; an end of span 2 that coincides adds its bit, so a on d makes 0x93
            // and b on c makes 0x60.
            if (bc <= ac) {
                k1 = 0x13 + (coincide(a, d) ? 0x80 : 0);
                k2 = 0x20 + (bc < t ? 0x40 : 0);
            } else {
                k1 = 0x11 + (ac < t ? 0x40 : 0);
                k2 = 0x20 + (coincide(b, d) ? 0x80 : 0);
            }
            return;
        }
        end_found = true;
    } else if (tests.on_span2(b)) {
        p1 = b;
        k1 = kFinishOfEdge1;
        n = 1;
        end_found = true;
    }
    if (end_found) {
        const Z2QPoint e = p1;
        if (coincide(e, c)) {
            k1 += kStartOfEdge2;
            if (tests.on_span1(d)) {
                // Here the end found coincides with c. If it is a, both spans leave the same point
                // and d on span 1 means the same way, 1; if it is b, span 2 runs back along span
                // 1, 3. The branch for d below mirrors this.
                k1 += (k1 & kStartOfEdge1) != 0 ? 1 : 3;
                p2 = d;
                k2 = kFinishOfEdge2;
                n = 2;
            }
        } else if (coincide(e, d)) {
            k1 += kFinishOfEdge2;
            if (tests.on_span1(c)) {
                k1 += (k1 & kFinishOfEdge1) == 0 ? 3 : 1;
                p2 = c;
                k2 = kStartOfEdge2;
                n = 2;
            }
        } else if (!PINBXT(e, c, d, t)) {
            // The end passed the distance test but lies outside span 2's box, so it is dropped and
            // its code cleared before the ends of span 2 are tried. If they fail too, n stays 0.
            k1 = 0;
            n = 0;
            bool found = false;
            ends_of_span2(a, c, d, tests, p1, p2, n, k1, k2, found);
        } else if (tests.on_span1(c)) {
            p2 = c;
            k2 = kStartOfEdge2;
            n = 2;
            // The end lies inside span 2 and c on span 1. With b the overlap runs from c to b in
            // both spans, kind 1; with a, span 2 runs from c towards a while span 1 leaves a, kind
            // 3.
            k1 += k1 == kFinishOfEdge1 ? 1 : 3;
        } else if (tests.on_span1(d)) {
            p2 = d;
            k2 = kFinishOfEdge2;
            n = 2;
            k1 += k1 == kStartOfEdge1 ? 1 : 3;
        }
        return;
    }
    bool found = false;
    ends_of_span2(a, c, d, tests, p1, p2, n, k1, k2, found);
    if (found) return;
    Z2QPoint touch;
    if (!tests.touching_point(touch)) {
        n = 0;
        return;
    }
    p1 = touch;
    // The touching point belongs to the full curves, so it counts only inside both boxes. No end
    // is involved and k1 stays 0.
    n = in_both_boxes(touch, c, d, a, b, t) ? 1 : 0;
}

// The ends on the other span, each tagged to the nearer candidate.
void tag_ends(const Z2QPoint& a, const Z2QPoint& b, const Z2QPoint& c, const Z2QPoint& d, const TangentTests& tests,
              const Z2QPoint& p1, const Z2QPoint& p2, int32_t& count, int32_t& k1, int32_t& k2) {
    const struct {
        const Z2QPoint& end;
        bool on;
        int32_t bit;
    } ends[] = {{a, tests.on_span2(a), kStartOfEdge1},
                {b, tests.on_span2(b), kFinishOfEdge1},
                {c, tests.on_span1(c), kStartOfEdge2},
                {d, tests.on_span1(d), kFinishOfEdge2}};
    count = 0;
    // An equal distance goes to p2. All the ends can land on one candidate, leaving the other code
    // 0, and COLINS reads that as a sign of overlap.
    for (const auto& e : ends) {
        if (!e.on) continue;
        ++count;
        (DISTPP(e.end, p2) <= DISTPP(e.end, p1) ? k2 : k1) += e.bit;
    }
}

}  // namespace

// Turns two candidates and their tagged ends into the final meeting, by the count of ends found on
// the other span. Points with a tagged end are snapped to the exact end, so that they are shared
// rather than recomputed. When every tag fell on one candidate, the codes are rebuilt from the
// distances between ends.
void COLINS(const Z2QPoint& a, const Z2QPoint& b, const Z2QPoint& c, const Z2QPoint& d, const int32_t& count,
            Z2QPoint& p1, Z2QPoint& p2, int32_t& n, int32_t& k1, int32_t& k2) {
    const Z2QFrame frame("COLINS");
    const double t = tolerance();
    const auto has = [](int32_t code, int32_t bit) { return (code & bit) != 0; };
    if (count >= 4) {
        n = 2;
        // Both spans cover each other but one candidate took all the tags. Ends are paired by
        // nearness: b at c gives 0x93 and 0x60, opposite ways; a at c gives 0x51 and 0xA0, the
        // same way.
        if (k1 == 0 || k2 == 0) {
            p1 = a;
            p2 = b;
            if (DISTPP(b, c) <= DISTPP(a, c)) {
                k1 = 0x93;
                k2 = 0x60;
            } else {
                k1 = 0x51;
                k2 = 0xA0;
            }
        } else if (!has(k1, kStartOfEdge1)) {
            p1 = b;
            p2 = a;
        } else {
            p1 = a;
            p2 = b;
        }
        return;
    }
    if (count == 3) {
        n = 2;
        const int32_t u = k1 | k2;
        // Of three ends, two belong to one span, which therefore lies on the other. If an end of
        // span 1 is missing, the pair is c and d.
        const bool span2_pair = !has(u, kStartOfEdge1) || !has(u, kFinishOfEdge1);
        if (k1 == 0 || k2 == 0) {
            if (span2_pair) {
                p1 = c;
                p2 = d;
                if (has(u, kFinishOfEdge1)) {
                    // The third end, b, is matched to whichever of c and d is nearer. At d the
                    // spans finish together, so c carries 0x41 and d carries 0xA0; at c they
                    // oppose, giving 0x63 and 0x80.
                    if (DISTPP(b, d) <= DISTPP(b, c)) {
                        k1 = 0x41;
                        k2 = 0xA0;
                    } else {
                        k1 = 0x63;
                        k2 = 0x80;
                    }
                } else if (DISTPP(a, d) <= DISTPP(a, c)) {
                    k1 = 0x43;
                    k2 = 0x90;
                } else {
                    k1 = 0x51;
                    k2 = 0x80;
                }
            } else {
                p1 = a;
                p2 = b;
                if (has(u, kFinishOfEdge2)) {
                    if (DISTPP(d, b) <= DISTPP(d, a)) {
                        k1 = 0x11;
                        k2 = 0xA0;
                    } else {
                        k1 = 0x93;
                        k2 = 0x20;
                    }
                } else if (DISTPP(c, b) <= DISTPP(c, a)) {
                    k1 = 0x13;
                    k2 = 0x60;
                } else {
                    k1 = 0x51;
                    k2 = 0x20;
                }
            }
        } else if (span2_pair) {
            // Both candidates have tags, so the codes stand as they are and only the points are
            // put in the order of the codes.
            p1 = has(k1, kStartOfEdge2) ? c : d;
            p2 = has(k1, kStartOfEdge2) ? d : c;
        } else {
            p1 = has(k1, kStartOfEdge1) ? a : b;
            p2 = has(k1, kStartOfEdge1) ? b : a;
        }
        return;
    }
    if (count == 2) {
        if (k1 != 0 && k2 != 0) {
            p1 = end_of(k1, a, b, c, d);
            p2 = end_of(k2, a, b, c, d);
            n = 2;
            return;
        }
        // Both tags sit on one candidate. It is moved to the first place, which leaves the
        // untagged candidate in p2 for the box test at the end of this branch.
        if (k1 == 0) {
            p2 = p1;
            k1 = k2;
            k2 = 0;
        }
        if (has(k1, kStartOfEdge1) && has(k1, kFinishOfEdge1)) {
            p1 = a;
            p2 = b;
            n = 2;
            k2 = 0x20;
            k1 = DISTPP(b, c) <= DISTPP(a, c) ? 0x13 : 0x11;
        } else if (has(k1, kStartOfEdge1) && has(k1, kStartOfEdge2)) {
            p1 = a;
            n = 1;
            // Ends further apart than the tolerance bound a short overlap and give two points.
            // Closer ones are a single meeting that keeps its combined code, 0x50 for a and c.
            if (DISTPP(a, c) > t) {
                p2 = c;
                n = 2;
                k1 = 0x13;
                k2 = 0x40;
            }
        } else if (has(k1, kStartOfEdge1) && has(k1, kFinishOfEdge2)) {
            p1 = a;
            n = 1;
            if (DISTPP(a, d) > t) {
                p2 = d;
                n = 2;
                k1 = 0x11;
                k2 = 0x80;
            }
        } else if (has(k1, kFinishOfEdge1) && has(k1, kStartOfEdge2)) {
            p1 = b;
            n = 1;
            if (DISTPP(b, c) > t) {
                p2 = c;
                n = 2;
                k1 = 0x21;
                k2 = 0x40;
            }
        } else if (has(k1, kFinishOfEdge1) && has(k1, kFinishOfEdge2)) {
            p1 = b;
            n = 1;
            if (DISTPP(b, d) > t) {
                p2 = d;
                n = 2;
                k1 = 0x23;
                k2 = 0x80;
            }
        } else if (has(k1, kStartOfEdge2) && has(k1, kFinishOfEdge2)) {
            p1 = c;
            p2 = d;
            n = 2;
            k2 = 0x80;
            k1 = DISTPP(d, a) <= DISTPP(c, a) ? 0x43 : 0x41;
        }
        // The ends gave one meeting, but the curves may cross again at the untagged candidate,
        // which counts if it lies on both spans.
        if (n == 1 && in_both_boxes(p2, a, b, c, d, t)) n = 2;
        return;
    }
    if (count == 1) {
        if (k1 == 0) {
            p2 = p1;
            k1 = k2;
            k2 = 0;
        }
        p1 = end_of(k1, a, b, c, d);
        n = 1;
        if (in_both_boxes(p2, a, b, c, d, t)) n = 2;
        return;
    }
    // With no end near, the candidates lie inside the spans or off them, and half the tolerance is
    // allowed here instead of the whole.
    const bool keep2 = n >= 2 && in_both_boxes(p2, a, b, c, d, t / 2.0);
    const bool keep1 = n >= 1 && in_both_boxes(p1, a, b, c, d, t / 2.0);
    if (n >= 2 && !keep2) --n;
    // p2 has already been judged, so moving it down keeps the accepted point first; when both
    // fail, n comes to 0 and the points mean nothing.
    if (!keep1 && n >= 1) {
        p1 = p2;
        --n;
    }
}

// Meets the straight span a to b with the arc c to d, comparing the distance h from the arc's
// centre to the line with the radius. p1 precedes p2 in the direction of the line until COLINS
// rearranges them.
void PINTSA(const Z2QPoint& a, const Z2QPoint& b, const Z2QPoint& c, const Z2QPoint& d, const Z2QCircle& circle2,
            Z2QPoint& p1, Z2QPoint& p2, int32_t& n, int32_t& k1, int32_t& k2) {
    const Z2QFrame frame("PINTSA");
    n = k1 = k2 = 0;
    const double t = tolerance();
    if (!LAPBOX(a, b, c, d, t)) return;
    Z2QPoint f;
    CLOSP(a, b, circle2.o, f);
    const double h = DISTPP(circle2.o, f);
    const double r = circle2.r;
    const TangentTests tests{
        [&](const Z2QPoint& x) { return DISTPQ(x, c, d, circle2) < t; },
        [&](const Z2QPoint& x) { return DISTPS(x, a, b) < t; },
        [&](Z2QPoint& touch) {
            touch = f;
            return true;
        },
    };
    // Near tangency the root below is unstable: with r 5 and h 4.999 the half chord is already
    // about 0.1, so a tiny change in h moves the points far. Such cases go to tangent_meeting
    // instead.
    if (std::fabs(h - r) >= t) {
        if (h >= r) return;
        const double ux = b.x - a.x, uy = b.y - a.y;
        // The half chord divided by the length of the span, so that k scales the unnormalised
        // direction. With r 5, h 3 and a span 8 long, k is 4/8 and the points lie 4 either side of
        // f.
        const double k = std::sqrt((r - h) * (r + h) / (ux * ux + uy * uy));
        p1 = {f.x - k * ux, f.y - k * uy};
        p2 = {f.x + k * ux, f.y + k * uy};
        n = 2;
        int32_t count = 0;
        tag_ends(a, b, c, d, tests, p1, p2, count, k1, k2);
        COLINS(a, b, c, d, count, p1, p2, n, k1, k2);
        return;
    }
    p1 = f;
    tangent_meeting(a, b, c, d, tests, p1, p2, n, k1, k2);
}

void PINTAS(const Z2QPoint& a, const Z2QPoint& b, const Z2QCircle& circle1, const Z2QPoint& c, const Z2QPoint& d,
            Z2QPoint& p1, Z2QPoint& p2, int32_t& n, int32_t& k1, int32_t& k2) {
    const Z2QFrame frame("PINTAS");
    int32_t first = 0, second = 0;
    PINTSA(c, d, a, b, circle1, p1, p2, n, first, second);
    k1 = k2 = 0;
    if (n > 0) {
        // The direction of an overlap is the same seen from either span, so the kind is kept while
        // the end bits change places.
        const int32_t kind = (first & 2) != 0 ? kAntiCongruent : (first & 1);
        k1 = kind + z2q_exchange_edge_bits(first);
    }
    if (n == 2) k2 = z2q_exchange_edge_bits(second);
}

// Meets two arcs by comparing the distance between centres with the sum and the difference of the
// radii. Being near either value is a tangency, outside or inside; equal circles also come there,
// as both the distance and the difference are near 0.
void PINTAA(const Z2QPoint& a, const Z2QPoint& b, const Z2QCircle& circle1, const Z2QPoint& c, const Z2QPoint& d,
            const Z2QCircle& circle2, Z2QPoint& p1, Z2QPoint& p2, int32_t& n, int32_t& k1, int32_t& k2) {
    const Z2QFrame frame("PINTAA");
    n = k1 = k2 = 0;
    const double t = tolerance();
    if (!LAPBOX(a, b, c, d, t)) return;
    const double r1 = circle1.r, r2 = circle2.r;
    const double dist = DISTPP(circle1.o, circle2.o);
    const double s = r1 + r2, e = std::fabs(r1 - r2);
    const TangentTests tests{
        [&](const Z2QPoint& x) { return DISTPQ(x, c, d, circle2) < t; },
        [&](const Z2QPoint& x) { return DISTPQ(x, a, b, circle1) < t; },
        [&](Z2QPoint& touch) {
            // The search starts from the larger circle because of inside contact. Radius 5 at the
            // origin and radius 2 at (3,0) touch at (5,0); the smaller circle's point nearest the
            // origin would be (1,0), the wrong side.
            if (r1 >= r2) {
                CLOCP(circle1, circle2.o, touch);
            } else {
                CLOCP(circle2, circle1.o, touch);
            }
            Z2QWorkArea& w = z2q_work_area();
            // For this caller 835 is an answer, not a failure, so it is cleared from the shared
            // error word. Any other code is left standing.
            if (w.errorWord == 835) {
                // Concentric circles touch nowhere in particular.
                w.errorWord = 0;
                return false;
            }
            return true;
        },
    };
    if (std::fabs(dist - s) >= t && std::fabs(dist - e) >= t) {
        // Circles apart, or one inside the other, cannot meet. Since e is never negative, this
        // also keeps a zero distance out of the divisions below.
        if (dist >= s || dist <= e) return;
        const double vx = circle2.o.x - circle1.o.x, vy = circle2.o.y - circle1.o.y;
        const double d2 = dist * dist;
        // Both along and h are fractions of the distance between centres. For radii 4 and 3 with
        // centres (0,0) and (5,0), along is 0.64 and h 0.48, giving (3.2,-2.4) and (3.2,2.4).
        const double along = (r1 - r2) * 0.5 * s / d2 + 0.5;
        const double h2 = r1 * r1 / d2 - along * along;
        if (!(h2 > 0.0)) return;
        const double h = std::sqrt(h2);
        const Z2QPoint m{circle1.o.x + along * vx, circle1.o.y + along * vy};
        p1 = {m.x + h * vy, m.y - h * vx};
        p2 = {m.x - h * vy, m.y + h * vx};
        n = 2;
        int32_t count = 0;
        tag_ends(a, b, c, d, tests, p1, p2, count, k1, k2);
        COLINS(a, b, c, d, count, p1, p2, n, k1, k2);
        return;
    }
    tangent_meeting(a, b, c, d, tests, p1, p2, n, k1, k2);
}

}  // namespace krv
