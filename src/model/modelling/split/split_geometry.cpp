// The split's geometry tests, in single precision as the outline's values
// are stored.
#include <cmath>
#include <utility>

#include "geometry/values/mathlib_planar.h"
#include "geometry/values/mathlib_vectors.h"
#include "model/modelling/split/split_geometry.h"
#include "model/modelling/structures/structure_trace.h"

namespace krv {
namespace split_geometry {

// Finds where the cutting line meets a span of the outline and supplies the position, line and arc
// tests that go with it. A span is five floats: start x and y, bulge, end x and y. A bulge of
// exactly 0 means straight, and another value is the tangent of a quarter of the arc's sweep.
// INTSEC picks the straight or the arc routine by it, and the arc routine works from the circle
// arc_of derives. Line directions are expected at unit length, and several tolerances grow with
// the size the caller passes.
struct Arc {
    SplitPoint centre{};
    float radius = 0.0F;
};

SplitPoint start_of(SplitSpan s) { return {s[0], s[1]}; }
SplitPoint end_of(SplitSpan s) { return {s[3], s[4]}; }
SplitPoint minus(const SplitPoint& a, const SplitPoint& b) { return {a[0] - b[0], a[1] - b[1]}; }
float dot(const SplitPoint& a, const SplitPoint& b) { return a[0] * b[0] + a[1] * b[1]; }
float cross(const SplitPoint& a, const SplitPoint& b) { return a[0] * b[1] - a[1] * b[0]; }

// The half chord h and f = 0.5 / b - 0.5 b of an arc span.
void half_chord(SplitSpan s, SplitPoint& h, float& f) {
    h = {(s[3] - s[0]) / 2.0F, (s[4] - s[1]) / 2.0F};
    // The bulge must not be 0 here. f is the cotangent of half the sweep, positive for a
    // left-turning arc of less than half a circle.
    f = 0.5F / s[2] - 0.5F * s[2];
}

Arc arc_of(SplitSpan s) {
    SplitPoint h{};
    float f = 0.0F;
    half_chord(s, h, f);
    // The centre lies f half chords to the left of the chord's middle. From (10, 0) to (0, 10)
    // with bulge 0.4142, h is (-5, 5) and f is 1, which gives centre (0, 0) and radius 7.071 *
    // 1.414 = 10.
    return {{s[0] + h[0] - f * h[1], s[1] + h[1] + f * h[0]}, std::hypot(h[0], h[1]) * std::abs(f + s[2])};
}

int kind_of(const SplitPoint& first, SplitSpan span, float size) {
    // The start is tested first, so it wins on a span short enough for both ends to match.
    if (POSEQ(first, start_of(span), size)) return kCrossAtStart;
    if (POSEQ(first, end_of(span), size)) return kCrossAtEnd;
    return kCrossInside;
}

bool straight_crossing(std::span<const float, 2> p, std::span<const float, 2> d, SplitSpan span,
                       std::span<SplitPoint, 2> points, float size, int& count, bool& collinear) {
    const SplitPoint s = start_of(span);
    const SplitPoint e_end = end_of(span);
    SplitPoint e = minus(e_end, s);
    bool ok = false;
    VNORM2(e, ok);
    if (!ok) return false;
    const float c1 = d[1] * p[0] - d[0] * p[1];
    const float c2 = e[1] * s[0] - e[0] * s[1];
    const float det = e[1] * d[0] - e[0] * d[1];
    // Both directions have unit length, so det is the sine of the angle between them. Near 0 there
    // is no usable crossing point, and the only question left is whether the span lies on the
    // line.
    if (std::abs(det) < 1e-4F) {
        collinear = COLLIN(p, d, span, size);
        return false;
    }
    // Solves the two line equations by determinants. For the line through (5, -3) along (0, 1) and
    // the span (0, 0) to (10, 0), c1 = 5, c2 = 0 and det = -1, which gives (5, 0).
    const SplitPoint x{(-e[0] * c1 + d[0] * c2) / det, (d[1] * c2 - e[1] * c1) / det};
    // The product is positive between the ends and negative beyond them. The small allowance keeps
    // a crossing that rounding has put just past an end.
    if (dot(minus(x, s), minus(e_end, x)) < -(size * 5e-5F)) return false;
    points[0] = x;
    count = 1;
    return true;
}

bool arc_crossing(std::span<const float, 2> p, std::span<const float, 2> d, SplitSpan span,
                  std::span<SplitPoint, 2> points, float size, int& count) {
    const Arc arc = arc_of(span);
    const SplitPoint line{p[0], p[1]};
    const SplitPoint dir{d[0], d[1]};
    const float along = dot(minus(arc.centre, line), dir);
    // The point of the line nearest the centre. The crossings lie at equal distances on either
    // side of it.
    const SplitPoint foot{line[0] + along * dir[0], line[1] + along * dir[1]};
    const SplitPoint off = minus(foot, arc.centre);
    const float d2 = dot(off, off);
    const float r2 = arc.radius * arc.radius;
    if (d2 > r2) return false;
    // A line touching the circle crosses at the touching point.
    if (std::abs(d2 - r2) < 1e-6F) {
        if (!ARCTST(foot, span)) return false;
        points[0] = foot;
        count = 1;
        return true;
    }
    // Half the chord the line cuts from the circle. Both points lie on the full circle, so ARCTST
    // has to decide which of them belong to the span.
    const float s = std::sqrt(r2 - d2);
    const SplitPoint first{foot[0] + s * dir[0], foot[1] + s * dir[1]};
    const SplitPoint second{foot[0] - s * dir[0], foot[1] - s * dir[1]};
    bool crossing = ARCTST(first, span);
    if (crossing) {
        points[0] = first;
        count = 1;
    }
    if (ARCTST(second, span)) {
        if (crossing) {
            points[1] = second;
        } else {
            points[0] = second;
            crossing = true;
        }
        ++count;
    }
    if (count == 2) {
        const SplitPoint start = start_of(span);
        const SplitPoint end = end_of(span);
        // Two crossings are returned in the order the span meets them. Distance from the start
        // over distance from the end grows along the arc, so the larger ratio comes second. A
        // point on the wrong end is settled first by position.
        const bool swap = POSEQ(points[0], end, size) || POSEQ(points[1], start, size)
                              ? true
                              : PPDIST(points[0], start) / PPDIST(points[0], end) >
                                    PPDIST(points[1], start) / PPDIST(points[1], end);
        if (swap) std::swap(points[0], points[1]);
    }
    return crossing;
}

}  // namespace split_geometry

bool INTSEC(std::span<const float, 2> p, std::span<const float, 2> d, SplitSpan span,
            std::span<SplitPoint, 2> points, float size, int& count, int& kind, bool& collinear) {
    using namespace split_geometry;
    const structures::Trace trace("split/INTSEC");
    collinear = false;
    count = 0;
    kind = 0;
    const bool crossing = span[2] == 0.0F ? straight_crossing(p, d, span, points, size, count, collinear)
                                          : arc_crossing(p, d, span, points, size, count);
    // The kind describes the first crossing only, so with two of them it depends on the order
    // arc_crossing has set.
    if (crossing) kind = kind_of(points[0], span, size);
    return crossing;
}

bool POSEQ(std::span<const float, 2> a, std::span<const float, 2> b, float size) {
    // Each axis is tested by itself with a millionth of the size: at size 5000 the points may
    // differ by 0.005 in x and in y.
    const float t = size * 1e-6F;
    return REQTOL(a[0], b[0], t) && REQTOL(a[1], b[1], t);
}

bool COLLIN(std::span<const float, 2> q, std::span<const float, 2> u, SplitSpan span, float size) {
    using namespace split_geometry;
    SplitPoint along = minus(start_of(span), end_of(span));
    bool ok = false;
    VNORM2(along, ok);
    const SplitPoint dir{u[0], u[1]};
    // The cross product of two unit vectors is the sine of their angle, so a span running against
    // u passes as well. A span without length is never collinear.
    if (!ok || std::abs(cross(along, dir)) >= 1e-5F) return false;
    // With u at unit length this is the distance of the span's start from the line, allowed up to
    // 0.05 at size 5000.
    return std::abs(cross(minus(start_of(span), {q[0], q[1]}), dir)) < size * 1e-5F;
}

// An arc and a straight span never coincide. Straight spans are compared by direction alone,
// whichever way they run, so the answer only means something for spans known to meet.
bool COINCD(SplitSpan first, SplitSpan second) {
    using namespace split_geometry;
    const bool arc1 = first[2] != 0.0F;
    const bool arc2 = second[2] != 0.0F;
    if (arc1 != arc2) return false;
    if (arc1) return ARCTST(end_of(second), first);
    SplitPoint d1 = minus(end_of(first), start_of(first));
    SplitPoint d2 = minus(end_of(second), start_of(second));
    bool ok1 = false;
    bool ok2 = false;
    VNORM2(d1, ok1);
    VNORM2(d2, ok2);
    return ok1 && ok2 && std::abs(cross(d1, d2)) < 1e-5F;
}

bool ARCTST(std::span<const float, 2> point, SplitSpan arc) {
    using namespace split_geometry;
    const SplitPoint s = start_of(arc);
    const SplitPoint e = end_of(arc);
    const float chord = PPDIST(s, e);
    const float b = arc[2];
    const float m = b * b + 1.0F;
    // The sine and cosine of half the sweep, taken straight from the bulge without trigonometric
    // calls.
    const float sn = 2.0F * b / m;
    const float cs = (2.0F - m) / m;
    const SplitPoint x{point[0], point[1]};
    // The point must already lie on the arc's circle. The angle at which it sees the two ends then
    // tells the arc from the rest of the circle: for the quarter from (10, 0) to (0, 10), the sum
    // below is about -59 at (7.07, 7.07) on the arc and about 341 at (-7.07, -7.07) opposite.
    const SplitPoint u = minus(s, x);
    const SplitPoint w = minus(e, x);
    return cross(u, w) * sn + dot(u, w) * cs <= chord;
}

// Measures from the span's start only, and is a true distance because d has unit length.
float DIST2D(SplitSpan span, std::span<const float, 2> d, std::span<const float, 2> p) {
    return std::abs((span[0] - p[0]) * d[1] - (span[1] - p[1]) * d[0]);
}

// Recovers the outline vertex a span came from. The quarter from (10, 0) to (0, 10) gives (10, 10)
// with radius 10 as a fillet; otherwise it gives the arc's centre (0, 0) with radius -10, the
// negative sign marking an arc drawn around its vertex.
void VERTEX(bool fillet, SplitSpan span, std::span<float, 2> point, float& radius) {
    using namespace split_geometry;
    if (span[2] == 0.0F) {
        point[0] = span[0];
        point[1] = span[1];
        radius = 0.0F;
        return;
    }
    const Arc arc = arc_of(span);
    radius = arc.radius;
    if (fillet) {
        POLE(span, point);
        return;
    }
    point[0] = arc.centre[0];
    point[1] = arc.centre[1];
    radius = -radius;
}

void POLE(SplitSpan span, std::span<float, 2> point) {
    const float b = span[2];
    // The tangent of half the sweep. It puts the point where the tangents at both ends meet, so
    // the bulge must not be 1 or -1: at the ends of a half circle the tangents are parallel.
    const float e = 2.0F * b / (1.0F - b * b);
    point[0] = (span[3] + span[0] - (span[1] - span[4]) * e) / 2.0F;
    point[1] = (span[1] + span[4] - e * (span[3] - span[0])) / 2.0F;
}

}  // namespace krv
